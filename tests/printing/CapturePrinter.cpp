/*
 * Finds a just-printed job by asking the CUPS server and reads its kept PDF with command-line
 * tools. The intended order is to take NewestJob before printing and hand it to WaitForJobAfter,
 * which knows the new job by its higher id and polls until it is complete and its file exists. Job
 * listings come from cupsGetJobs2, while the explanations put into test failures come from IPP
 * requests built in Attributes. The PDF readers need just a path and run their programs through
 * Run.
 */
#include "CapturePrinter.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>

#include <cups/cups.h>

#include <gtest/gtest.h>

namespace {

// A job on this printer takes well under a second; a loaded machine may
// take a few.
constexpr auto JobTimeout = std::chrono::seconds(20);
constexpr auto PollInterval = std::chrono::milliseconds(50);

// A non-zero exit is recorded as a failure with the program's standard error, but the test goes
// on: callers still get whatever was written and must cope with empty text.
QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": "
                                     << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct IppDeleter {
    void operator()(ipp_t* message) const { ippDelete(message); }
};

// IPP_TAG_ZERO matches an attribute of any type, and the first of its values is taken. A missing
// attribute gives an empty string, so messages can be built without checks.
QString Text(ipp_t* response, const char* name)
{
    ipp_attribute_t* attribute = ippFindAttribute(response, name, IPP_TAG_ZERO);
    const char* text = attribute ? ippGetString(attribute, 0, nullptr) : nullptr;
    return QString::fromUtf8(text ? text : "");
}

// States from which the job does not go on to complete by itself: every job
// of these tests is meant to print at once.
bool Stuck(const CapturePrinter::Job& job)
{
    static const QStringList stuck{"pending-held", "processing-stopped", "canceled", "aborted"};
    return stuck.contains(job.state);
}

std::unique_ptr<ipp_t, IppDeleter> Attributes(ipp_op_t operation, const QString& resource,
                                              std::vector<const char*> names)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "%s", resource.toUtf8().constData());
    ipp_t* request = ippNewRequest(operation);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI,
                 operation == IPP_OP_GET_JOB_ATTRIBUTES ? "job-uri" : "printer-uri", nullptr, uri);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(names.size()), nullptr, names.data());
    return std::unique_ptr<ipp_t, IppDeleter>(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
}

// What the server says about a job that does not complete.
QString JobProblem(const CapturePrinter::Job& job)
{
    // The state in the message comes from the caller's earlier listing, the reasons from this new
    // request, so the two can be a moment apart.
    const auto response = Attributes(IPP_OP_GET_JOB_ATTRIBUTES, "/jobs/" + QString::number(job.id),
                                     {"job-state-reasons", "job-printer-state-message"});
    return "job " + QString::number(job.id) + " is " + job.state + " ("
        + Text(response.get(), "job-state-reasons") + "): "
        + Text(response.get(), "job-printer-state-message");
}

}  // namespace

// Both values are read once, so the default printer and the environment must be in place before
// construction.
CapturePrinter::CapturePrinter()
    : name_(QPrinterInfo::defaultPrinterName())
    , jobsFolder_(QString::fromLocal8Bit(qgetenv("BLOCKCALC_PRINT_JOBS")))
{
}

// Holds a reference to the printer, which must outlive the refusal.
CapturePrinter::Refusal::Refusal(const CapturePrinter& printer, const QString& reason)
    : printer_(printer)
{
    // Outside an ordinary user's PATH.
    Run("/usr/sbin/cupsreject", {"-r", reason, printer_.name_});
}

CapturePrinter::Refusal::~Refusal()
{
    Run("/usr/sbin/cupsaccept", {printer_.name_});
}

