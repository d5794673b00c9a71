#include "PrinterDcTextEngine.h"

#include <cmath>
#include <string>

#include <QPainter>
#include <QTransform>

namespace services {

namespace {

// The item's font at its height on the page. A positive height asks for a
// font whose character cell (ascent and descent) is that tall, which is the
// cell the layout measured the item in, scaled to the page.
HFONT CreatePageFont(const QTextItem& textItem, qreal verticalScale)
{
    const QFont font = textItem.font();
    LOGFONTW logFont{};
    logFont.lfHeight = LONG(std::lround((textItem.ascent() + textItem.descent()) * verticalScale));
    logFont.lfWeight = font.weight();
    logFont.lfItalic = font.italic();
    logFont.lfCharSet = DEFAULT_CHARSET;
    logFont.lfOutPrecision = OUT_TT_PRECIS;
    logFont.lfQuality = DEFAULT_QUALITY;
    const std::wstring family = font.family().toStdWString();
    family.copy(logFont.lfFaceName, LF_FACESIZE - 1);
    return CreateFontIndirectW(&logFont);
}

}  // namespace

// Everything is declared as the engine's own, so that the painter hands over
// text as text at any transform instead of turning it into outlines.
PrinterDcTextEngine::PrinterDcTextEngine(HDC dc) : QPaintEngine(AllFeatures), dc_(dc) {}

void PrinterDcTextEngine::drawTextItem(const QPointF& position, const QTextItem& textItem)
{
    const QTransform transform = painter()->combinedTransform();
    const QPointF onPage = transform.map(position);
    const HFONT font = CreatePageFont(textItem, transform.m22());
    const HGDIOBJ previousFont = SelectObject(dc_, font);
    const QColor color = painter()->pen().color();
    SetTextColor(dc_, RGB(color.red(), color.green(), color.blue()));
    SetBkMode(dc_, TRANSPARENT);
    SetTextAlign(dc_, TA_BASELINE | TA_LEFT | TA_NOUPDATECP);
    const std::wstring text = textItem.text().toStdWString();
    ExtTextOutW(dc_, int(std::lround(onPage.x())), int(std::lround(onPage.y())), 0, nullptr,
                text.data(), UINT(text.size()), nullptr);
    SelectObject(dc_, previousFont);
    DeleteObject(font);
}

}  // namespace services
