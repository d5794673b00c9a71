// The drawing view and its window with a drawing made here: every shape
// painted in its mark's fill at its place, the zoom's steps and fit, the
// page split at a print scale, the saved SVG and PDF, a refused plan, and
// the ways to the window from the report pane's menu and the house window.

#include "ReportMenuWindow.h"

#include "calc/EstimateDocument.h"
#include "calc/PlanSettingFields.h"
#include "calc/PlanDrawing.h"
#include "ui/CalcApplication.h"
#include "ui/DrawingPages.h"
#include "ui/DrawingSheets.h"
#include "ui/DrawingView.h"
#include "ui/DrawingWindow.h"
#include "ui/HouseWindow.h"
#include "ui/OrderDialog.h"
#include "ui/PlanSettingsDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QComboBox>
#include <QScrollBar>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <array>

#include <memory>

namespace {

// A box of every filled mark, each 400 × 200 mm, side by side in two rows,
// with a line and a text over them: a canvas of 2000 × 1000 mm.
calc::Drawing Fixture()
{
    // Made afresh on each call with the same contents, so a test can hand one drawing to the
    // window and compare the result with another.
    calc::Drawing drawing;
    drawing.title = "Наружные стены";
    drawing.width = 2000;
    drawing.height = 1000;
    const calc::DrawingMark filled[] = {calc::DrawingMark::WholeBlock,   calc::DrawingMark::CutPiece,
                                        calc::DrawingMark::UBlock,       calc::DrawingMark::LevellingBed,
                                        calc::DrawingMark::Opening,      calc::DrawingMark::Lintel};
    // i % 3 is the column and i / 3 the row: i = 4 gives x = 100 + 600 = 700 and y = 100 + 500 =
    // 600. The steps of 600 and 500 leave gaps of 200 and 300 mm between the boxes, and the last
    // box ends at 1700 × 800, inside the canvas.
    for (int i = 0; i < 6; ++i)
        drawing.boxes.push_back({100.0 + (i % 3) * 600, 100.0 + (i / 3) * 500, 400, 200, filled[i]});
    drawing.lines.push_back({0, 950, 2000, 950, calc::DrawingMark::Dimension});
    drawing.texts.push_back({100, 900, "2000", 60, calc::DrawingMark::Label});
    return drawing;
}

// The colour a mark's box must have on screen, read from the same style table the drawing uses, so
// a changed style needs no change here. The length is passed along because a string_view need not
// end in a zero byte.
QColor FillColour(calc::DrawingMark mark)
{
    const std::string_view fill = calc::StyleOf(mark).fill;
    return QColor::fromString(QLatin1StringView(fill.data(), static_cast<qsizetype>(fill.size())));
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with init() before each test
// function and before each row of a data-driven one. A slot ending in _data supplies the rows for
// the slot of the same name. The tests talk to the code under test through two replaced hooks,
// which write to boxes and read savePath.
class DrawingWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void viewPaintsEveryBoxInItsFill();
    void zoomStepsAndFit();
    void pagesAtAScale_data();
    void pagesAtAScale();
    void scaleThatFitsTheWidth_data();
    void scaleThatFitsTheWidth();
    void savesTheSvgAndThePdf();
    void failedSaveShowsTheBox();
    void refusedPlanShowsItsReason();
    void menuOffersTheDrawingOnlyWithACompleteReport();
    void houseWindowOpensTheSelectedGroup();
    void planSettingsChangeTheEstimateAndTheDrawing();
    void orderFromThePlanThroughTheMenu();
    void houseOrderFollowsThePlanSettings();

private:
    // Texts of the error boxes that would have been shown, oldest first; init() empties it, so a
    // test sees its own alone.
    QStringList boxes;
    // The answer to the next file dialog. A test must set it before it clicks a save button;
    // init() does not reset it.
    QString savePath;
};

// Replaces the message box and the file dialog, which would otherwise wait for a user and stall
// the run. Both hooks capture this, so the test object must outlive the windows that can call
// them.
void DrawingWindowTest::init()
{
    boxes.clear();
    ExceptionDisplay::presenter = [this](const QString&, const QString& text) { boxes << text; };
    // savePath is read when the dialog is asked for, not here, so one test can save to several
    // files in turn.
    DrawingWindow::chooseFile = [this](QWidget*, const QString&, const QString&, const QString&) { return savePath; };
}

// Checks one pixel at the centre of each box, where neither its outline nor the line and text of
// the fixture reach.
void DrawingWindowTest::viewPaintsEveryBoxInItsFill()
{
    DrawingView view;
    view.resize(400, 300);
    view.SetDrawing(Fixture());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // At 0.1 px per mm the canvas is 200 × 100 px and fits the view whole, so no box centre lies
    // outside the grabbed image.
    view.SetScale(0.1);
    // Any scroll offset would shift the canvas against the pixel positions worked out below.
    view.horizontalScrollBar()->setValue(0);
    view.verticalScrollBar()->setValue(0);
    // The viewport is grabbed rather than the view, so the frame does not add to the coordinates.
    const QImage image = view.viewport()->grab().toImage();
    // The canvas starts 8 px from the viewport's corner.
    for (const calc::DrawingBox& box : view.Shown().boxes) {
        // The first box has its centre at 300, 200 mm, which is 30, 20 px on the canvas and pixel
        // 38, 28 in the image.
        const QPoint centre(8 + static_cast<int>((box.x + box.width / 2) * 0.1),
                            8 + static_cast<int>((box.y + box.height / 2) * 0.1));
        // Compared by name, "#rrggbb", which leaves out alpha and makes a failure readable.
        QCOMPARE(image.pixelColor(centre).name(), FillColour(box.mark).name());
    }
    // Between the boxes the viewport's own background shows.
    QCOMPARE(image.pixelColor(8 + 55, 8 + 20), view.viewport()->palette().color(QPalette::Base));
}

void DrawingWindowTest::zoomStepsAndFit()
{
    DrawingView view;
    view.resize(400, 300);
    view.SetDrawing(Fixture());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The 16 px are the 8 px margin on both sides. The smaller ratio wins so that the whole
    // drawing is seen: for a viewport of 400 × 300 that is 384 / 2000 = 0.192, not 284 / 1000 =
    // 0.284.
    const double room = std::min((view.viewport()->width() - 16) / 2000.0, (view.viewport()->height() - 16) / 1000.0);
    // No scale has been set yet: a view that is shown with a drawing starts fitted.
    QCOMPARE(view.Scale(), room);
    view.SetScale(0.1);
    view.ZoomIn();
    QCOMPARE(view.Scale(), 0.1 * DrawingView::ZoomStep);
    QTest::keyClick(&view, Qt::Key_Minus);
    // QCOMPARE on doubles allows a tiny relative difference, so a step in and a step out may round
    // without failing here.
    QCOMPARE(view.Scale(), 0.1);
    QTest::keyClick(&view, Qt::Key_Plus);
    QCOMPARE(view.Scale(), 0.1 * DrawingView::ZoomStep);
    view.FitToWindow();
    QCOMPARE(view.Scale(), room);
    // Far beyond the limit, so the scale must stop at MaxScale. The panning checks below rely on
    // this scale too, as they need a drawing larger than the viewport.
    view.SetScale(1000);
    QCOMPARE(view.Scale(), DrawingView::MaxScale);
    // Panned with the arrow keys and by dragging where it is larger than the
    // viewport.
    const int before = view.horizontalScrollBar()->value();
    QTest::keyClick(&view, Qt::Key_Right);
    QVERIFY(view.horizontalScrollBar()->value() > before);
    const QPoint from(200, 150);
    const int across = view.horizontalScrollBar()->value();
    const int down = view.verticalScrollBar()->value();
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, from);
    // Built by hand to state what a drag looks like: a move has no button of its own, while the
    // left one is reported as held.
    QMouseEvent move(QEvent::MouseMove, QPointF(from - QPoint(30, 20)), view.viewport()->mapToGlobal(QPointF(from - QPoint(30, 20))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &move);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, from - QPoint(30, 20));
    // The drawing follows the pointer: moving it 30 px left and 20 px up raises the scroll bars by
    // 30 and 20.
    QCOMPARE(view.horizontalScrollBar()->value(), across + 30);
    QCOMPARE(view.verticalScrollBar()->value(), down + 20);
    // Ctrl + the wheel zooms; the wheel alone scrolls.
    view.SetScale(0.1);
    // Sends one wheel turn by its angle, with no pixel delta. An angle of 120 is one notch of a
    // common mouse wheel, positive away from the user.
    const auto wheel = [&view](Qt::KeyboardModifiers modifiers, int delta) {
        QWheelEvent event(QPointF(100, 100), view.viewport()->mapToGlobal(QPointF(100, 100)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &event);
    };
    wheel(Qt::ControlModifier, 120);
    QCOMPARE(view.Scale(), 0.1 * DrawingView::ZoomStep);
    wheel(Qt::ControlModifier, -120);
    QCOMPARE(view.Scale(), 0.1);
    wheel(Qt::NoModifier, -120);
    QCOMPARE(view.Scale(), 0.1);
}

void DrawingWindowTest::pagesAtAScale_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("pages");
    // A4's drawing area: 190 × 269 mm of paper.
    QTest::newRow("fits one page") << 9000.0 << 13000.0 << 50 << 1;
    // At 1:50 a page covers 190 × 50 = 9500 mm by 269 × 50 = 13450 mm, so this drawing fills it to
    // the edge and must not spill over; one millimetre more, in the next row, starts a second
    // column.
    QTest::newRow("exactly one page") << 9500.0 << 13450.0 << 50 << 1;
    QTest::newRow("a hair wider: two columns") << 9501.0 << 13450.0 << 50 << 2;
    // 12000 / 9500 and 20000 / 13450 both round up to 2, giving 2 × 2 pages.
    QTest::newRow("12 m wide, 20 m tall") << 12000.0 << 20000.0 << 50 << 4;
    // A page now covers 3800 × 5380 mm, so the drawing takes 4 columns and 4 rows.
    QTest::newRow("the same at 1:20") << 12000.0 << 20000.0 << 20 << 16;
    QTest::newRow("the same at 1:100") << 12000.0 << 20000.0 << 100 << 1;
    // An empty drawing still yields one page, so callers may rely on a first and a last page.
    QTest::newRow("nothing drawn") << 0.0 << 0.0 << 50 << 1;
}

