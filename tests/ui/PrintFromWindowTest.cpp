// "Печать" in the window: the pane's report goes to the default printer, and
// a printing error reaches the window's error box.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include <QApplication>
#include <QComboBox>
#include <QRegularExpression>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QTest>

#include "ui/CalcApplication.h"
#include "CapturePrinter.h"
#include "QtTextPrinters.h"
#include "ui/DrawingWindow.h"
#include "ui/ExceptionDisplay.h"
#include "ui/OrderDialog.h"
#include "ui/ReportPaneMenu.h"
#include "ui/TRichEdit.h"
#include "ui/TFormCalc.h"

namespace {

// The calculator's window as the user meets it, with error boxes recorded
// instead of shown.
class WindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Set before the window is made, so an error raised while it is built or first shown is
        // recorded too.
        ExceptionDisplay::presenter = [this](const QString&, const QString& text) {
            boxTexts_ << text;
        };
        form_ = new TFormCalc();
        form_->show();
        // A failure here skips the test body, but GoogleTest still calls TearDown, so the window
        // is deleted either way.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_));
    }

    void TearDown() override
    {
        delete form_;
    }

    void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Clicks "Печать" and waits for the job it sends, which must come without
    // a box and carry the job name.
    std::optional<CapturePrinter::Job> PrintAndWait(const CapturePrinter& printer,
                                                    const std::optional<CapturePrinter::Job>& previous)
    {
        // The caller takes the previous job before this click. Read after it, the new job could
        // already count as the previous one and the wait would have nothing to find.
        Click(form_->ButtonPrint);
        const auto job = printer.WaitForJobAfter(previous);
        // Non-fatal checks, because the ASSERT macros return without a value and cannot be used in
        // a function that returns one. The result may therefore be empty, and callers assert it
        // before they read the job.
        EXPECT_TRUE(boxTexts_.isEmpty()) << boxTexts_.join('\n').toStdString();
        EXPECT_TRUE(job && job->name == QStringLiteral("Расчет"));
        return job;
    }

    // Trims each line and drops blank ones, so layout spacing does not count when the pane is
    // compared with text read back from the PDF: "  a", "", "b " gives "a", "b".
    QStringList PaneLines() const
    {
        QStringList lines;
        for (const QString& line : form_->RichEdit->toPlainText().split('\n'))
            if (!line.trimmed().isEmpty())
                lines << line.trimmed();
        return lines;
    }

    TFormCalc* form_ = nullptr;
    // GoogleTest makes a new fixture object for each test, so the list starts empty. Within a test
    // it keeps growing until it is cleared.
    QStringList boxTexts_;
};

using PrintFromWindowTest = WindowTest;

TEST_F(PrintFromWindowTest, PrintsTheReportShownInThePane)
{
    CapturePrinter printer;
    Click(form_->ButtonCalc);
    const QString report = form_->RichEdit->toPlainText();
    ASSERT_FALSE(report.isEmpty());
    // Taken before printing and compared at the end, so that printing may neither rewrite the pane
    // nor move the user's place in it.
    const int scrollPosition = form_->RichEdit->verticalScrollBar()->value();

    const auto job = PrintAndWait(printer, printer.NewestJob());
    ASSERT_TRUE(job);

    EXPECT_EQ(CapturePrinter::TextLines(job->pdfPath), PaneLines());
    const QString paneFont = form_->RichEdit->document()->defaultFont().family();
    // Font names inside a PDF carry no spaces, so "DejaVu Sans" is looked up as "DejaVuSans". The
    // temporary copy is there because remove() changes the string it is called on.
    EXPECT_TRUE(CapturePrinter::FontList(job->pdfPath).contains(QString(paneFont).remove(' ')))
        << "printed without the pane's font " << paneFont.toStdString();
    EXPECT_EQ(form_->RichEdit->toPlainText(), report);
    EXPECT_EQ(form_->RichEdit->verticalScrollBar()->value(), scrollPosition);
}

