#include "PdfCommand.h"

#include "estimate/EstimateFile.h"
#include "estimate/EstimateFileError.h"
#include "reporttool/ExitStatus.h"
#include "services/ReportFile.h"
#include "ui/CalcApplication.h"
#include "ui/EstimateSheetCommands.h"
#include "ui/EstimateSheetPages.h"

#include <QFileInfo>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace PdfCommand {

namespace {

constexpr const char* ProgramName = "blockcalc";
constexpr const char* Usage = "usage: blockcalc --pdf ESTIMATE.blockcalc OUT.pdf";

int Fail(const std::string& message, int status)
{
    std::cerr << ProgramName << ": " << message << std::endl;
    return status;
}

// A program of the Windows desktop has no standard error of its own: run
// from a console it writes to that console's, unless the caller gave it
// one (redirected to a file or a pipe).
void UseTheCallersConsole()
{
#ifdef _WIN32
    const HANDLE given = GetStdHandle(STD_ERROR_HANDLE);
    if ((given == nullptr || given == INVALID_HANDLE_VALUE) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::FILE* ignored = nullptr;
        freopen_s(&ignored, "CONOUT$", "w", stderr);
        std::cerr.clear();
    }
#endif
}

// A display is not needed to write a PDF.
void UseOffscreenWithoutChoice()
{
#ifndef _WIN32
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
#endif
}

// Standard error holds the command's own message alone: Qt's notes on its
// set-up (no runtime folder, no display) tell a script nothing.
void QuietQtNotes(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << message.toLocal8Bit().constData() << std::endl;
}

} // namespace

bool Requested(int argc, char** argv) { return argc > 1 && std::strcmp(argv[1], Option) == 0; }

int Run(int argc, char** argv)
{
    UseTheCallersConsole();
    if (argc != 4)
        return Fail(Usage, reporttool::ExitStatus::InputError);
    const std::string file = argv[2];
    const std::string out = argv[3];
    calc::Estimate estimate;
    try {
        estimate = estimate::EstimateFile::Load(std::filesystem::path(file));
    } catch (const estimate::EstimateFileError& error) {
        return Fail(file + ": " + error.what(), reporttool::ExitStatus::InputError);
    }
    UseOffscreenWithoutChoice();
    qInstallMessageHandler(&QuietQtNotes);
    CalcApplication application(argc, argv);
    const QString name = QFileInfo(QString::fromLocal8Bit(file)).completeBaseName();
    try {
        EstimateSheetPages::SavePdf(EstimateSheetCommands::SheetOf(estimate, name), QString::fromLocal8Bit(out));
    } catch (const services::SaveError& error) {
        return Fail(error.what(), reporttool::ExitStatus::StreamError);
    }
    return reporttool::ExitStatus::Success;
}

} // namespace PdfCommand
