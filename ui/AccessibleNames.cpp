#include "AccessibleNames.h"

#include "TCSpinEdit.h"

#include "calc/FormDescription.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace AccessibleNames {

namespace {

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

// An input is named by the control captioning it at the left of its row (a
// label, or the check box of a total-area row) and the unit at its right.
void NameRow(QWidget* window, const calc::FormRow& row)
{
    if (row.kind == calc::FormFieldKind::Separator)
        return;
    auto* input = window->findChild<QWidget*>(QString::fromLatin1(row.field));
    auto* caption = window->findChild<QWidget*>(QString::fromLatin1(row.caption.name));
    if (!input || !caption)
        return;
    QString name = CaptionText(caption);
    if (row.unit.name) {
        if (const auto* unit = window->findChild<QWidget*>(QString::fromLatin1(row.unit.name)))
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
    for (const calc::FormRow& row : calc::FormRows)
        NameRow(window, row);
    if (auto* pane = window->findChild<QWidget*>(QStringLiteral("RichEdit")))
        pane->setAccessibleName(QString::fromUtf8(ResultPaneName));
}

} // namespace AccessibleNames
