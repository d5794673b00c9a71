#include "PrintingModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <utility>

#include "PrintError.h"
#include "PrintingModuleEntry.h"
#include "ReportPrinting.h"

namespace services {

namespace {

[[noreturn]] void FailToLoad(const QString& reason)
{
    throw PrintError("The printing module cannot be loaded: " + reason.toStdString());
}

}  // namespace

PrintingModule::PrintingModule(QString path)
    : path_(std::move(path))
{
}

ReportPrinting& PrintingModule::Printing()
{
    if (printing_)
        return *printing_;
    // Told of a missing file, the loader would name the last of the other
    // names it tries instead.
    if (!QFileInfo::exists(path_))
        FailToLoad(QStringLiteral("%1 is missing").arg(path_));
    // Never unloaded: the printing lives in the module.
    QLibrary library(path_);
    if (!library.load())
        FailToLoad(library.errorString());
    const auto entry = reinterpret_cast<PrintingModuleEntry>(library.resolve(PrintingModuleEntryName));
    if (!entry)
        FailToLoad(QStringLiteral("%1 has no function %2").arg(path_, QLatin1String(PrintingModuleEntryName)));
    printing_ = entry();
    return *printing_;
}

QString PrintingModule::OfThisProgram()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" BLOCKCALC_PRINTING_MODULE));
}

ReportPrinting& Printing()
{
    static PrintingModule module(PrintingModule::OfThisProgram());
    return module.Printing();
}

}  // namespace services