void DrawingWindowTest::pagesAtAScale()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(int, scale);
    QFETCH(int, pages);
    const std::vector<DrawingPage> split = SplitDrawing(width, height, scale, 190, 269);
    // Checked first: a failed QCOMPARE leaves the function, so back() and front() below are not
    // reached with an empty list.
    QCOMPARE(static_cast<int>(split.size()), pages);
    // Row by row, together covering the drawing.
    const DrawingPage& last = split.back();
    QVERIFY(last.x + last.width >= width && last.y + last.height >= height);
    QCOMPARE(split.front().x, 0.0);
    // The first page has the full width of the paper's area even when the drawing is narrower:
    // 9500 mm for the 9000 mm wide row.
    QCOMPARE(split.front().width, 190.0 * scale);
}

void DrawingWindowTest::scaleThatFitsTheWidth_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("scale");
    // 180 mm of paper, scales 1:50, 1:100, 1:200.
    QTest::newRow("fits at the first") << 8000.0 << 50;
    // 180 mm at 1:50 is 9000 mm, and an exact fit counts as fitting. One millimetre more goes on
    // to 1:100, which holds 18000 mm.
    QTest::newRow("exactly at the first") << 9000.0 << 50;
    QTest::newRow("a hair wider: the next") << 9001.0 << 100;
    // Exactly 180 × 200, the most the last scale can hold.
    QTest::newRow("36 m of unrolled walls") << 36000.0 << 200;
    // No scale fits, so the smallest one is taken and the drawing stays wider than the paper.
    QTest::newRow("wider than any: the last") << 100000.0 << 200;
    QTest::newRow("nothing drawn") << 0.0 << 50;
}

