#include "ScreenPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// A window manager puts its frame around the window only after the window is
// mapped, and tells its size a little later; it is looked for this often, for
// this long. Later moves are the user's.
constexpr int FrameWatchMilliseconds = 100;
constexpr int FrameWatchTimes = 30;

// The coordinate that moves the span [start, start + length) the least
// distance into [areaStart, areaStart + areaLength); a span longer than the
// area starts where the area starts.
int FitSpan(int start, int length, int areaStart, int areaLength)
{
    const int lastStart = areaStart + areaLength - length;
    return std::max(areaStart, std::min(start, lastStart));
}

// The available area of the screen the frame's top-left corner lies on; off
// every screen, that of the primary screen.
QRect AvailableAreaAt(const QPoint& point)
{
    QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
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
    frameWatch_.setInterval(FrameWatchMilliseconds);
    connect(&frameWatch_, &QTimer::timeout, this, &ScreenPlacement::FitOnceFramed);
}

QWidget* ScreenPlacement::Window() const
{
    return static_cast<QWidget*>(parent());
}

bool ScreenPlacement::eventFilter(QObject* watched, QEvent* event)
{
    // The show event comes before the window is mapped, so the window
    // appears at its fitted place without a jump.
    if (watched == parent() && event->type() == QEvent::Show && !frameWatch_.isActive()) {
        FitBeforeMapping();
        framesWatched_ = 0;
        frameWatch_.start();
    }
    return false;
}

void ScreenPlacement::FitBeforeMapping()
{
    const QRect frame = Window()->frameGeometry();
    const QRect available = AvailableAreaAt(frame.topLeft());
    if (available.isEmpty())
        return;
    const QRect fitted = FitIntoArea(frame, available);
    if (fitted.topLeft() != frame.topLeft())
        Window()->move(fitted.topLeft());
}

void ScreenPlacement::FitOnceFramed()
{
    QWindow* handle = Window()->windowHandle();
    if (++framesWatched_ > FrameWatchTimes || !handle) {
        frameWatch_.stop();
        return;
    }
    if (handle->frameMargins().isNull())
        return;
    frameWatch_.stop();
    const QRect frame = handle->frameGeometry();
    const QRect available = AvailableAreaAt(frame.topLeft());
    if (available.isEmpty())
        return;
    const QRect fitted = FitIntoArea(frame, available);
    if (fitted.topLeft() != frame.topLeft())
        handle->setFramePosition(fitted.topLeft());
}
