#include "DrawingView.h"

#include "DrawingPainting.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// A blank edge around the drawing, in screen pixels.
constexpr int Margin = 8;

} // namespace

DrawingView::DrawingView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("DrawingView"));
    setAccessibleName(QStringLiteral("Чертеж"));
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    viewport()->setCursor(Qt::OpenHandCursor);
}

void DrawingView::SetDrawing(calc::Drawing drawing)
{
    drawing_ = std::move(drawing);
    setAccessibleDescription(QString::fromStdString(drawing_.title));
    FitToWindow();
}

void DrawingView::SetScale(double scale)
{
    const QPointF centre = DrawingPointAt(QPointF(viewport()->width() / 2.0, viewport()->height() / 2.0));
    scale_ = std::clamp(scale, MinScale, MaxScale);
    fitted_ = false;
    UpdateScrollBars();
    horizontalScrollBar()->setValue(static_cast<int>(std::lround(centre.x() * scale_ + Margin - viewport()->width() / 2.0)));
    verticalScrollBar()->setValue(static_cast<int>(std::lround(centre.y() * scale_ + Margin - viewport()->height() / 2.0)));
    viewport()->update();
    emit ScaleChanged(scale_);
}

void DrawingView::ZoomIn() { SetScale(scale_ * ZoomStep); }

void DrawingView::ZoomOut() { SetScale(scale_ / ZoomStep); }

void DrawingView::FitToWindow()
{
    const double room = std::max(1, viewport()->width() - 2 * Margin);
    const double roomHeight = std::max(1, viewport()->height() - 2 * Margin);
    double scale = scale_;
    if (drawing_.width > 0 && drawing_.height > 0)
        scale = std::min(room / drawing_.width, roomHeight / drawing_.height);
    SetScale(scale);
    fitted_ = true;
}

QPointF DrawingView::DrawingPointAt(QPointF viewportPoint) const
{
    return {(viewportPoint.x() + horizontalScrollBar()->value() - Margin) / scale_,
            (viewportPoint.y() + verticalScrollBar()->value() - Margin) / scale_};
}

void DrawingView::UpdateScrollBars()
{
    const auto extent = [this](double millimetres, int room, QScrollBar* bar) {
        const int whole = static_cast<int>(std::ceil(millimetres * scale_)) + 2 * Margin;
        bar->setRange(0, std::max(0, whole - room));
        bar->setPageStep(room);
        bar->setSingleStep(std::max(1, room / 20));
    };
    extent(drawing_.width, viewport()->width(), horizontalScrollBar());
    extent(drawing_.height, viewport()->height(), verticalScrollBar());
}

void DrawingView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.translate(Margin - horizontalScrollBar()->value(), Margin - verticalScrollBar()->value());
    painter.scale(scale_, scale_);
    PaintDrawing(painter, drawing_);
}

void DrawingView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A fitted drawing stays fitted as the window's size changes.
    if (fitted_)
        FitToWindow();
    else
        UpdateScrollBars();
}

void DrawingView::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    if (event->angleDelta().y() > 0)
        ZoomIn();
    else if (event->angleDelta().y() < 0)
        ZoomOut();
    event->accept();
}

void DrawingView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        ZoomIn();
        return;
    case Qt::Key_Minus:
    case 0x2212:  // the minus sign, as the button shows it
        ZoomOut();
        return;
    default:
        // The arrow keys and the page keys move the scroll bars.
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void DrawingView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    dragging_ = true;
    dragFrom_ = event->position().toPoint();
    viewport()->setCursor(Qt::ClosedHandCursor);
}

void DrawingView::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_)
        return;
    const QPoint at = event->position().toPoint();
    const QPoint moved = at - dragFrom_;
    dragFrom_ = at;
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - moved.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() - moved.y());
}

void DrawingView::mouseReleaseEvent(QMouseEvent*)
{
    dragging_ = false;
    viewport()->setCursor(Qt::OpenHandCursor);
}
