// Printing the report on a real print server: the job's name, its pages and
// the text and placement the printer receives.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QIODevice>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>
#include <QTimer>

#include <cups/cups.h>

#include "CapturePrinter.h"
#include "QtTextPrinters.h"
#include "services/PrintQueueJob.h"
#include "services/ReportPrinter.h"

namespace {

// Prints text documents through services::PrintReport and compares the captured job with what went
// in. The printing tests note the newest job first, print, then wait for a job after the noted
// one, so a job left from earlier is not taken for their own. Parameterised reports check pages,
// text and placement; the later tests cover a second request during printing, a printer that
// cannot be opened, a refusing queue and PrintQueueJob used directly. The last test expects a
// setup without a default printer, unlike the tests that print.
const QString JobName = QStringLiteral("Расчет");

// Two of the six lines are empty, so the text read back is compared with NonEmpty of this list,
// which keeps four.
QStringList ReportExample()
{
    return {"Периметр ограждающих конструкций: 30 м",
            "Площадь стен: 90 м2",
            "",
            "Общая площадь стен: 90 м2",
            "",
            "Размер блока: 0.625х0.075х0.25 м"};
}

// Numbered lines, so that a lost or repeated line shows.
QStringList LongReport(int lineCount)
{
    QStringList lines;
    for (int line = 1; line <= lineCount; ++line)
        lines << QString("Строка %1: количество блоков %2 шт").arg(line).arg(line * 7);
    return lines;
}

QFont PointSizeFont()
{
    return QFont("DejaVu Serif", 12);
}

// A font sized in pixels has no point size: QFont::pointSize() returns -1. Scaling for the printer
// must cope with that. At 96 dots per inch 16 pixels are 12 points (16 * 72 / 96), so the same
// height limits serve both fonts.
QFont PixelSizeFont()
{
    QFont font("DejaVu Serif");
    font.setPixelSize(16);
    return font;
}

// The page count is a range, because where a long text breaks depends on the paper and the font's
// metrics.
struct ReportCase {
    const char* name;
    QStringList lines;
    QFont font;
    int minPages;
    int maxPages;
};

void PrintTo(const ReportCase& report, std::ostream* out)
{
    *out << report.name;
}

// Brings the lines sent into the form of the lines read back: blank ones dropped, spaces at both
// ends removed. Blank lines and indentation are therefore not checked by these comparisons.
QStringList NonEmpty(const QStringList& lines)
{
    QStringList kept;
    for (const QString& line : lines)
        if (!line.trimmed().isEmpty())
            kept << line.trimmed();
    return kept;
}

// The printable area's top-left corner on the paper, in points.
QPointF PrintableAreaCorner()
{
    QPageLayout layout = QPrinter(QPrinterInfo::defaultPrinter()).pageLayout();
    // The units must be set before the margins are read, since minimumMargins() answers in the
    // layout's current units.
    layout.setUnits(QPageLayout::Point);
    const QMarginsF margins = layout.minimumMargins();
    return {margins.left(), margins.top()};
}

// Kept apart from the empty report because the placement test measures the first word and needs
// one to exist.
std::vector<ReportCase> ReportsWithText()
{
    return {{"OnePage", ReportExample(), PointSizeFont(), 1, 1},
            {"FontInPixels", ReportExample(), PixelSizeFont(), 1, 1},
            {"SeveralPages", LongReport(150), PointSizeFont(), 3, 5}};
}

std::vector<ReportCase> AllReports()
{
    std::vector<ReportCase> reports = ReportsWithText();
    // A document without text still has to come out as one page.
    reports.push_back({"Empty", {}, PointSizeFont(), 1, 1});
    return reports;
}

class PrintOnDefaultPrinterTest : public testing::TestWithParam<ReportCase> {
protected:
    CapturePrinter printer_;
};

using PrintedTextPlacementTest = PrintOnDefaultPrinterTest;

TEST_P(PrintOnDefaultPrinterTest, PrintsTheWholeReportAsOneNamedJob)
{
    const ReportCase& report = GetParam();
    QTextDocument document;
    document.setDefaultFont(report.font);
    document.setPlainText(report.lines.join('\n'));
    // Printing needs a page size and margins of its own; these values, read before and compared
    // after, show that the caller's document keeps its own.
    const QSizeF pageSizeBefore = document.pageSize();
    const qreal marginBefore = document.documentMargin();
    const QString textBefore = document.toPlainText();
    const bool modifiedBefore = document.isModified();

    const auto previous = printer_.NewestJob();
    services::PrintReport(document);
    const auto job = printer_.WaitForJobAfter(previous);
    ASSERT_TRUE(job);

    EXPECT_EQ(job->name, JobName);
    EXPECT_EQ(job->state, "completed");
    const int pages = CapturePrinter::PageCount(job->pdfPath);
    EXPECT_GE(pages, report.minPages);
    EXPECT_LE(pages, report.maxPages);
    EXPECT_EQ(CapturePrinter::TextLines(job->pdfPath), NonEmpty(report.lines));

    EXPECT_EQ(document.toPlainText(), textBefore);
    EXPECT_EQ(document.pageSize(), pageSizeBefore);
    EXPECT_EQ(document.documentMargin(), marginBefore);
    EXPECT_EQ(document.isModified(), modifiedBefore);
}

TEST_P(PrintedTextPlacementTest, SetsTheTextInTheFontFromThePrintableAreaCorner)
{
    const ReportCase& report = GetParam();
    QTextDocument document;
    document.setDefaultFont(report.font);
    document.setPlainText(report.lines.join('\n'));

    const auto previous = printer_.NewestJob();
    services::PrintReport(document);
    const auto job = printer_.WaitForJobAfter(previous);
    ASSERT_TRUE(job);

    // The PDF's font name has no space, unlike the family name "DejaVu Serif".
    EXPECT_TRUE(CapturePrinter::FontList(job->pdfPath).contains("DejaVuSerif"));
    const auto words = CapturePrinter::FirstPageWords(job->pdfPath);
    ASSERT_FALSE(words.empty());
    const QRectF first = words.front().box;
    const QPointF corner = PrintableAreaCorner();
    // 12 pt type: a word's box is about a line high, and it starts at the
    // corner itself, with no margin of its own.
    EXPECT_NEAR(first.left(), corner.x(), 1.0);
    // The top gets more room than the left edge, as a word's box need not fill the line's upper
    // part. With the corner at 18 points, a top from 17.5 to just under 22 passes.
    EXPECT_GE(first.top(), corner.y() - 0.5);
    EXPECT_LT(first.top(), corner.y() + 4.0);
    EXPECT_GT(first.height(), 10.0);
    EXPECT_LT(first.height(), 16.0);
}

INSTANTIATE_TEST_SUITE_P(Reports, PrintOnDefaultPrinterTest, testing::ValuesIn(AllReports()),
                         [](const auto& info) { return std::string(info.param.name); });
// PrintedTextPlacementTest is an alias of the same fixture type, but GoogleTest registers suites
// by name, so this one can have its own list without the empty report.
INSTANTIATE_TEST_SUITE_P(Reports, PrintedTextPlacementTest, testing::ValuesIn(ReportsWithText()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrintWhilePrintingTest, SecondRequestIsRefusedAndFirstJobCompletes)
{
    CapturePrinter printer;
    QTextDocument longReport;
    longReport.setPlainText(LongReport(150).join('\n'));
    QTextDocument shortReport;
    shortReport.setPlainText(ReportExample().join('\n'));

    // Three outcomes are told apart: unset means the timer never fired, an empty string that the
    // second print went through, and other text is the reason for refusing it.
    std::optional<std::string> refusal;
    // Runs when events are handled between the first job's pages.
    QTimer::singleShot(0, [&] {
        // The exception is caught inside the callback because it must not travel through Qt's
        // event handling.
        try {
            services::PrintReport(shortReport);
            refusal = "";
        } catch (const services::PrintError& error) {
            refusal = error.what();
        }
    });
    const auto previous = printer.NewestJob();
    services::PrintReport(longReport);
    // An unset value here means no events were handled during the long print, so the overlap was
    // never tried.
    ASSERT_TRUE(refusal);
    EXPECT_EQ(*refusal, "Printing in progress");

    const auto job = printer.WaitForJobAfter(previous);
    ASSERT_TRUE(job);
    // Job numbers run on by one: after job 41 this must be 42, and on an unused queue 1. A gap
    // would show that the refused request had created a job as well.
    EXPECT_EQ(job->id, previous ? previous->id + 1 : 1);
    EXPECT_EQ(CapturePrinter::TextLines(job->pdfPath), LongReport(150));

    // Once the first job is sent, printing works again.
    services::PrintReport(shortReport);
    // Waits after the first job, not after previous, which the long report's job would already
    // satisfy.
    const auto next = printer.WaitForJobAfter(job);
    ASSERT_TRUE(next);
    EXPECT_EQ(CapturePrinter::TextLines(next->pdfPath), NonEmpty(ReportExample()));
}

// The job is spooled to a temporary file before it is sent; when that file
// cannot be created the printer cannot be opened.
TEST(PrintWhenThePrinterCannotBeOpenedTest, ReportsThePrinterAsNotValidAndThenPrintsAgain)
{
    CapturePrinter printer;
    QTextDocument document;
    document.setPlainText(ReportExample().join('\n'));
    const auto previous = printer.NewestJob();

    // A null result means the variable was unset, which differs from set but empty; the restoring
    // code below relies on that difference.
    const QByteArray temporaryFolder = qgetenv("TMPDIR");
    qputenv("TMPDIR", "/nonexistent/folder");
    try {
        services::PrintReport(document);
        // ADD_FAILURE lets the test run on, where FAIL would return at once and leave TMPDIR
        // pointing to the missing folder for later tests.
        ADD_FAILURE() << "printed on a printer that cannot be opened";
    } catch (const services::PrintError& error) {
        EXPECT_STREQ(error.what(), "Printer selected is not valid");
    }
    if (temporaryFolder.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", temporaryFolder);

    services::PrintReport(document);
    const auto job = printer.WaitForJobAfter(previous);
    ASSERT_TRUE(job);
    EXPECT_EQ(job->id, previous ? previous->id + 1 : 1) << "the failed attempt sent a job";
    EXPECT_EQ(CapturePrinter::TextLines(job->pdfPath), NonEmpty(ReportExample()));
}

// A queue that takes no jobs: the server's reason reaches the caller and
// nothing is printed; once the queue takes jobs again, the report prints.
TEST(PrintOnRefusingPrinterTest, ReportsTheReasonPrintsNothingAndPrintsOnceAccepted)
{
    CapturePrinter printer;
    QTextDocument document;
    document.setPlainText(ReportExample().join('\n'));
    const QString textBefore = document.toPlainText();
    const auto previous = printer.NewestJob();
    {
        // The queue refuses jobs while this object lives, so the inner block must close before the
        // report is printed again.
        const CapturePrinter::Refusal refusal(printer, "queue paused");
        // The second attempt must give the same reason; a first failure that left printing marked
        // as busy would show as "Printing in progress" instead.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                services::PrintReport(document);
                ADD_FAILURE() << "printing on a refusing queue reported success";
            } catch (const services::PrintError& error) {
                EXPECT_STREQ(error.what(), "Printing failed: queue paused");
            }
        }
        // Job number 0 stands for a queue without jobs, so the comparison also holds when nothing
        // was printed before.
        const auto newest = printer.NewestJob();
        EXPECT_EQ(newest ? newest->id : 0, previous ? previous->id : 0) << "a refused job was kept";
    }
    EXPECT_EQ(document.toPlainText(), textBefore);

    services::PrintReport(document);
    const auto job = printer.WaitForJobAfter(previous);
    ASSERT_TRUE(job);
    EXPECT_EQ(job->name, JobName);
    EXPECT_EQ(CapturePrinter::TextLines(job->pdfPath), NonEmpty(ReportExample()));
}

// A document that cannot be read past its first part, as when the disk under
// the spooled file fails.
class DocumentBrokenOff : public QIODevice {
public:
    // Opens itself, so the device can be read as soon as it is built.
    explicit DocumentBrokenOff(qint64 readable)
        : readable_(readable)
    {
        open(QIODevice::ReadOnly);
    }
    // Claims four times what can be read, so the end of the readable part cannot pass for the end
    // of the document.
    qint64 size() const override { return 4 * readable_; }

protected:
    // Hands out at most what is left, then fails. With 204800 readable bytes and requests of
    // 16384, twelve full reads are followed by one of 8192, and the next returns -1.
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 count = std::min(maxSize, readable_ - delivered_);
        if (count <= 0) {
            // This text comes back in brackets in the PrintError message the test expects.
            setErrorString("the disk failed");
            return -1;
        }
        std::fill_n(data, count, '%');
        delivered_ += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 readable_;
    qint64 delivered_ = 0;
};

// A submission broken off half-way is reported, and its job is cancelled
// rather than printed with what arrived.
TEST(PrintQueueJobTest, BrokenOffDocumentIsReportedAndItsJobCancelled)
{
    CapturePrinter printer;
    const auto previous = printer.NewestJob();
    // More than one write's worth arrives before the break.
    DocumentBrokenOff document(200 * 1024);
    try {
        // The job object lives only inside the try block, so its destructor has run before the
        // queue is looked at.
        services::PrintQueueJob job(QPrinterInfo::defaultPrinterName(), JobName);
        job.SendPdf(document);
        ADD_FAILURE() << "a broken-off document was reported as sent";
    } catch (const services::PrintError& error) {
        EXPECT_STREQ(error.what(), "Printing failed: the document cannot be read (the disk failed)");
    }
    const auto job = printer.NewestJob();
    ASSERT_TRUE(job);
    // A higher number proves that a job was created, so the cancelled state below is not that of
    // an older job.
    EXPECT_GT(job->id, previous ? previous->id : 0);
    EXPECT_EQ(job->state, "canceled");
    EXPECT_FALSE(QFile::exists(job->pdfPath));
}

TEST(PrintQueueJobTest, UnreachableServerIsReportedWithTheServersAddress)
{
    // The name is fetched before the server is changed, since finding the default printer needs
    // the real server.
    const QString destination = QPrinterInfo::defaultPrinterName();
    cupsSetServer("/nonexistent/cups.sock");
    try {
        services::PrintQueueJob job(destination, JobName);
        ADD_FAILURE() << "a job was created on an unreachable server";
    } catch (const services::PrintError& error) {
        EXPECT_STREQ(error.what(),
                     "Printing failed: the print server /nonexistent/cups.sock cannot be reached");
    }
    // Null returns CUPS to its default server; otherwise later tests would still use the missing
    // socket.
    cupsSetServer(nullptr);
}

TEST(PrintWithoutDefaultPrinterTest, ReportsThatNoPrinterIsSelected)
{
    // Without this check the test could pass merely because the server offers no printers at all.
    ASSERT_FALSE(QPrinterInfo::availablePrinterNames().isEmpty())
        << "the test server should offer a printer that is not the default";
    QTextDocument document;
    document.setPlainText(ReportExample().join('\n'));
    try {
        services::PrintReport(document);
        FAIL() << "printed without a default printer";
    } catch (const services::PrintError& error) {
        EXPECT_STREQ(error.what(), "There is no default printer currently selected");
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Must come before InitGoogleTest, which builds the parameter lists: they hold QFont values,
    // and a QFont needs the application object.
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
