#pragma once

#include <optional>
#include <vector>

#include <QRectF>
#include <QString>
#include <QStringList>

// The test print server's default printer, which keeps the PDF of every job
// it receives (scripts/print-queue.sh). Reached through the environment the
// test runs in: CUPS_SERVER (the server's socket) and BLOCKCALC_PRINT_JOBS
// (the folder of the kept PDFs).
class CapturePrinter {
public:
    struct Job {
        int id = 0;
        QString name;
        QString state;  // "pending", ..., "canceled", "aborted", "completed"
        QString pdfPath;
    };

    struct Word {
        QString text;
        QRectF box;  // in points, from the page's top-left corner
    };

    // While it lives, the printer refuses jobs, giving `reason`.
    class Refusal {
    public:
        Refusal(const CapturePrinter& printer, const QString& reason);
        ~Refusal();
        Refusal(const Refusal&) = delete;
        Refusal& operator=(const Refusal&) = delete;

    private:
        const CapturePrinter& printer_;
    };

    CapturePrinter();

    // The newest job the printer has been given, in whatever state.
    std::optional<Job> NewestJob() const;

    // The job newer than `previous` that the print call just made, once it
    // has completed and its PDF is kept. Fails the test at once when there
    // is no such job or it cannot complete (cancelled, aborted, the printer
    // stopped), and after a few seconds when it still has not completed.
    std::optional<Job> WaitForJobAfter(const std::optional<Job>& previous) const;

    static int PageCount(const QString& pdfPath);
    // The text of the PDF, one entry per non-empty line, trimmed.
    static QStringList TextLines(const QString& pdfPath);
    // The words of the first page with their boxes.
    static std::vector<Word> FirstPageWords(const QString& pdfPath);
    // The names of the fonts the PDF uses.
    static QString FontList(const QString& pdfPath);

private:
    std::vector<Job> Jobs() const;
    // Why the printer cannot go on, or nothing while it works.
    std::optional<QString> PrinterStopped() const;

    QString name_;
    QString jobsFolder_;
};
