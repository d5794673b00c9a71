#pragma once

#include "calc/PlanDrawing.h"

#include <QAbstractScrollArea>

// A drawing on the screen, painted shape by shape in its marks' styles.
// Zoom with Ctrl + the wheel, the "+" and "−" keys or ZoomIn/ZoomOut, fit it
// to the window with FitToWindow; pan by dragging, with the scroll bars or
// the arrow keys. The scale is in screen pixels per millimetre of the
// building; a new drawing is shown fitted.
class DrawingView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit DrawingView(QWidget* parent = nullptr);

    void SetDrawing(calc::Drawing drawing);
    const calc::Drawing& Shown() const { return drawing_; }

    double Scale() const { return scale_; }
    // Kept between MinScale and MaxScale, the point at the viewport's centre
    // staying where it is.
    void SetScale(double scale);

    // One zoom step is this factor.
    static constexpr double ZoomStep = 1.25;
    static constexpr double MinScale = 0.005;
    static constexpr double MaxScale = 20;

public slots:
    void ZoomIn();
    void ZoomOut();
    // The whole drawing in the viewport, as large as it fits.
    void FitToWindow();

signals:
    void ScaleChanged(double scale);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void UpdateScrollBars();
    // Where on the drawing (mm) the viewport's point is.
    QPointF DrawingPointAt(QPointF viewportPoint) const;

    calc::Drawing drawing_;
    double scale_ = 0.1;
    bool fitted_ = true;
    QPoint dragFrom_;
    bool dragging_ = false;
};