// The order dialog prints its list through the same path, as its own job.
TEST_F(PrintFromWindowTest, OrderPrintsItsListAsTheJobOrder)
{
    CapturePrinter printer;
    Click(form_->ButtonCalc);
    ReportPaneMenu* paneMenu = form_->RichEdit->findChild<ReportPaneMenu*>();
    ASSERT_TRUE(paneMenu);
    // The caller owns the menu. It is never shown: triggering the action runs its handler
    // directly, before trigger() returns.
    std::unique_ptr<QMenu> menu(paneMenu->CreateContextMenu(QPoint(1, 1)));
    menu->findChild<QAction*>(QStringLiteral("MaterialOrder"))->trigger();
    auto* dialog = form_->findChild<OrderDialog*>();
    ASSERT_TRUE(dialog);
    const auto previous = printer.NewestJob();
    Click(dialog->findChild<QPushButton*>(QStringLiteral("Print")));
    const auto job = printer.WaitForJobAfter(previous);
    EXPECT_TRUE(boxTexts_.isEmpty()) << boxTexts_.join('\n').toStdString();
    ASSERT_TRUE(job);
    EXPECT_EQ(job->name, QStringLiteral("Заказ"));
    // The answer is split without trimming or dropping anything, unlike PaneLines(), so an empty
    // line or a final line break in it would count as an entry.
    EXPECT_EQ(CapturePrinter::TextLines(job->pdfPath), dialog->AnswerText().split('\n'));
}

TEST_F(PrintFromWindowTest, PrintsOneBlankPageBeforeAnyCalculation)
{
    CapturePrinter printer;
    const auto job = PrintAndWait(printer, printer.NewestJob());
    ASSERT_TRUE(job);

    EXPECT_EQ(CapturePrinter::PageCount(job->pdfPath), 1);
    EXPECT_TRUE(CapturePrinter::TextLines(job->pdfPath).isEmpty());
}

TEST_F(PrintFromWindowTest, RefusedJobShowsTheReasonKeepsTheReportAndPrintsOnceAccepted)
{
    CapturePrinter printer;
    Click(form_->ButtonCalc);
    const QString report = form_->RichEdit->toPlainText();
    const auto previous = printer.NewestJob();
    {
        // The refusal lasts only to the end of this block, so the later print meets a printer that
        // accepts jobs.
        const CapturePrinter::Refusal refusal(printer, "queue paused");
        Click(form_->ButtonPrint);
    }
    // Comparing the whole list also checks that exactly one box appeared.
    EXPECT_EQ(boxTexts_, QStringList{"Printing failed: queue paused."});
    EXPECT_EQ(form_->RichEdit->toPlainText(), report);
    const auto newest = printer.NewestJob();
    // Zero stands for no job, so the check also holds when the printer had none before the
    // refusal.
    EXPECT_EQ(newest ? newest->id : 0, previous ? previous->id : 0) << "a refused job was kept";

    // PrintAndWait() expects no recorded box, so the refusal's message has to go first.
    boxTexts_.clear();
    const auto job = PrintAndWait(printer, previous);
    ASSERT_TRUE(job);
    EXPECT_EQ(CapturePrinter::TextLines(job->pdfPath), PaneLines());
}

// A drawing 12 m wide printed at 1:20 (600 mm of paper) takes several
// pages, each headed with the group, the scale and its number, as the job
// "Чертеж".
TEST_F(PrintFromWindowTest, DrawingPrintsItsPagesAtTheChosenScale)
{
    CapturePrinter printer;
    calc::Drawing drawing;
    drawing.title = "Наружные стены";
    drawing.width = 12000;
    drawing.height = 1000;
    drawing.boxes.push_back({0, 0, 12000, 1000, calc::DrawingMark::WholeBlock});
    DrawingWindow window({{"Наружные стены", drawing, {}}}, 0);
    // Found by the item's data, the scale's denominator, so the order of the list does not matter.
    // A missing 20 would give index -1 and leave nothing chosen.
    window.ScaleChoice->setCurrentIndex(window.ScaleChoice->findData(20));
    const auto previous = printer.NewestJob();
    Click(window.findChild<QPushButton*>(QStringLiteral("Print")));
    const auto job = printer.WaitForJobAfter(previous);
    EXPECT_TRUE(boxTexts_.isEmpty()) << boxTexts_.join('\n').toStdString();
    ASSERT_TRUE(job);
    EXPECT_EQ(job->name, QStringLiteral("Чертеж"));
    const QStringList lines = CapturePrinter::TextLines(job->pdfPath);
    ASSERT_FALSE(lines.isEmpty());
    // The page total is captured from the first heading, then checked against the real page count
    // and the last heading.
    const QRegularExpressionMatch first =
        QRegularExpression(QStringLiteral("^Наружные стены — Масштаб 1:20 — Лист 1 из (\\d+)$")).match(lines.front());
    ASSERT_TRUE(first.hasMatch()) << lines.front().toStdString();
    const int pages = first.captured(1).toInt();
    // Even along the 297 mm side of A4, 600 mm needs a third sheet, since two cover only 594 mm.
    EXPECT_GE(pages, 3);
    EXPECT_EQ(CapturePrinter::PageCount(job->pdfPath), pages);
    // arg() replaces both marks with the same number, so three pages give "Лист 3 из 3".
    EXPECT_EQ(lines.back(), QStringLiteral("Наружные стены — Масштаб 1:20 — Лист %1 из %1").arg(pages));
}

