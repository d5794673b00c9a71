#pragma once

#include <QProxyStyle>

#include <memory>

// The toolkit's own look, with two of the application's behaviours: the
// delay before a hint shows, and drop-down lists that open below the field
// with a limited number of visible items (instead of lists that open over
// the field showing every item). Sections are framed with their caption in
// the top edge of the frame, so that the rows placed just below the caption
// lie inside the frame.
class ApplicationStyle : public QProxyStyle
{
    Q_OBJECT

public:
    ApplicationStyle();

    void SetHintPause(int milliseconds);

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget = nullptr) const override;

private:
    int hintPause_;
    // Draws the section frames; none when the toolkit lacks that look.
    std::unique_ptr<QStyle> sectionStyle_;
};
