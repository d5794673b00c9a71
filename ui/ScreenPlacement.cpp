#include "ScreenPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// The coordinate that moves the span [start, start + length) the least
// distance into [areaStart, areaStart + areaLength); a span longer than the
// area starts where the area starts.
int FitSpan(int start, int length, int areaStart, int areaLength)
{
    const int lastStart = areaStart + areaLength - length;
    return std::max(areaStart, std::min(start, lastStart));
}

} // namespace

void ScreenPlacement::FitWhenShown(QWidget* window)
{
    window->installEventFilter(new ScreenPlacement(window));
}

QRect ScreenPlacement::FitIntoArea(const QRect& frame, const QRect& available)
{
    return QRect(FitSpan(frame.x(), frame.width(), available.x(), available.width()),
                 FitSpan(frame.y(), frame.height(), available.y(), available.height()),
                 frame.width(), frame.height());
}

ScreenPlacement::ScreenPlacement(QWidget* window)
    : QObject(window)
{
}

bool ScreenPlacement::eventFilter(QObject* watched, QEvent* event)
{
    // The show event comes before the window is mapped, so the window
    // appears at its fitted place without a jump.
    if (event->type() == QEvent::Show && watched == parent()) {
        Fit(static_cast<QWidget*>(watched));
        watched->removeEventFilter(this);
        deleteLater();
    }
    return false;
}

void ScreenPlacement::Fit(QWidget* window) const
{
    const QRect frame = window->frameGeometry();
    // The screen the designed place lies on; off every screen, the primary.
    QScreen* screen = QGuiApplication::screenAt(frame.topLeft());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect fitted = FitIntoArea(frame, screen->availableGeometry());
    if (fitted.topLeft() != frame.topLeft())
        window->move(fitted.topLeft());
}