// "Печать сметы" in the pane's menu prints the estimate's document as the
// job "Смета": its title page first, the pane's report in it, every page
// numbered of all.
TEST_F(PrintFromWindowTest, EstimatePrintsItsDocument)
{
    CapturePrinter printer;
    Click(form_->ButtonCalc);
    const auto previous = printer.NewestJob();
    std::unique_ptr<QMenu> menu(form_->RichEdit->findChild<ReportPaneMenu*>()->CreateContextMenu(QPoint(1, 1)));
    auto* item = menu->findChild<QAction*>(QStringLiteral("PrintEstimate"));
    // Triggering a disabled action does nothing, and the wait below would then have no job to
    // find.
    ASSERT_TRUE(item && item->isEnabled());
    item->trigger();
    const auto job = printer.WaitForJobAfter(previous);
    EXPECT_TRUE(boxTexts_.isEmpty()) << boxTexts_.join('\n').toStdString();
    ASSERT_TRUE(job);
    EXPECT_EQ(job->name, QStringLiteral("Смета"));
    const QStringList lines = CapturePrinter::TextLines(job->pdfPath);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.front(), QStringLiteral("Смета"));
    const int pages = CapturePrinter::PageCount(job->pdfPath);
    EXPECT_GE(pages, 3);
    // Looks for the last page's number, such as "стр. 4 из 4" in a document of four pages.
    EXPECT_TRUE(lines.contains(QStringLiteral("Расчет — стр. %1 из %1").arg(pages)));
    for (const QString& line : PaneLines())
        if (!line.isEmpty())
            EXPECT_TRUE(lines.contains(line)) << line.toStdString();
}

using PrintFromWindowWithoutDefaultPrinterTest = WindowTest;

// No CapturePrinter is created here, unlike in the tests above, so printing finds no default
// printer.
TEST_F(PrintFromWindowWithoutDefaultPrinterTest, ShowsTheErrorAndKeepsTheReport)
{
    Click(form_->ButtonCalc);
    const QString report = form_->RichEdit->toPlainText();

    Click(form_->ButtonPrint);

    EXPECT_EQ(boxTexts_, QStringList{"There is no default printer currently selected."});
    EXPECT_EQ(form_->RichEdit->toPlainText(), report);
    // Cleared so that the next comparison sees only the box raised by the estimate.
    boxTexts_.clear();
    std::unique_ptr<QMenu> menu(form_->RichEdit->findChild<ReportPaneMenu*>()->CreateContextMenu(QPoint(1, 1)));
    menu->findChild<QAction*>(QStringLiteral("PrintEstimate"))->trigger();
    EXPECT_EQ(boxTexts_, QStringList{"There is no default printer currently selected."});
    // The window works on.
    Click(form_->ButtonCalc);
    // The fields have not changed, so a second calculation must replace the report with the same
    // text, not add to it.
    EXPECT_EQ(form_->RichEdit->toPlainText(), report);
}

}  // namespace

int main(int argc, char** argv)
{
    // Widgets need an application object, so it is made before any test runs and outlives them
    // all.
    CalcApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
