// The PDF saved from the result pane holds the pages the printout holds:
// the same paper, the same words in the same places.
#include <gtest/gtest.h>

#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "CapturePrinter.h"
#include "ui/CalcApplication.h"
#include "ui/ExceptionDisplay.h"
#include "ui/ReportPaneMenu.h"
#include "ui/TFormCalc.h"
#include "ui/TRichEdit.h"

namespace {

// Returns the rest of pdfinfo's "Page size:" line, for example "595 x 842 pts (A4)", or an empty
// string when no line matches.
QString PageSize(const QString& pdfPath)
{
    QProcess info;
    info.start("pdfinfo", {pdfPath});
    info.waitForFinished();
    const auto match = QRegularExpression(R"(^Page size:\s+(.*)$)", QRegularExpression::MultilineOption)
                           .match(QString::fromUtf8(info.readAllStandardOutput()));
    return match.captured(1);
}

TEST(SaveLikePrintTest, SavedPdfHasThePagesOfThePrintout)
{
    QStringList boxes;
    ExceptionDisplay::presenter = [&boxes](const QString&, const QString& text) { boxes << text; };
    const auto form = std::make_unique<TFormCalc>();
    form->ButtonCalc->click();

    CapturePrinter printer;
    // Noted before printing, so that the wait below can tell this test's job from earlier ones.
    const auto previous = printer.NewestJob();
    form->ButtonPrint->click();
    const auto job = printer.WaitForJobAfter(previous);
    // Stops the test when no job arrived, because job is dereferenced from here on.
    ASSERT_TRUE(job);

    QTemporaryDir folder;
    const QString saved = folder.filePath("report.pdf");
    // Answers the file dialog at once with the path in the temporary folder.
    ReportPaneMenu::chooseFile = [&](QWidget*, const QString&, const QString&, const QString&) { return saved; };
    std::unique_ptr<QMenu> menu(form->RichEdit->findChild<ReportPaneMenu*>()->CreateContextMenu(QPoint(1, 1)));
    menu->findChild<QAction*>("SaveAsPdf")->trigger();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();

    EXPECT_EQ(CapturePrinter::PageCount(saved), CapturePrinter::PageCount(job->pdfPath));
    EXPECT_EQ(PageSize(saved), PageSize(job->pdfPath));
    const auto printedWords = CapturePrinter::FirstPageWords(job->pdfPath);
    const auto savedWords = CapturePrinter::FirstPageWords(saved);
    // The loop uses one index for both lists, so their sizes must agree first; the next check
    // keeps two empty lists from passing without comparing a word.
    ASSERT_EQ(savedWords.size(), printedWords.size());
    ASSERT_FALSE(savedWords.empty());
    for (std::size_t i = 0; i < savedWords.size(); ++i) {
        EXPECT_EQ(savedWords[i].text, printedWords[i].text);
        // Uses a rectangle to hold corner offsets: left and top are the horizontal and vertical
        // shift of the word's top-left corner. Shifts of 0.2 and -0.1 add up to 0.3 and pass,
        // while 0.3 and 0.3 give 0.6 and fail.
        const QRectF difference(savedWords[i].box.topLeft() - printedWords[i].box.topLeft(),
                                savedWords[i].box.bottomRight() - printedWords[i].box.bottomRight());
        EXPECT_LT(std::abs(difference.left()) + std::abs(difference.top()), 0.5) << savedWords[i].text.toStdString();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Created before the tests run, since they build widgets.
    CalcApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
