#include "PdfCommand.h"

#include "WindowlessCommand.h"
#include "estimate/EstimateFile.h"
#include "estimate/EstimateFileError.h"
#include "reporttool/ExitStatus.h"
#include "services/ReportFile.h"
#include "ui/CalcApplication.h"
#include "ui/EstimateSheetCommands.h"
#include "ui/EstimateSheetPages.h"

#include <QFileInfo>
#include <QtGlobal>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

namespace PdfCommand {

namespace {

constexpr const char* Usage = "usage: blockcalc --pdf ESTIMATE.blockcalc OUT.pdf";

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
    WindowlessCommand::UseTheCallersConsole();
    if (argc != 4)
        return WindowlessCommand::Fail(Usage, reporttool::ExitStatus::InputError);
    const std::string file = argv[2];
    const std::string out = argv[3];
    calc::Estimate estimate;
    try {
        estimate = WindowlessCommand::ReadEstimate(file);
    } catch (const estimate::EstimateFileError& error) {
        return WindowlessCommand::Fail(file + ": " + error.what(), reporttool::ExitStatus::InputError);
    }
    UseOffscreenWithoutChoice();
    qInstallMessageHandler(&QuietQtNotes);
    CalcApplication application(argc, argv);
    // A link's estimate is kept in no file, as in the window.
    const QString name = WindowlessCommand::NamesLink(file) ? EstimateSheetCommands::UnsavedName()
                                                            : QFileInfo(QString::fromLocal8Bit(file)).completeBaseName();
    try {
        EstimateSheetPages::SavePdf(EstimateSheetCommands::SheetOf(estimate, name), QString::fromLocal8Bit(out));
    } catch (const services::SaveError& error) {
        return WindowlessCommand::Fail(error.what(), reporttool::ExitStatus::StreamError);
    }
    return reporttool::ExitStatus::Success;
}

} // namespace PdfCommand
