// What the window's layout guarantees, checked over every control of the
// window as it is built, with the counted sections in every combination of
// open and closed: no two controls overlap, every row lies inside its
// section, captions line up with their fields, texts fit their controls,
// the sections stack without gaps, and the window fits a common laptop
// screen. None of the layout's figures is restated here.

#include "FormCalcWindow.h"
#include "SectionRows.h"

#include "ui/CalcApplication.h"
#include "ui/TScrollBox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace {

using SectionRows::ControlsIn;

// The counted sections that are open; every other counted section is
// closed.
struct SectionState {
    QString name;
    QStringList openCounts;
};

// The count field of a counted section; none for the sections always open.
QString CountIn(const QGroupBox* section)
{
    const auto counts = section->findChildren<TCSpinEdit*>(Qt::FindDirectChildrenOnly);
    return counts.isEmpty() ? QString() : counts.first()->objectName();
}

// Every combination of open and closed counted sections.
QList<SectionState> SectionStates()
{
    const TFormCalc form;
    QStringList counts;
    for (const QGroupBox* section : form.findChildren<QGroupBox*>())
        if (!CountIn(section).isEmpty())
            counts << CountIn(section);
    QList<SectionState> states;
    for (int open = 0; open < (1 << counts.size()); ++open) {
        SectionState state;
        for (int i = 0; i < counts.size(); ++i)
            if (open & (1 << i))
                state.openCounts << counts[i];
        state.name = state.openCounts.isEmpty() ? QStringLiteral("all closed")
                                                : state.openCounts.join(" + ") + " open";
        states << state;
    }
    return states;
}

void Open(const FormCalcWindow& window, const QStringList& counts)
{
    for (const QString& count : counts)
        window.OpenSection(count);
}

void AddStateRows()
{
    QTest::addColumn<QStringList>("openCounts");
    for (const SectionState& state : SectionStates())
        QTest::newRow(qPrintable(state.name)) << state.openCounts;
}

// The widgets that hold the window's controls side by side: the window with
// its two columns, each column's content, each section, the button panel.
QList<QWidget*> Containers(const TFormCalc& form)
{
    QList<QWidget*> containers{form.ScrollBox1->parentWidget(), form.ScrollBox1->Content(),
                               form.ScrollBox2->Content()};
    for (QGroupBox* section : form.findChildren<QGroupBox*>())
        containers << section;
    containers << form.Panel1;
    return containers;
}

QString NameOf(const TFormCalc& form, const QWidget* container)
{
    if (container == form.ScrollBox1->Content())
        return QStringLiteral("ScrollBox1 content");
    if (container == form.ScrollBox2->Content())
        return QStringLiteral("ScrollBox2 content");
    return container->objectName();
}

int DoubledCentreY(const QWidget* control)
{
    return 2 * control->y() + control->height();
}

// The input a caption or unit names: the nearest input beside it in its row.
QWidget* FieldBeside(QWidget* caption)
{
    const QRect own = caption->geometry();
    QWidget* nearest = nullptr;
    int nearestGap = 0;
    for (QWidget* control : ControlsIn(caption->parentWidget())) {
        const QRect field = control->geometry();
        if (control == caption || !SectionRows::IsInput(control) || field.bottom() < own.top()
            || field.top() > own.bottom())
            continue;
        const int gap = std::max(field.left() - own.right(), own.left() - field.right());
        if (!nearest || gap < nearestGap) {
            nearest = control;
            nearestGap = gap;
        }
    }
    return nearest;
}

// A label, or a check box with a field beside it: each names the field of
// its row.
bool IsCaption(QWidget* control)
{
    return qobject_cast<QLabel*>(control)
        || (qobject_cast<QCheckBox*>(control) && FieldBeside(control));
}

// Where a label, check box or button draws its text.
QRect TextArea(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->contentsRect().marginsRemoved(QMargins(label->margin(), label->margin(),
                                                             label->margin(), label->margin()));
    auto* button = qobject_cast<QAbstractButton*>(control);
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (auto* push = qobject_cast<QPushButton*>(button); push && push->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    const QStyle::SubElement contents = qobject_cast<QCheckBox*>(button) ? QStyle::SE_CheckBoxContents
                                                                         : QStyle::SE_PushButtonContents;
    return button->style()->subElementRect(contents, &option, button);
}

QString TextOf(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    return {};
}

} // namespace

class FormCalcLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void noControlsOverlap_data();
    void noControlsOverlap();
    void rowsLieInsideTheirSection_data();
    void rowsLieInsideTheirSection();
    void captionsLineUpWithTheirFields_data();
    void captionsLineUpWithTheirFields();
    void textsFitTheirControls_data();
    void textsFitTheirControls();
    void listItemsFitTheirList_data();
    void listItemsFitTheirList();
    void sectionsStackWithoutGaps_data();
    void sectionsStackWithoutGaps();
    void windowFitsALaptopScreen_data();
    void windowFitsALaptopScreen();
    void resizingWidensOnlyThePane();

private:
    FormCalcWindow window;
};

void FormCalcLayoutTest::init()
{
    QVERIFY(window.Open());
}

void FormCalcLayoutTest::cleanup()
{
    window.Close();
}

void FormCalcLayoutTest::noControlsOverlap_data()
{
    QTest::addColumn<QStringList>("openCounts");
    QTest::addColumn<int>("container");
    const TFormCalc form;
    const QList<QWidget*> containers = Containers(form);
    for (const SectionState& state : SectionStates())
        for (int i = 0; i < containers.size(); ++i)
            QTest::addRow("%s, in %s", qPrintable(state.name), qPrintable(NameOf(form, containers[i])))
                << state.openCounts << i;
}

// Side by side in one container; a control cut off below a closed section's
// edge counts too, since it shows once the section opens.
void FormCalcLayoutTest::noControlsOverlap()
{
    QFETCH(QStringList, openCounts);
    QFETCH(int, container);
    Open(window, openCounts);
    const QList<QWidget*> controls = ControlsIn(Containers(*window.form)[container]);
    QVERIFY(!controls.isEmpty());
    for (int i = 0; i < controls.size(); ++i)
        for (int j = i + 1; j < controls.size(); ++j)
            QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                     qPrintable(controls[i]->objectName() + " overlaps " + controls[j]->objectName()));
}

void FormCalcLayoutTest::rowsLieInsideTheirSection_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<bool>("open");
    const TFormCalc form;
    for (const QGroupBox* section : form.findChildren<QGroupBox*>()) {
        const QString name = section->objectName();
        QTest::addRow("%s open", qPrintable(name)) << name << true;
        if (!CountIn(section).isEmpty())
            QTest::addRow("%s closed", qPrintable(name)) << name << false;
    }
}

// An open section holds every row inside its frame, below its caption. A
// closed one cuts no row in half: each lies inside or wholly below its edge.
// Open rows are checked with every section open: the column then scrolls,
// and its scroll bar takes its width from the sections.
void FormCalcLayoutTest::rowsLieInsideTheirSection()
{
    QFETCH(QString, section);
    QFETCH(bool, open);
    auto* group = window.Find<QGroupBox>(section);
    if (open)
        Open(window, SectionStates().last().openCounts);
    QTRY_VERIFY(!open || window.form->ScrollBox1->verticalScrollBar()->isVisible());

    const QRect area = SectionRows::RowArea(group);
    for (const QWidget* control : ControlsIn(group)) {
        const QRect place = control->geometry();
        const bool inside = area.contains(place);
        const bool belowEdge = place.top() >= group->height();
        QVERIFY2(open ? inside : inside || belowEdge,
                 qPrintable(QStringLiteral("%1 at (%2, %3) %4x%5 outside the rows (%6, %7) %8x%9")
                                .arg(control->objectName())
                                .arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height())
                                .arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height())));
    }
    QCOMPARE(SectionRows::InputsShownIn(group) == SectionRows::InputsOf(group), open);
}

void FormCalcLayoutTest::captionsLineUpWithTheirFields_data()
{
    QTest::addColumn<QString>("caption");
    const TFormCalc form;
    for (const QGroupBox* section : form.findChildren<QGroupBox*>())
        for (QWidget* control : ControlsIn(section))
            if (IsCaption(control))
                QTest::newRow(qPrintable(control->objectName())) << control->objectName();
}

