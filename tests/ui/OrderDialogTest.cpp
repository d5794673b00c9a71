// The order dialog from the result pane's context menu: offered only for a
// finished report, its list the engine's order for the window's input,
// formed again as a setting changes, its settings kept for the session, and
// its copy and save buttons.

#include "ui/CalcApplication.h"
#include "tests/ui/ReportMenuWindow.h"
#include "ui/ExceptionDisplay.h"
#include "ui/OrderDialog.h"
#include "ui/ReportPaneMenu.h"
#include "ui/TFormCalc.h"
#include "ui/TCSpinEdit.h"
#include "ui/TRichEdit.h"

#include "calc/OrderSettingFields.h"
#include "tests/LintelExample.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string_view>

namespace {

// The whole list for the window's untouched start input, in the order the dialog shows it. 612
// blocks are 4 full pallets of 153. Every cost is 0 because no price is typed. The wall is too
// thin for lintels here, so one line says why, just before the total. Tests compare this text line
// by line, so a line added to the engine's order has to be added here too.
const QStringList StartOrder = {
    QStringLiteral("Блоков к покупке: 612 шт"),    QStringLiteral("Поддонов: 4 шт"),
    QStringLiteral("Мешков сухой смеси: 29 шт"),   QStringLiteral("Рейсов доставки: 1 шт"),
    QStringLiteral("Стоимость блоков: 0 р"),       QStringLiteral("Залог за поддоны: 0 р"),
    QStringLiteral("Стоимость сухой смеси: 0 р"),  QStringLiteral("Стоимость доставки: 0 р"),
    QStringLiteral("U-блоков на перемычки: 0 шт"), QStringLiteral("U-блоков на армопояс: 0 шт"),
    QStringLiteral("Бетона в перемычки и армопояс: 0 м3"), QStringLiteral("Арматуры: 0 м"),
    QStringLiteral("Вес арматуры: 0 кг"),          QStringLiteral("Стоимость U-блоков: 0 р"),
    QStringLiteral("Стоимость бетона: 0 р"),       QStringLiteral("Стоимость арматуры: 0 р"),
    QStringLiteral("Перемычки и армопояс не посчитаны: стена слишком тонкая, канал U-блока уже 0.05 м"),
    QStringLiteral("Итого по заказу: 0 р"),
};

// A file that cannot be opened gives an empty string, so a save that wrote nothing fails the
// comparison with the expected text. The file is opened without text translation, which leaves the
// CSV's \r\n line ends as they were written.
QString ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A string_view need not end in a zero byte, so its length is passed along.
QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The words the dialog shows beside a control, or a check box's own.
QString LabelOf(const QWidget& dialog, const QWidget* control)
{
    if (const auto* check = qobject_cast<const QCheckBox*>(control))
        return check->text();
    // A label belongs to a control through its buddy, not its position. A box without such a label
    // gives an empty string, which then differs from the row's words.
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (label->buddy() == control)
            return label->text();
    return {};
}

// The range a number's box takes; a setting that may be absent starts at 0,
// shown as its absent text.
struct BoxRange {
    double lowest;
    double highest;
    int decimals;
    QString absent;
};

// The control has to be one of the two number boxes. A check box is neither, so the caller skips
// flag rows before asking.
BoxRange RangeOf(const QWidget* control)
{
    // QSpinBox and QDoubleSpinBox do not derive from each other, so each needs its own cast. A
    // whole-number box has no decimals to ask for and reports 0.
    if (const auto* whole = qobject_cast<const QSpinBox*>(control))
        return {double(whole->minimum()), double(whole->maximum()), 0, whole->specialValueText()};
    const auto* box = qobject_cast<const QDoubleSpinBox*>(control);
    return {box->minimum(), box->maximum(), box->decimals(), box->specialValueText()};
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with init() before and cleanup()
// after each one, and again for each data row. Every case therefore starts from a new window with
// the start input.
class OrderDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void offeredOnlyForAFinishedReport();
    void listIsTheOrderOfTheShownReport();
    // The _data slot supplies the rows for the slot of the same name without the suffix.
    void recalculatesAsASettingChanges_data();
    void recalculatesAsASettingChanges();
    void settingsAreKeptForTheSession();
    void copiesAndSaves();
    void lintelSettingsAreAGroupOfTheirOwn();
    void listShowsTheLintelsOfTheWorkedExample();
    void boxesAreFormedFromTheSettingRows();

private:
    // Opens the dialog through the pane's context menu. The result can be null, so callers verify
    // it before use; a finished report has to be in the pane first.
    OrderDialog* OpenOrder();
    QString ListText(OrderDialog& dialog);

    std::unique_ptr<ReportMenuWindow> window;
    // Borrowed from window, for shorter lines in the tests; valid only between init() and
    // cleanup().
    TFormCalc* form = nullptr;
};

void OrderDialogTest::init()
{
    // The old window is already gone here, as cleanup() resets it after each case.
    window = std::make_unique<ReportMenuWindow>();
    form = window->form;
    QVERIFY(window->paneMenu);
}

void OrderDialogTest::cleanup()
{
    window.reset();
    form = nullptr;
}

OrderDialog* OrderDialogTest::OpenOrder()
{
    return window->Open<OrderDialog>(QStringLiteral("MaterialOrder"));
}

QString OrderDialogTest::ListText(OrderDialog& dialog)
{
    return dialog.findChild<QPlainTextEdit*>(QStringLiteral("OrderList"))->toPlainText();
}

void OrderDialogTest::offeredOnlyForAFinishedReport()
{
    // Asks the menu afresh on each call, so the three checks below see the state after each click.
    auto enabled = [this] {
        return window->Offers(QStringLiteral("MaterialOrder"), QStringLiteral("Заказ материалов…"));
    };
    QVERIFY(!enabled());
    form->ButtonCalc->click();
    QVERIFY(enabled());
    // A fault leaves the lines before it in the pane, but no order.
    form->Edit_BrickLong->setText(QStringLiteral("0"));
    form->ButtonCalc->click();
    // The one recorded box shows that the calculation did end in a fault, and the text left in the
    // pane shows that the entry is not refused merely for an empty pane.
    QCOMPARE(window->boxes.size(), 1);
    QVERIFY(!form->RichEdit->toPlainText().isEmpty());
    QVERIFY(!enabled());
}

void OrderDialogTest::listIsTheOrderOfTheShownReport()
{
    form->ButtonCalc->click();
    // The input changed after the report: the order is the report's.
    form->Edit_b->setText(QStringLiteral("20"));
    OrderDialog* dialog = OpenOrder();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Заказ материалов"));
    // The text is compared whole, so a missing, extra or moved line fails as well as a wrong
    // number.
    QCOMPARE(ListText(*dialog), StartOrder.join('\n'));
}

void OrderDialogTest::recalculatesAsASettingChanges_data()
{
    QTest::addColumn<QString>("setting");
    // One double serves all three kinds of control: it is cut to an int for a whole-number box,
    // and for a check box 0 means unchecked.
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("line");
    // 545 x 1.1 -> 600 blocks, 4 pallets of 153 -> 612.
    QTest::newRow("reserve") << "reserve_percent" << 10.0 << "Блоков к покупке: 612 шт";
    // 573 blocks with reserve on pallets of 100.
    QTest::newRow("typed pallet") << "blocks_per_pallet" << 100.0 << "Поддонов: 6 шт";
    // 29 bags x 450 = 13050.
    QTest::newRow("bag price") << "bag_price_rub" << 450.0 << "Стоимость сухой смеси: 13050 р";
    // The 573 blocks with reserve stay as they are; with whole pallets they would go up to 4 x 153
    // = 612.
    QTest::newRow("whole blocks") << "whole_pallets" << 0.0 << "Блоков к покупке: 573 шт";
    // 612 x 6.3 + 29 x 25 = 4580.6 kg on 2 t trucks.
    QTest::newRow("small truck") << "truck_capacity_t" << 2.0 << "Рейсов доставки: 3 шт";
}

void OrderDialogTest::recalculatesAsASettingChanges()
{
    QFETCH(QString, setting);
    QFETCH(double, value);
    QFETCH(QString, line);
    form->ButtonCalc->click();
    OrderDialog* dialog = OpenOrder();
    QVERIFY(dialog);
    // The controls carry the settings' names, so the name finds the control and its kind decides
    // how the value is set. No button is pressed afterwards: the change alone has to renew the
    // list.
    if (auto* box = dialog->findChild<QDoubleSpinBox*>(setting))
        box->setValue(value);
    else if (auto* count = dialog->findChild<QSpinBox*>(setting))
        count->setValue(static_cast<int>(value));
    else if (auto* check = dialog->findChild<QCheckBox*>(setting))
        check->setChecked(value != 0.0);
    else
        QFAIL(qPrintable(setting));
    // The list is split so that the expected text must be a whole line and not just part of one.
    // On failure the full list is printed.
    QVERIFY2(ListText(*dialog).split('\n').contains(line), qPrintable(ListText(*dialog)));
}

void OrderDialogTest::settingsAreKeptForTheSession()
{
    form->ButtonCalc->click();
    OrderDialog* first = OpenOrder();
    QVERIFY(first);
    first->findChild<QDoubleSpinBox*>(QStringLiteral("reserve_percent"))->setValue(10.0);
    first->findChild<QCheckBox*>(QStringLiteral("whole_pallets"))->setChecked(false);
    first->findChild<QPushButton*>(QStringLiteral("Close"))->click();
    // Waits, with events running, until the closed dialog is no longer among the form's children.
    // Otherwise the dialog opened next could not be told from the first one.
    QTRY_VERIFY(form->findChildren<OrderDialog*>().isEmpty());

    OrderDialog* second = OpenOrder();
    QVERIFY(second);
    QCOMPARE(second->findChild<QDoubleSpinBox*>(QStringLiteral("reserve_percent"))->value(), 10.0);
    QVERIFY(!second->findChild<QCheckBox*>(QStringLiteral("whole_pallets"))->isChecked());
    // 545 x 1.1 = 599.5, rounded up to 600 and not taken on to 612, since whole pallets are off.
    // Both kept settings thus count in the new list and are not merely shown. Later cases expect
    // 612 again, so the settings must not outlast this window.
    QVERIFY(ListText(*second).startsWith(QStringLiteral("Блоков к покупке: 600 шт")));
}

void OrderDialogTest::copiesAndSaves()
{
    form->ButtonCalc->click();
    OrderDialog* dialog = OpenOrder();
    QVERIFY(dialog);
    dialog->findChild<QPushButton*>(QStringLiteral("Copy"))->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), StartOrder.join('\n'));

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString path;
    // Stands in for the file chooser. It captures path by reference and returns what path holds at
    // the moment of the click, so path is set before each save button is pressed.
    ReportPaneMenu::chooseFile = [&path](QWidget*, const QString&, const QString&, const QString&) { return path; };
    path = folder.filePath(QStringLiteral("order.txt"));
    dialog->findChild<QPushButton*>(QStringLiteral("SaveAsText"))->click();
    // The saved text ends with a line break; the copied text above does not.
    QCOMPARE(ReadFile(path), StartOrder.join('\n') + '\n');

    path = folder.filePath(QStringLiteral("order.csv"));
    dialog->findChild<QPushButton*>(QStringLiteral("SaveAsCsv"))->click();
    // One header row and one row of values, both ended by \r\n. The total comes before the refusal
    // column here, while the list ends with the total. The refusal stays empty for this order
    // although the list has a line about the thin wall, hence the comma at the end of the values.
    QCOMPARE(ReadFile(path),
             QStringLiteral("order_block_count,order_pallet_count,order_bag_count,order_trip_count,"
                            "order_blocks_cost_rub,order_pallet_deposit_rub,order_bags_cost_rub,"
                            "order_delivery_cost_rub,order_lintel_u_blocks,"
                            "order_ring_beam_u_blocks,order_concrete_m3,order_rebar_m,order_rebar_kg,"
                            "order_u_blocks_cost_rub,order_concrete_cost_rub,order_rebar_cost_rub,order_total_rub,"
                            "order_refusal\r\n"
                            "612,4,29,1,0,0,0,0,0,0,0,0,0,0,0,0,0,\r\n"));
    // Neither copying nor saving may have raised an error box.
    QVERIFY(window->boxes.isEmpty());
}

