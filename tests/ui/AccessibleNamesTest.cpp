// The main window as a screen reader sees it: walked through Qt's
// accessibility interface, every input must have a name, and the names are
// the captions (and units) the window shows beside the inputs.

#include "ui/TCSpinEdit.h"
#include "ui/TFormCalc.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>

#include <functional>

class AccessibleNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void noInputIsNameless();
    void namesComeFromCaptionsAndUnits_data();
    void namesComeFromCaptionsAndUnits();
    void listsOfTheSameCaptionAreToldApartBySection();

private:
    QAccessibleInterface* InterfaceOf(const QString& name) const;

    TFormCalc* form = nullptr;
};

namespace {

// Roles a user types into, chooses from or presses.
bool IsInput(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::CheckBox:
    case QAccessible::SpinBox:
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

// The object's class and the name of the nearest named control it is part of.
QString Describe(const QObject* object)
{
    const QObject* named = object;
    while (named && named->objectName().isEmpty())
        named = named->parent();
    return QString::fromLatin1(object->metaObject()->className()) + QStringLiteral(" in ")
        + (named ? named->objectName() : QStringLiteral("?"));
}

void Walk(QAccessibleInterface* node, const std::function<void(QAccessibleInterface*)>& visit)
{
    visit(node);
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* child = node->child(i))
            Walk(child, visit);
    }
}

} // namespace

void AccessibleNamesTest::init()
{
    form = new TFormCalc();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
}

void AccessibleNamesTest::cleanup()
{
    delete form;
    form = nullptr;
}

QAccessibleInterface* AccessibleNamesTest::InterfaceOf(const QString& name) const
{
    auto* widget = form->findChild<QWidget*>(name);
    if (auto* count = qobject_cast<TCSpinEdit*>(widget))
        widget = count->Editor();
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

void AccessibleNamesTest::noInputIsNameless()
{
    QStringList nameless;
    int inputs = 0;
    Walk(QAccessible::queryAccessibleInterface(form), [&](QAccessibleInterface* node) {
        if (!IsInput(node->role()))
            return;
        ++inputs;
        // A list's spoken name may be its value; its caption must then come
        // from the label relation.
        const bool unlabelledList = node->role() == QAccessible::ComboBox
            && node->relations(QAccessible::Label).isEmpty()
            && qobject_cast<QWidget*>(node->object())->accessibleName().isEmpty();
        if (node->text(QAccessible::Name).trimmed().isEmpty() || unlabelledList)
            nameless << Describe(node->object());
    });
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(QStringLiteral(", "))));
    // 17 edits, 6 lists, 4 check boxes, 3 count fields with 2 arrows each,
    // 2 buttons and the pane: the walk must have reached the sections.
    QVERIFY2(inputs >= 39, qPrintable(QString::number(inputs)));
}

void AccessibleNamesTest::namesComeFromCaptionsAndUnits_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    QTest::newRow("edit with a unit") << "Edit_b" << "Длина строения, м";
    QTest::newRow("total area captioned by its check box") << "Edit_S" << "Ввести общую площадь, м2";
    QTest::newRow("block field in millimetres") << "Edit_BrickHeight" << "Высота, мм";
    QTest::newRow("price in roubles") << "Edit_BrickPrice" << "Цена, р";
    QTest::newRow("list with a unit") << "ComboBox_WallThickness" << "Толщина стен, бл.";
    QTest::newRow("list without a unit") << "ComboBox_Masonrymesh" << "Кладочная сетка";
    QTest::newRow("count field") << "CSpinEdit_WindowCount" << "Количество окон, шт";
    QTest::newRow("door height") << "Edit_DoorHeight" << "Высота двери, м";
    QTest::newRow("gable area") << "Edit_FrontS" << "Ввести общую площадь, м2";
    QTest::newRow("check box") << "CheckBox_DoorS" << "Ввести общую площадь";
    QTest::newRow("button") << "ButtonCalc" << "Расчитать";
    QTest::newRow("print button") << "ButtonPrint" << "Печать";
    QTest::newRow("result pane") << "RichEdit" << "Результат расчета";
}

void AccessibleNamesTest::namesComeFromCaptionsAndUnits()
{
    QFETCH(QString, control);
    QFETCH(QString, name);

    QAccessibleInterface* node = InterfaceOf(control);
    QVERIFY(node);
    if (node->role() != QAccessible::ComboBox) {
        QCOMPARE(node->text(QAccessible::Name), name);
        return;
    }
    QCOMPARE(qobject_cast<QWidget*>(node->object())->accessibleName(), name);
    // Where a list is spoken by its value, its caption label is related to it.
    if (node->text(QAccessible::Name) != name) {
        const auto labels = node->relations(QAccessible::Label);
        QVERIFY(!labels.isEmpty());
        QVERIFY2(name.startsWith(labels.first().first->text(QAccessible::Name)),
                 qPrintable(labels.first().first->text(QAccessible::Name)));
    }
}

void AccessibleNamesTest::listsOfTheSameCaptionAreToldApartBySection()
{
    // Three lists are captioned "Размеры"; their section tells them apart.
    QCOMPARE(InterfaceOf(QStringLiteral("ComboBox_Brick"))->text(QAccessible::Description),
             QStringLiteral("Блок"));
    QCOMPARE(InterfaceOf(QStringLiteral("ComboBox_Window"))->text(QAccessible::Description),
             QStringLiteral("Оконные проемы"));
    QCOMPARE(InterfaceOf(QStringLiteral("ComboBox_Door"))->text(QAccessible::Description),
             QStringLiteral("Дверные проемы"));
}

QTEST_MAIN(AccessibleNamesTest)
#include "AccessibleNamesTest.moc"
