#pragma once

// Where a section of the main window has room for its rows, and which of
// its rows it shows: what "open" and "closed" mean on the screen.

#include "ui/TCSpinEdit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <algorithm>

namespace SectionRows {

// The controls placed in a container: its child widgets that are not
// windows of their own (a list's drop-down is one).
inline QList<QWidget*> ControlsIn(const QWidget* container)
{
    QList<QWidget*> controls;
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            controls << child;
    return controls;
}

// What the user fills in or ticks; labels and lines are only read.
inline bool IsInput(const QWidget* control)
{
    return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QComboBox*>(control)
        || qobject_cast<const QAbstractButton*>(control) || qobject_cast<const TCSpinEdit*>(control);
}

// The section's frame and caption as its style draws them.
inline QRect StyleRect(const QGroupBox* section, QStyle::SubControl part)
{
    QStyleOptionGroupBox option;
    option.initFrom(section);
    option.text = section->title();
    option.lineWidth = 1;
    option.textAlignment = section->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (section->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    return section->style()->subControlRect(QStyle::CC_GroupBox, &option, part, section);
}

// Inside the frame's lines and below the caption, in the section's own
// coordinates.
inline QRect RowArea(const QGroupBox* section)
{
    const int line = section->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, section);
    QRect area = StyleRect(section, QStyle::SC_GroupBoxFrame).adjusted(line, line, -line, -line);
    area.setTop(std::max(area.top(), StyleRect(section, QStyle::SC_GroupBoxLabel).bottom() + 1));
    return area;
}

inline QStringList NamesOf(const QList<QWidget*>& controls)
{
    QStringList names;
    for (const QWidget* control : controls)
        names << control->objectName();
    return names;
}

inline QStringList InputsOf(const QGroupBox* section)
{
    QList<QWidget*> inputs;
    for (QWidget* control : ControlsIn(section))
        if (IsInput(control))
            inputs << control;
    return NamesOf(inputs);
}

// The inputs lying wholly inside the row area: all of an open section's,
// only the count field of a closed one.
inline QStringList InputsShownIn(const QGroupBox* section)
{
    const QRect area = RowArea(section);
    QList<QWidget*> shown;
    for (QWidget* control : ControlsIn(section))
        if (IsInput(control) && area.contains(control->geometry()))
            shown << control;
    return NamesOf(shown);
}

} // namespace SectionRows
