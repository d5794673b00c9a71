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

// Ends the page and starts the next; events are handled in between, as on
// the other systems.
void StartNextPage(SpoolerJob& job)
{
    QCoreApplication::processEvents();
    job.EndPage();
    job.StartPage();
}

}  // namespace

// The spooler's own calls rather than Qt's print engine, which neither
// reports a failed end of the document nor can break a job off.
void SubmitReport(const QTextDocument& document, const QString& jobName,
                  const QPrinterInfo& defaultPrinter, QPrinter&)
{
    const DeviceContext dc = OpenPrinter(defaultPrinter);
    SpoolerJob job(dc.get(), jobName);
    PrinterDcDevice device(dc.get(), [&job] { StartNextPage(job); });
    job.StartPage();
    {
        QPainter painter(&device);
        PaintReportPages(document, device, device.PrintableArea(), painter, [&] {
            StartNextPage(job);
            return true;
        });
    }
    job.EndPage();
    job.Finish();
}

// Painted straight into the printer's device context, on its paper, through
// the same kind of job as the report.
void SubmitPages(const ReportPrinting::PagePainter& paint, const QString& jobName,
                 const QPrinterInfo& defaultPrinter, QPrinter&)
{
    const DeviceContext dc = OpenPrinter(defaultPrinter);
    SpoolerJob job(dc.get(), jobName);
    PrinterDcDevice device(dc.get(), [&job] { StartNextPage(job); });
    job.StartPage();
    paint(device);
    job.EndPage();
    job.Finish();
}

}  // namespace services
