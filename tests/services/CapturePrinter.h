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
        QString state;
        QString pdfPath;
    };

    struct Word {
        QString text;
        QRectF box;  // in points, from the page's top-left corner
    };

    CapturePrinter();

    // The newest completed job, if any.
    std::optional<Job> LastCompletedJob() const;

    // Waits until a job newer than `previous` has completed and its PDF is
    // kept; fails the test when none arrives.
    std::optional<Job> WaitForJobAfter(const std::optional<Job>& previous) const;

    static int PageCount(const QString& pdfPath);
    // The text of the PDF, one entry per non-empty line, trimmed.
    static QStringList TextLines(const QString& pdfPath);
    // The words of the first page with their boxes.
    static std::vector<Word> FirstPageWords(const QString& pdfPath);
    // The names of the fonts the PDF uses.
    static QString FontList(const QString& pdfPath);

private:
    std::vector<Job> CompletedJobs() const;

    QString printerUri_;
    QString jobsFolder_;
};
