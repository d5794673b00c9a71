#include "AccessibleNames.h"

#include "TCSpinEdit.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace AccessibleNames {

namespace {

// An input, the control captioning it at the left of its row (a label or a
// check box) and the unit label at its right, by control name.
struct Row {
    const char* input;
    const char* caption;
    const char* unit;
};

const Row Rows[] = {
    {"Edit_b", "Label2", "Label1"},
    {"Edit_a", "Label3", "Label5"},
    {"Edit_h", "Label4", "Label7"},
    {"Edit_S", "CheckBox_S", "Label46"},
    {"ComboBox_Brick", "Label34", nullptr},
    {"Edit_BrickLong", "Label31", "Label29"},
    {"Edit_BrickWidth", "Label28", "Label30"},
    {"Edit_BrickHeight", "Label33", "Label32"},
    {"Edit_BrickWeight", "Label6", "Label37"},
    {"Edit_BrickPrice", "Label38", "Label39"},
    {"ComboBox_WallThickness", "Label35", "Label41"},
    {"ComboBox_SolutionThickness", "Label36", "Label40"},
    {"ComboBox_Masonrymesh", "Label44", nullptr},
    {"CSpinEdit_FrontCount", "Label13", "Label12"},
    {"Edit_FrontWidth", "Label11", "Label9"},
    {"Edit_FrontLong", "Label8", "Label10"},
    {"Edit_FrontS", "CheckBox_FrontS", "Label45"},
    {"CSpinEdit_WindowCount", "Label19", "Label18"},
    {"ComboBox_Window", "Label26", nullptr},
    {"Edit_WindowWidth", "Label14", "Label16"},
    {"Edit_WindowHeight", "Label17", "Label15"},
    {"Edit_WindowS", "CheckBox_WindowS", "Label42"},
    {"CSpinEdit_DoorCount", "Label25", "Label24"},
    {"ComboBox_Door", "Label27", nullptr},
    {"Edit_DoorWidth", "Label20", "Label22"},
    {"Edit_DoorHeight", "Label23", "Label21"},
    {"Edit_DoorS", "CheckBox_DoorS", "Label43"},
};

// The pane has no caption on the window.
constexpr const char* ResultPaneName = "Результат расчета";
constexpr const char* StepUpName = "Увеличить";
constexpr const char* StepDownName = "Уменьшить";

QString CaptionText(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    return {};
}

QString SectionTitle(const QWidget* input)
{
    const auto* section = qobject_cast<const QGroupBox*>(input->parentWidget());
    return section ? section->title() : QString();
}

// A count field is an edit with two arrow buttons: the edit carries the
// field's name, the buttons say what they do to it.
void NameCountParts(TCSpinEdit* count, const QString& name)
{
    count->Editor()->setAccessibleName(name);
    for (QToolButton* button : count->findChildren<QToolButton*>()) {
        const char* step = button->arrowType() == Qt::UpArrow ? StepUpName : StepDownName;
        button->setAccessibleName(QString::fromUtf8(step));
        button->setAccessibleDescription(name);
    }
}

void NameRow(QWidget* window, const Row& row)
{
    auto* input = window->findChild<QWidget*>(QString::fromLatin1(row.input));
    auto* caption = window->findChild<QWidget*>(QString::fromLatin1(row.caption));
    if (!input || !caption)
        return;
    QString name = CaptionText(caption);
    if (row.unit) {
        if (const auto* unit = window->findChild<QWidget*>(QString::fromLatin1(row.unit)))
            name += QStringLiteral(", ") + CaptionText(unit);
    }
    input->setAccessibleName(name);
    input->setAccessibleDescription(SectionTitle(input));
    auto* count = qobject_cast<TCSpinEdit*>(input);
    if (count)
        NameCountParts(count, name);
    // Some platforms' screen readers speak a list by its value and find its
    // caption through the label relation, which a label's buddy gives.
    if (auto* label = qobject_cast<QLabel*>(caption))
        label->setBuddy(count ? count->Editor() : input);
}

} // namespace

void NameInputs(QWidget* window)
{
    for (const Row& row : Rows)
        NameRow(window, row);
    if (auto* pane = window->findChild<QWidget*>(QStringLiteral("RichEdit")))
        pane->setAccessibleName(QString::fromUtf8(ResultPaneName));
}

} // namespace AccessibleNames