void DrawingWindowTest::scaleThatFitsTheWidth()
{
    QFETCH(double, width);
    QFETCH(int, scale);
    // Ordered from the largest picture to the smallest, since the first scale that fits is the one
    // expected.
    constexpr std::array<int, 3> scales = {50, 100, 200};
    QCOMPARE(FittingScale(width, 180, scales), scale);
}

void DrawingWindowTest::savesTheSvgAndThePdf()
{
    QTemporaryDir folder;
    DrawingWindow window({{"Наружные стены", Fixture(), {}}}, 0);
    window.show();
    // With a single group there is nothing to choose between. isHidden() tells the tab bar's own
    // state, whatever that of its parents.
    QVERIFY(window.Groups->tabBar()->isHidden());
    QCOMPARE(window.PrintScale(), 50);
    savePath = folder.filePath(QStringLiteral("чертеж.svg"));
    window.findChild<QPushButton*>(QStringLiteral("SaveSvg"))->click();
    QFile svg(savePath);
    QVERIFY(svg.open(QIODevice::ReadOnly));
    // The file must match the generated SVG byte for byte; it is opened without text mode, so line
    // ends are not translated.
    QCOMPARE(svg.readAll(), QByteArray::fromStdString(calc::DrawingSvg(Fixture())));
    savePath = folder.filePath(QStringLiteral("чертеж.pdf"));
    window.findChild<QPushButton*>(QStringLiteral("SavePdf"))->click();
    QFile pdf(savePath);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // Pages are counted in the raw bytes by their objects. The line end in the sought text keeps
    // the page tree's "/Type /Pages" out of the count.
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    // 2000 × 1000 mm at 1:50 is 40 × 20 mm of paper: one page.
    QCOMPARE(bytes.count("/Type /Page\n"), 1);
    QCOMPARE(boxes, QStringList());
}