void OrderDialogTest::lintelSettingsAreAGroupOfTheirOwn()
{
    form->ButtonCalc->click();
    OrderDialog* dialog = OpenOrder();
    QVERIFY(dialog);
    const auto groups = dialog->findChildren<QGroupBox*>();
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups.front()->title(), QStringLiteral("Перемычки и армопояс"));
    for (const calc::OrderSettingField& field : calc::OrderSettingFields) {
        const QString name = QString::fromLatin1(field.name.data(), static_cast<qsizetype>(field.name.size()));
        QWidget* control = dialog->findChild<QWidget*>(name);
        QVERIFY2(control, qPrintable(name));
        const bool inGroup = groups.front()->isAncestorOf(control);
        // Compared both ways: a lintel setting outside the group fails, and so does any other
        // setting inside it.
        QCOMPARE(inGroup, field.group == calc::OrderSettingGroup::LintelsAndRingBeam);
    }
    // Not typed, the U-block is as long as the block.
    auto* uBlock = dialog->findChild<QDoubleSpinBox*>(QStringLiteral("u_block_length_m"));
    // A spin box shows its special text in place of the number while it stands at its minimum, so
    // this also shows that the box starts there.
    QCOMPARE(uBlock->text(), QStringLiteral("как у блока"));
}

