#pragma once

#include <QObject>
#include <QRect>
#include <QTimer>

class QWidget;

// Where the main window opens. It keeps its designed place wherever the
// whole window fits the available area of the screen there (the screen less
// its panels); where it does not, it is moved just enough to lie inside,
// never centred. A window larger than the area keeps its top-left corner,
// with the caption and the inputs, inside it. The place is worked out again
// at every start: nothing is remembered.
class ScreenPlacement : public QObject
{
    Q_OBJECT

public:
    // Fits `window` into its screen when it is first shown, and once more
    // when a window manager has put its frame around it.
    static void FitWhenShown(QWidget* window);

    // The frame moved the least distance that puts it inside `available`.
    static QRect FitIntoArea(const QRect& frame, const QRect& available);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ScreenPlacement(QWidget* window);
    QWidget* Window() const;
    void FitBeforeMapping();
    void FitOnceFramed();

    QTimer frameWatch_;
    int framesWatched_ = 0;
};