std::vector<CapturePrinter::Job> CapturePrinter::Jobs() const
{
    cups_job_t* found = nullptr;
    // Asks for finished jobs and those of all users (the 0), because a quick job may already be
    // complete when it is looked up. On an error the count is -1 and the loop below adds nothing.
    const int count =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &found, name_.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    std::vector<Job> jobs;
    for (int index = 0; index < count; ++index) {
        const cups_job_t& job = found[index];
        // The texts are copied before cupsFreeJobs releases them. The path is composed from the
        // id, job 12 giving "12.pdf", without checking that the file exists.
        jobs.push_back({job.id, QString::fromUtf8(job.title),
                        QString::fromUtf8(ippEnumString("job-state", job.state)),
                        jobsFolder_ + "/" + QString::number(job.id) + ".pdf"});
    }
    cupsFreeJobs(count, found);
    return jobs;
}

std::optional<CapturePrinter::Job> CapturePrinter::NewestJob() const
{
    const std::vector<Job> jobs = Jobs();
    const auto newest = std::ranges::max_element(jobs, {}, &Job::id);
    if (newest == jobs.end())
        return std::nullopt;
    return *newest;
}

std::optional<QString> CapturePrinter::PrinterStopped() const
{
    const auto response = Attributes(IPP_OP_GET_PRINTER_ATTRIBUTES, "/printers/" + name_,
                                     {"printer-state", "printer-state-message"});
    ipp_attribute_t* state = ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM);
    if (!state)
        return "the print server gives no printer state: " + QString::fromUtf8(cupsLastErrorString());
    if (ippGetInteger(state, 0) != IPP_PSTATE_STOPPED)
        return std::nullopt;
    return "the printer stopped: " + Text(response.get(), "printer-state-message");
}

std::optional<CapturePrinter::Job> CapturePrinter::WaitForJobAfter(
    const std::optional<Job>& previous) const
{
    // Job ids are positive, so 0 makes any job count as new when there was none before.
    const int previousId = previous ? previous->id : 0;
    std::optional<Job> job = NewestJob();
    // Printing returns only once the server has the job.
    if (!job || job->id <= previousId) {
        ADD_FAILURE() << "the print server was given no job";
        return std::nullopt;
    }
    const auto deadline = std::chrono::steady_clock::now() + JobTimeout;
    while (std::chrono::steady_clock::now() < deadline) {
        // A completed job without its PDF is not stuck, so it is polled again until the file
        // appears or the time is up.
        if (job->state == "completed" && QFile::exists(job->pdfPath))
            return job;
        if (Stuck(*job)) {
            ADD_FAILURE() << JobProblem(*job).toStdString();
            return std::nullopt;
        }
        // A stopped printer can leave the job merely pending, which Stuck lets pass; this check
        // avoids waiting out the whole timeout.
        if (const auto stopped = PrinterStopped()) {
            ADD_FAILURE() << stopped->toStdString() << "; " << JobProblem(*job).toStdString();
            return std::nullopt;
        }
        std::this_thread::sleep_for(PollInterval);
        // Takes the newest job again, not the same id, so nothing else may be printed during the
        // wait.
        job = NewestJob();
    }
    ADD_FAILURE() << "job " << job->id << " is still " << job->state.toStdString() << " after "
                  << JobTimeout.count() << " s";
    return std::nullopt;
}

int CapturePrinter::PageCount(const QString& pdfPath)
{
    const QString info = Run("pdfinfo", {pdfPath});
    // Multiline mode lets ^ and $ match at one line inside the output: "Pages:   3" gives 3.
    // Without such a line the result is -1, which no real count equals.
    const auto match = QRegularExpression(R"(^Pages:\s+(\d+)$)", QRegularExpression::MultilineOption)
                           .match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QStringList CapturePrinter::TextLines(const QString& pdfPath)
{
    // The final "-" sends the text to standard output. Pages are separated by form feeds, hence
    // the split on \f as well as on line feeds.
    const QString text = Run("pdftotext", {"-enc", "UTF-8", pdfPath, "-"});
    QStringList lines;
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
        // Corners become a rectangle: x from 10 to 40 and y from 20 to 32 give a box 30 wide and
        // 12 high.
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        words.push_back({match.captured(5), QRectF(topLeft, bottomRight)});
    }
    return words;
}

QString CapturePrinter::FontList(const QString& pdfPath)
{
    return Run("pdffonts", {pdfPath});
}