// The text of a caption and of its field are centred in their controls, so
// the controls' centres line up to within a quarter of the caption's
// height.
void FormCalcLayoutTest::captionsLineUpWithTheirFields()
{
    QFETCH(QString, caption);
    QWidget* label = window.Find(caption);
    const QWidget* field = FieldBeside(label);
    QVERIFY2(field, "a caption stands beside its field");
    const int offsetTimesTwo = std::abs(DoubledCentreY(label) - DoubledCentreY(field));
    QVERIFY2(2 * offsetTimesTwo <= label->height(),
             qPrintable(QStringLiteral("%1 is %2 pixels off the centre of %3")
                            .arg(caption).arg(offsetTimesTwo / 2.0).arg(field->objectName())));
}

void FormCalcLayoutTest::textsFitTheirControls_data()
{
    QTest::addColumn<QString>("control");
    const TFormCalc form;
    for (QWidget* control : form.findChildren<QWidget*>())
        if (!TextOf(control).isEmpty() && !control->objectName().isEmpty())
            QTest::newRow(qPrintable(control->objectName())) << control->objectName();
}

// At the window's font a caption, unit, check box or button shows its whole
// text: nothing cut at the right, and no letter cut at the top or bottom.
void FormCalcLayoutTest::textsFitTheirControls()
{
    QFETCH(QString, control);
    QWidget* shown = window.Find(control);
    const QString text = TextOf(shown);
    const QFontMetrics metrics(shown->font());
    const QSize needed(metrics.horizontalAdvance(text), metrics.tightBoundingRect(text).height());
    const QRect area = TextArea(shown);
    QVERIFY2(needed.width() <= area.width() && needed.height() <= area.height(),
             qPrintable(QStringLiteral("\"%1\" needs %2x%3, has %4x%5")
                            .arg(text).arg(needed.width()).arg(needed.height())
                            .arg(area.width()).arg(area.height())));
}

void FormCalcLayoutTest::listItemsFitTheirList_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("item");
    const TFormCalc form;
    for (const QComboBox* list : form.findChildren<QComboBox*>())
        for (int item = 0; item < list->count(); ++item)
            QTest::addRow("%s item %d", qPrintable(list->objectName()), item) << list->objectName() << item;
}

// A chosen item shows whole in its field, beside the drop-down arrow.
void FormCalcLayoutTest::listItemsFitTheirList()
{
    QFETCH(QString, list);
    QFETCH(int, item);
    auto* field = window.Find<QComboBox>(list);
    QStyleOptionComboBox option;
    option.initFrom(field);
    option.editable = field->isEditable();
    option.frame = field->hasFrame();
    option.currentText = field->itemText(item);
    const QRect textArea = field->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, field);
    const int needed = field->fontMetrics().horizontalAdvance(field->itemText(item));
    QVERIFY2(needed <= textArea.width(),
             qPrintable(QStringLiteral("\"%1\" needs %2 pixels, has %3")
                            .arg(field->itemText(item)).arg(needed).arg(textArea.width())));
}

void FormCalcLayoutTest::sectionsStackWithoutGaps_data()
{
    AddStateRows();
}