void DrawingWindowTest::failedSaveShowsTheBox()
{
    QTemporaryDir folder;
    DrawingWindow window({{"Наружные стены", Fixture(), {}}}, 0);
    // The subfolder does not exist, so the file cannot be created, whatever rights the test runs
    // with.
    savePath = folder.filePath(QStringLiteral("нет/чертеж.svg"));
    window.findChild<QPushButton*>(QStringLiteral("SaveSvg"))->click();
    // The size is compared before front() is used, which needs a box to be there.
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.front().contains(savePath), qPrintable(boxes.front()));
    QVERIFY(!QFile::exists(savePath));
}

void DrawingWindowTest::refusedPlanShowsItsReason()
{
    // The second group has no drawing, only a reason, and index 1 opens the window on it.
    DrawingWindow window({{"Наружные стены", Fixture(), {}}, {"Мансарда", std::nullopt, "Раскладка не построена: стена короче блока"}}, 1);
    window.show();
    QVERIFY(!window.Groups->tabBar()->isHidden());
    QVERIFY(window.CurrentView() == nullptr);
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("PlanRefusal"))->text(),
             QStringLiteral("Раскладка не построена: стена короче блока"));
    QVERIFY(!window.findChild<QPushButton*>(QStringLiteral("SaveSvg"))->isEnabled());
    // The refusal belongs to its group alone: on the tab with a drawing the view is back and
    // saving is possible again.
    window.Groups->setCurrentIndex(0);
    QVERIFY(window.CurrentView() != nullptr);
    QVERIFY(window.findChild<QPushButton*>(QStringLiteral("SaveSvg"))->isEnabled());
}

