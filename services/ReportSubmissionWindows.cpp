#include "ReportSubmission.h"

#include <memory>
#include <type_traits>
#include <string>

#include <QCoreApplication>
#include <QPainter>
#include <QPrinterInfo>

#include <windows.h>

#include "PrintError.h"
#include "PrinterDcDevice.h"
#include "ReportPages.h"
#include "SpoolerJob.h"

namespace services {

namespace {

struct DeviceContextDeleter {
    void operator()(HDC dc) const { DeleteDC(dc); }
};
using DeviceContext = std::unique_ptr<std::remove_pointer_t<HDC>, DeviceContextDeleter>;

// The printer's device context with its default settings.
DeviceContext OpenPrinter(const QPrinterInfo& printer)
{
    const std::wstring name = printer.printerName().toStdWString();
    SetLastError(ERROR_SUCCESS);
    DeviceContext dc(CreateDCW(L"WINSPOOL", name.c_str(), nullptr, nullptr));
    if (!dc) {
        const DWORD error = GetLastError();
        throw PrintingFailed(error == ERROR_SUCCESS ? std::string("the printer cannot be opened")
                                                    : qt_error_string(int(error)).toStdString());
    }
    return dc;
}

}  // namespace

// The spooler's own calls rather than Qt's print engine, which neither
// reports a failed end of the document nor can break a job off.
void SubmitReport(const QTextDocument& document, const QString& jobName,
                  const QPrinterInfo& defaultPrinter, QPrinter&)
{
    const DeviceContext dc = OpenPrinter(defaultPrinter);
    PrinterDcDevice device(dc.get());
    SpoolerJob job(dc.get(), jobName);
    job.StartPage();
    {
        QPainter painter(&device);
        PaintReportPages(document, device, device.PrintableArea(), painter, [&] {
            QCoreApplication::processEvents();
            job.EndPage();
            job.StartPage();
            return true;
        });
    }
    job.EndPage();
    job.Finish();
}

// The printer's device context here draws text only (PrinterDcTextEngine).
void SubmitPages(const ReportPrinting::PagePainter&, const QString&, const QPrinterInfo&, QPrinter&)
{
    throw PrintingFailed("drawings are not printed on this system");
}

}  // namespace services