// The sections and the button panel stack down the left column from where
// the first one starts, each as wide as the others, touching the one above;
// an open section is taller than it was closed. The column scrolls exactly
// when the stack is taller than it, never sideways; closing the sections
// again brings back the layout the window opened with.
void FormCalcLayoutTest::sectionsStackWithoutGaps()
{
    QFETCH(QStringList, openCounts);
    TScrollBox* column = window.form->ScrollBox1;
    QList<QWidget*> stack = ControlsIn(column->Content());
    std::sort(stack.begin(), stack.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    QList<QRect> closed;
    for (const QWidget* part : stack)
        closed << part->geometry();
    const bool scrolledClosed = column->verticalScrollBar()->isVisible();

    Open(window, openCounts);
    QCOMPARE(stack.first()->pos(), closed.first().topLeft());
    for (int i = 0; i < stack.size(); ++i) {
        const QRect place = stack[i]->geometry();
        const auto* section = qobject_cast<QGroupBox*>(stack[i]);
        const bool opened = section && openCounts.contains(CountIn(section));
        QVERIFY2(opened ? place.height() > closed[i].height() : place.height() == closed[i].height(),
                 qPrintable(stack[i]->objectName()));
        QCOMPARE(place.left(), closed.first().left());
        QCOMPARE(place.width(), stack.first()->width());
        QVERIFY(place.right() < column->Content()->width());
        if (i > 0)
            QVERIFY2(place.top() == stack[i - 1]->geometry().bottom() + 1,
                     qPrintable(stack[i]->objectName() + " does not touch " + stack[i - 1]->objectName()));
    }
    QVERIFY(column->Content()->height() > stack.last()->geometry().bottom());
    const bool taller = column->Content()->height() > column->viewport()->height();
    QTRY_COMPARE(column->verticalScrollBar()->isVisible(), taller);
    QVERIFY(!column->horizontalScrollBar()->isVisible());
    QCOMPARE(column->Content()->width(), column->viewport()->width());

    for (const QString& count : openCounts)
        FormCalcWindow::Paste(window.Find<TCSpinEdit>(count), QStringLiteral("0"));
    for (int i = 0; i < stack.size(); ++i)
        QCOMPARE(stack[i]->geometry(), closed[i]);
    QTRY_COMPARE(column->verticalScrollBar()->isVisible(), scrolledClosed);
}

void FormCalcLayoutTest::windowFitsALaptopScreen_data()
{
    AddStateRows();
}

// A 1366x768 screen less a 40-pixel panel, with the frame a desktop puts
// around the window: what the platform reports, but at least a 4-pixel
// border and a 30-pixel caption. Opening sections never makes the window
// grow: its left column scrolls instead.
void FormCalcLayoutTest::windowFitsALaptopScreen()
{
    QFETCH(QStringList, openCounts);
    const QSize available(1366, 768 - 40);
    const QSize designed = window.form->size();
    Open(window, openCounts);
    QCOMPARE(window.form->size(), designed);
    const QRect frame = window.form->frameGeometry();
    const QRect client = window.form->geometry();
    const QSize framed(designed.width() + std::max(frame.width() - client.width(), 2 * 4),
                       designed.height() + std::max(frame.height() - client.height(), 30 + 4));
    QVERIFY2(framed.width() <= available.width() && framed.height() <= available.height(),
             qPrintable(QStringLiteral("%1x%2 with its frame").arg(framed.width()).arg(framed.height())));
    const QSize least = window.form->minimumSizeHint();
    QVERIFY(least.width() <= designed.width() && least.height() <= designed.height());
}

// The left column keeps its width and its sections their places; the
// report pane takes all the room the window gains. A window shorter than
// the column scrolls the column without moving anything in it.
void FormCalcLayoutTest::resizingWidensOnlyThePane()
{
    TFormCalc* form = window.form;
    const QSize gain(172, 133);
    const QRect leftColumn = form->ScrollBox1->geometry();
    const QRect pane = form->RichEdit->geometry();
    QList<QRect> stack;
    for (const QWidget* part : ControlsIn(form->ScrollBox1->Content()))
        stack << part->geometry();

    form->resize(form->size() + gain);
    QTRY_COMPARE(form->RichEdit->size(), pane.size() + gain);
    QCOMPARE(form->RichEdit->pos(), pane.topLeft());
    QCOMPARE(form->ScrollBox1->geometry(), leftColumn.adjusted(0, 0, 0, gain.height()));
    QCOMPARE(form->ScrollBox2->geometry().right(), form->width() - 1);
    QList<QRect> wide;
    for (const QWidget* part : ControlsIn(form->ScrollBox1->Content()))
        wide << part->geometry();
    QCOMPARE(wide, stack);

    form->resize(form->width(), form->height() / 2);
    QTRY_VERIFY(form->ScrollBox1->verticalScrollBar()->isVisible());
    for (int i = 0; i < stack.size(); ++i)
        QCOMPARE(ControlsIn(form->ScrollBox1->Content())[i]->y(), stack[i].y());
}

int main(int argc, char** argv)
{
    CalcApplication application(argc, argv);
    FormCalcLayoutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FormCalcLayoutTest.moc"
