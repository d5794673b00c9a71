#pragma once

#include <QList>
#include <QMargins>
#include <QPointer>
#include <QScrollArea>

// A container that scrolls its content vertically. Its children either stack
// downwards from the top, each as wide as the content inside the padding and
// as high as it is itself, or fill what the stacked children leave. The
// children keep their places until Realign() runs, so a handler that changes
// several heights lays the column out once, when it says so.
class TScrollBox : public QScrollArea
{
    Q_OBJECT

public:
    explicit TScrollBox(QWidget* parent = nullptr);

    // The widget to create children in.
    QWidget* Content() const;

    void SetPadding(const QMargins& padding);
    // Stacks the child below those aligned before it.
    void AlignTop(QWidget* child);
    // Lets the child fill the content below the stacked children.
    void AlignClient(QWidget* child);

    // Places every aligned child anew and sizes the content to them; the
    // vertical scroll bar shows exactly when the content is taller than the
    // box.
    void Realign();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int StackedHeight() const;
    int ContentWidth(int contentHeight) const;

    QWidget* content_;
    QMargins padding_;
    QList<QPointer<QWidget>> stacked_;
    QPointer<QWidget> client_;
};