// The window with the input of the docs' worked example, its prices typed
// in the dialog: the lintels' and ring beam's lines, then the total, which
// includes them, ending the list.
void OrderDialogTest::listShowsTheLintelsOfTheWorkedExample()
{
    form->Edit_b->setText(QStringLiteral("6"));
    form->Edit_a->setText(QStringLiteral("5"));
    // With the start input the wall is too thin for lintels, as StartOrder shows, so the example
    // brings its own width along with its openings.
    form->Edit_BrickWidth->setText(QStringLiteral("300"));
    form->CSpinEdit_WindowCount->SetValue(3);
    form->Edit_WindowWidth->setText(QStringLiteral("1.5"));
    form->Edit_WindowHeight->setText(QStringLiteral("1.4"));
    form->CSpinEdit_DoorCount->SetValue(2);
    form->Edit_DoorWidth->setText(QStringLiteral("0.9"));
    form->Edit_DoorHeight->setText(QStringLiteral("2.1"));
    form->ButtonCalc->click();
    OrderDialog* dialog = OpenOrder();
    QVERIFY(dialog);
    dialog->findChild<QDoubleSpinBox*>(QStringLiteral("u_block_price_rub"))->setValue(250);
    dialog->findChild<QDoubleSpinBox*>(QStringLiteral("concrete_price_rub_m3"))->setValue(6000);
    dialog->findChild<QDoubleSpinBox*>(QStringLiteral("rebar_price_rub_t"))->setValue(70000);

    QStringList expected;
    for (const std::string& line : LintelExampleLines)
        expected << QString::fromStdString(line);
    expected << QStringLiteral("Итого по заказу: 28286.52 р");
    const QStringList shown = ListText(*dialog).split('\n');
    // The list must be longer than the expected tail. This keeps the start position below
    // positive, and shows that other lines come before the lintels'.
    QVERIFY2(shown.size() > expected.size(), qPrintable(shown.join('\n')));
    QCOMPARE(shown.mid(shown.size() - expected.size()), expected);
}

