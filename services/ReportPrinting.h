#pragma once

#include <QByteArray>

#include <functional>

class QPagedPaintDevice;
class QString;
class QTextDocument;

namespace services {

// The report's name as a document: the print job's name and a PDF's title.
inline constexpr const char* ReportDocumentName = "Расчет";

// What needs the system's print support: printing and the printed pages as a
// PDF. Outside Windows it lives in a module of its own, loaded the first time
// it is asked for, so that the window starts without the print system's
// libraries; on Windows it is linked into the program.
class ReportPrinting {
public:
    // Prints the document on the system's default printer with its default
    // settings, without a dialog, as a job named jobName, laid out over the
    // printer's whole printable area. Returns once the print server has
    // accepted the whole job. Throws PrintError when it cannot, among others
    // when the server refuses the job or cannot be reached; nothing is
    // printed then.
    virtual void PrintDocument(const QTextDocument& document, const QString& jobName) = 0;

    // The pages printing produces as a PDF titled with the report's document
    // name, on the default printer's paper (without a default printer, the
    // paper a printer gets by default). Empty when the PDF cannot be written.
    virtual QByteArray ReportPdf(const QTextDocument& document) = 0;

    // Paints every page of a printout on a paged device set up for the
    // printer's paper, starting each page after the first itself.
    using PagePainter = std::function<void(QPagedPaintDevice& device)>;

    // Prints the pages painted on the default printer's paper with its
    // default settings, without a dialog, as a job named jobName; fails as
    // PrintDocument does.
    virtual void PrintPages(const PagePainter& paint, const QString& jobName) = 0;

protected:
    ~ReportPrinting() = default;
};

// The program's printing. Throws PrintError, naming the module and the
// loader's reason, when its module cannot be loaded; the next call tries
// again.
ReportPrinting& Printing();

}  // namespace services
