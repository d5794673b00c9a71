/*
 * Answers two style hints itself, draws and measures group boxes through a second style, and
 * leaves the rest to the proxy's base style. Drawing and sub-control geometry test the same
 * condition, so a section's frame and the rectangles of its parts come from one style.
 */
#include "ApplicationStyle.h"

#include <QStyleFactory>

// The base class is asked by name, so the pause starts as the toolkit's own value until
// SetHintPause() replaces it; an unqualified call would read hintPause_ before it is set.
ApplicationStyle::ApplicationStyle()
    : hintPause_(QProxyStyle::styleHint(SH_ToolTip_WakeUpDelay))
    , sectionStyle_(QStyleFactory::create(QStringLiteral("Windows")))
{
}

void ApplicationStyle::SetHintPause(int milliseconds)
{
    hintPause_ = milliseconds;
}

int ApplicationStyle::styleHint(StyleHint hint, const QStyleOption* option,
                                const QWidget* widget, QStyleHintReturn* returnData) const
{
    switch (hint) {
    case SH_ToolTip_WakeUpDelay:
        return hintPause_;
    case SH_ComboBox_Popup:
        // A list that opens over the field ignores the visible-item limit.
        return 0;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

void ApplicationStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                          QPainter* painter, const QWidget* widget) const
{
    if (control == CC_GroupBox && sectionStyle_)
        sectionStyle_->drawComplexControl(control, option, painter, widget);
    else
        QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QRect ApplicationStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                       SubControl subControl, const QWidget* widget) const
{
    if (control == CC_GroupBox && sectionStyle_)
        return sectionStyle_->subControlRect(control, option, subControl, widget);
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}
