/*
 * Lays out a scrolling column: the setup calls only record padding and children, and Realign(),
 * which also runs on every resize, turns them into geometry. The stacked heights are totalled
 * first, because that total decides both the content's height and whether its width must leave
 * room for the scroll bar.
 */
#include "TScrollBox.h"

#include <QScrollBar>

#include <algorithm>

TScrollBox::TScrollBox(QWidget* parent)
    : QScrollArea(parent)
    , content_(new QWidget)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The content is sized here, by Realign(), not by the scroll area.
    setWidgetResizable(false);
    // The scroll area takes ownership of the content widget here.
    setWidget(content_);
}

QWidget* TScrollBox::Content() const
{
    return content_;
}

void TScrollBox::SetPadding(const QMargins& padding)
{
    padding_ = padding;
}

void TScrollBox::AlignTop(QWidget* child)
{
    stacked_.append(child);
}

void TScrollBox::AlignClient(QWidget* child)
{
    client_ = child;
}

void TScrollBox::Realign()
{
    const int stackedHeight = StackedHeight();
    const int contentHeight = std::max(stackedHeight, height() - 2 * frameWidth());
    const int contentWidth = ContentWidth(stackedHeight);
    content_->resize(contentWidth, contentHeight);

    const int childWidth = contentWidth - padding_.left() - padding_.right();
    int top = padding_.top();
    for (QWidget* child : std::as_const(stacked_)) {
        // A destroyed child leaves a null QPointer, which StackedHeight() skips too, so both
        // passes agree.
        if (!child)
            continue;
        child->setGeometry(padding_.left(), top, childWidth, child->height());
        top += child->height();
    }
    // With 400 pixels inside the frame, padding of 10 and children of 100 and 150, top ends at 260
    // and this child gets 400 - 10 - 260 = 130.
    if (client_)
        client_->setGeometry(padding_.left(), top, childWidth,
                             std::max(0, contentHeight - padding_.bottom() - top));
}

void TScrollBox::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    Realign();
}

int TScrollBox::StackedHeight() const
{
    int height = padding_.top() + padding_.bottom();
    for (const QWidget* child : stacked_)
        if (child)
            height += child->height();
    return height;
}

int TScrollBox::ContentWidth(int contentHeight) const
{
    // Uses the outer size, since the viewport's width depends on whether the bar is currently
    // shown.
    const int viewportHeight = height() - 2 * frameWidth();
    const bool scrolls = contentHeight > viewportHeight
                         && verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    const int barWidth = scrolls ? verticalScrollBar()->sizeHint().width() : 0;
    return width() - 2 * frameWidth() - barWidth;
}