void DrawingWindowTest::menuOffersTheDrawingOnlyWithACompleteReport()
{
    ReportMenuWindow window;
    const auto enabled = [&window] {
        return window.Offers(QStringLiteral("MasonryDrawing"), QStringLiteral("Раскладка и чертеж…"));
    };
    // Nothing has been calculated yet, so there is no report to draw from.
    QVERIFY(!enabled());
    window.form->ButtonCalc->click();
    QVERIFY(enabled());
    auto* drawing = window.Open<DrawingWindow>(QStringLiteral("MasonryDrawing"));
    QVERIFY(drawing != nullptr);
    // The drawing window is a child of the main form, and opening it once makes exactly one.
    QCOMPARE(window.form->findChildren<DrawingWindow*>().size(), 1);
    QCOMPARE(drawing->Groups->tabText(drawing->Groups->currentIndex()),
             QString::fromStdString(window.form->Estimate.ShownGroup().name));
    // A fault ends the report: no drawing.
    window.form->Edit_BrickLong->setText(QStringLiteral("0"));
    window.form->ButtonCalc->click();
    QVERIFY(!enabled());
}

void DrawingWindowTest::houseWindowOpensTheSelectedGroup()
{
    // Declared before the window, which works on this very object: the group added through the
    // window is read back from estimate at the end.
    calc::EstimateDocument estimate;
    HouseWindow house(estimate, [] { return calc::CalcInput{}; });
    house.findChild<QAction*>(QStringLiteral("AddWallsGroup"))->trigger();
    // A new estimate holds one group, so the added one has index 1 and becomes the selected group,
    // the one the drawing must open on.
    QCOMPARE(house.SelectedGroup(), std::size_t{1});
    house.findChild<QAction*>(QStringLiteral("OpenDrawing"))->trigger();
    const auto windows = house.findChildren<DrawingWindow*>();
    QCOMPARE(windows.size(), 1);
    QCOMPARE(windows.front()->Groups->count(), 2);
    QCOMPARE(windows.front()->Groups->currentIndex(), 1);
    QCOMPARE(windows.front()->Groups->tabText(1), QString::fromStdString(estimate.Contents().groups[1].name));
}

// The window's button opens the settings: Cancel leaves the estimate as it
// was, OK keeps what the boxes hold and draws again (a bond offset above
// half the block refuses the plan).
void DrawingWindowTest::planSettingsChangeTheEstimateAndTheDrawing()
{
    calc::EstimateDocument estimate;
    DrawingWindow window(estimate, 0);
    QVERIFY(window.CurrentView() != nullptr);
    // The click returns while the dialog is still open, which lets the test fill it in. A dialog
    // closed earlier may still be among the children, so the last one is taken.
    const auto open = [&window] {
        window.findChild<QPushButton*>(QStringLiteral("PlanSettings"))->click();
        const auto dialogs = window.findChildren<PlanSettingsDialog*>();
        return dialogs.isEmpty() ? nullptr : dialogs.back();
    };
    PlanSettingsDialog* dialog = open();
    QVERIFY(dialog != nullptr);
    // Each setting is edited by a spin box or a check box, so the two counts must add up to the
    // number of fields; a field left without an editor fails here.
    QCOMPARE(dialog->findChildren<QDoubleSpinBox*>().size() + dialog->findChildren<QCheckBox*>().size(),
             calc::PlanSettingFields.size());
    dialog->findChild<QDoubleSpinBox*>(QStringLiteral("bond_offset_m"))->setValue(0.4);
    // The value typed above must be dropped: the estimate is neither marked as changed nor
    // different from the default settings.
    dialog->reject();
    QVERIFY(!estimate.Changed());
    QCOMPARE(estimate.Contents().plan, calc::PlanSettings{});

    dialog = open();
    // The reopened dialog is filled from the estimate, so it shows the default 0.1 and not the 0.4
    // that was cancelled.
    QCOMPARE(dialog->findChild<QDoubleSpinBox*>(QStringLiteral("bond_offset_m"))->value(), 0.1);
    dialog->findChild<QDoubleSpinBox*>(QStringLiteral("bond_offset_m"))->setValue(0.4);
    dialog->findChild<QCheckBox*>(QStringLiteral("order_from_plan"))->setChecked(true);
    dialog->accept();
    QVERIFY(estimate.Changed());
    QCOMPARE(estimate.Contents().plan.bondOffset, 0.4);
    QVERIFY(estimate.Contents().plan.orderFromPlan);
    // Read straight after accept(), with no events processed in between, so the window must have
    // rebuilt its plans by then.
    QVERIFY(window.CurrentView() == nullptr);
    QVERIFY(window.findChild<QLabel*>(QStringLiteral("PlanRefusal"))->text().contains(
        QStringLiteral("перевязка больше половины длины блока")));
}

