/*
 * Asks the print server which jobs are done and reads the kept PDFs with command-line tools, so
 * tests can check what was really printed. A test notes the last job, prints, waits for a newer
 * one and passes its pdfPath to the static readers. Jobs are told apart by their ids, which are
 * expected to grow.
 */
#include "CapturePrinter.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Waits up to 60 seconds. A non-zero exit code marks the test as failed but doesn't stop it, and
// the output is returned all the same.
QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": "
                                     << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

CapturePrinter::CapturePrinter()
{
    // A server on a local socket is addressed by the socket's path as host.
    const QByteArray socket = qgetenv("CUPS_SERVER");
    // The path's slashes must be encoded, or the first would end the host part: /run/a.sock
    // becomes %2Frun%2Fa.sock.
    printerUri_ = "ipp://" + QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLocal8Bit(socket)))
        + "/printers/" + QPrinterInfo::defaultPrinterName();
    jobsFolder_ = QString::fromLocal8Bit(qgetenv("BLOCKCALC_PRINT_JOBS"));
}

std::vector<CapturePrinter::Job> CapturePrinter::CompletedJobs() const
{
    const QString table = Run("ipptool", {"-c", printerUri_, BLOCKCALC_COMPLETED_JOBS_REQUEST});
    std::vector<Job> jobs;
    const QStringList rows = table.split('\n', Qt::SkipEmptyParts);
    for (qsizetype row = 1; row < rows.size(); ++row) {  // row 0 names the columns
        const QStringList cells = rows[row].split(',');
        if (cells.size() < 3)
            continue;
        const int id = cells[0].toInt();
        // The kept PDF is found by the job's number alone: job 7 is 7.pdf in the jobs folder.
        jobs.push_back({id, cells[1], cells[2], jobsFolder_ + "/" + QString::number(id) + ".pdf"});
    }
    return jobs;
}

std::optional<CapturePrinter::Job> CapturePrinter::LastCompletedJob() const
{
    const std::vector<Job> jobs = CompletedJobs();
    const auto newest = std::ranges::max_element(jobs, {}, &Job::id);
    // With no jobs max_element returns end(), which must not be dereferenced.
    if (newest == jobs.end())
        return std::nullopt;
    return *newest;
}

std::optional<CapturePrinter::Job> CapturePrinter::WaitForJobAfter(
    const std::optional<Job>& previous) const
{
    // Without a previous job, 0 lets any job with a positive id count as new.
    const int previousId = previous ? previous->id : 0;
    // 300 pauses of 100 ms make about 30 seconds, plus the time the queries take.
    for (int attempt = 0; attempt < 300; ++attempt) {
        const auto job = LastCompletedJob();
        // A job may be listed as completed before its file is there, so both are required.
        if (job && job->id > previousId && QFile::exists(job->pdfPath))
            return job;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ADD_FAILURE() << "no job reached the printer";
    return std::nullopt;
}

// Gives -1 when pdfinfo prints no page count, which no real count can equal.
int CapturePrinter::PageCount(const QString& pdfPath)
{
    const QString info = Run("pdfinfo", {pdfPath});
    const auto match = QRegularExpression(R"(^Pages:\s+(\d+)$)", QRegularExpression::MultilineOption)
                           .match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QStringList CapturePrinter::TextLines(const QString& pdfPath)
{
    const QString text = Run("pdftotext", {"-enc", "UTF-8", pdfPath, "-"});
    QStringList lines;
    // pdftotext ends a page with a form feed, so splitting there too keeps it out of the next
    // page's first line.
    for (const QString& line : text.split(QRegularExpression("[\n\f]")))
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    return lines;
}

std::vector<CapturePrinter::Word> CapturePrinter::FirstPageWords(const QString& pdfPath)
{
    const QString html = Run("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdfPath, "-"});
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<Word> words;
    for (const auto& match : word.globalMatch(html)) {
        // Corners 10, 20 and 40, 32 give a box 30 wide and 12 high.
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        words.push_back({match.captured(5), QRectF(topLeft, bottomRight)});
    }
    return words;
}

// The table is returned as printed, header included, for searching by font name.
QString CapturePrinter::FontList(const QString& pdfPath)
{
    return Run("pdffonts", {pdfPath});
}