// Each box takes its row's range, decimals and words: the readers' and the
// page's rows are the dialog's.
void OrderDialogTest::boxesAreFormedFromTheSettingRows()
{
    form->ButtonCalc->click();
    OrderDialog* dialog = OpenOrder();
    QVERIFY(dialog);
    for (const calc::OrderSettingField& field : calc::OrderSettingFields) {
        const QString name = QString::fromLatin1(field.name.data(), static_cast<qsizetype>(field.name.size()));
        const auto* control = dialog->findChild<QWidget*>(name);
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(LabelOf(*dialog, control), FromUtf8(field.label));
        // A flag is a check box and has only its words to compare.
        if (calc::IsFlag(field))
            continue;
        const BoxRange range = RangeOf(control);
        // For a setting that may be absent, 0 is kept for "not typed", whatever lowest value the
        // row gives for a typed one.
        QCOMPARE(range.lowest, calc::MayBeAbsent(field) ? 0.0 : field.lowest);
        QCOMPARE(range.highest, field.highest);
        QCOMPARE(range.decimals, field.decimals);
        QCOMPARE(range.absent, FromUtf8(field.absent));
    }
}

int main(int argc, char** argv)
{
    // Widgets need the application object, so it is made before the test and outlives it. The
    // number of failed tests becomes the exit code.
    CalcApplication application(argc, argv);
    OrderDialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "OrderDialogTest.moc"