// The report pane's menu offers the settings; with the order from the plan
// the order dialog shows the levelling bed's bags.
void DrawingWindowTest::orderFromThePlanThroughTheMenu()
{
    ReportMenuWindow window;
    window.form->ButtonCalc->click();
    auto* settings = window.Open<PlanSettingsDialog>(QStringLiteral("PlanSettings"));
    QVERIFY(settings != nullptr);
    settings->findChild<QCheckBox*>(QStringLiteral("order_from_plan"))->setChecked(true);
    settings->accept();
    // The dialog opened from the menu writes to the form's own estimate, from which the order is
    // then made.
    QVERIFY(window.form->Estimate.Contents().plan.orderFromPlan);
    auto* order = window.Open<OrderDialog>(QStringLiteral("MaterialOrder"));
    QVERIFY(order != nullptr);
    // Only the line's caption is looked for, so the test does not depend on the number of bags; a
    // failure prints the whole answer.
    QVERIFY2(order->AnswerText().contains(QStringLiteral("Мешков пескобетона для выравнивающего слоя: ")),
             qPrintable(order->AnswerText()));
}

// Set from the house window's drawings, the order from the plan is the
// house's order at once.
void DrawingWindowTest::houseOrderFollowsThePlanSettings()
{
    calc::EstimateDocument estimate;
    HouseWindow house(estimate, [] { return calc::CalcInput{}; });
    const QString levelling = QStringLiteral("Мешков пескобетона для выравнивающего слоя: ");
    // Shows that the line is absent at first, so finding it at the end proves the setting's
    // effect.
    QVERIFY(!house.OrderPane->toPlainText().contains(levelling));
    house.findChild<QAction*>(QStringLiteral("OpenDrawing"))->trigger();
    DrawingWindow* window = house.findChild<DrawingWindow*>();
    QVERIFY(window != nullptr);
    window->findChild<QPushButton*>(QStringLiteral("PlanSettings"))->click();
    auto* dialog = window->findChild<PlanSettingsDialog*>();
    QVERIFY(dialog != nullptr);
    dialog->findChild<QCheckBox*>(QStringLiteral("order_from_plan"))->setChecked(true);
    dialog->accept();
    // The house window is not asked to refresh: the change made two windows down must reach its
    // order pane by itself.
    QVERIFY2(house.OrderPane->toPlainText().contains(levelling), qPrintable(house.OrderPane->toPlainText()));
}

// Written out instead of QTEST_MAIN because the tests run under a CalcApplication. It must exist
// before any widget is made, and the test object, declared after it, is destroyed first. qExec()
// returns the number of failures, so zero means success for the process too.
int main(int argc, char** argv)
{
    CalcApplication application(argc, argv);
    DrawingWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DrawingWindowTest.moc"
