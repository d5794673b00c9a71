#include "TCSpinEdit.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

#include "calc/CountText.h"

#include <cstdint>
#include <optional>

namespace {

constexpr int ButtonWidth = 15;

// Focus that comes back after a context menu, or with the window itself,
// neither enters nor leaves the field as far as the user is concerned.
bool MovesBetweenControls(Qt::FocusReason reason)
{
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

} // namespace

TCSpinEdit::TCSpinEdit(QWidget* parent)
    : QWidget(parent)
    , editor_(new QLineEdit(QStringLiteral("0"), this))
    , upButton_(new QToolButton(this))
    , downButton_(new QToolButton(this))
{
    editor_->installEventFilter(this);
    // Taking focus like the text lets a mouse press on an arrow button, which
    // takes none itself, pass the focus on to the text, as a click would.
    setFocusProxy(editor_);
    setFocusPolicy(editor_->focusPolicy());
    connect(editor_, &QLineEdit::textChanged, this, &TCSpinEdit::Change);

    upButton_->setArrowType(Qt::UpArrow);
    downButton_->setArrowType(Qt::DownArrow);
    for (QToolButton* button : {upButton_, downButton_}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
        button->setCursor(Qt::ArrowCursor);
    }
    // "pressed" comes on the press and again on every repeat while held.
    connect(upButton_, &QToolButton::pressed, this, &TCSpinEdit::StepUp);
    connect(downButton_, &QToolButton::pressed, this, &TCSpinEdit::StepDown);
    LayOutButtons();
}

void TCSpinEdit::SetMinValue(int value)
{
    minValue_ = value;
}

void TCSpinEdit::SetMaxValue(int value)
{
    maxValue_ = value;
}

void TCSpinEdit::SetIncrement(int value)
{
    increment_ = value;
}

int TCSpinEdit::Value()
{
    if (const std::optional<std::int32_t> value = calc::ReadCountText(text().toUtf8().toStdString()))
        return *value;
    // Writing the text runs the change handlers before this returns; they may
    // read the value again, which finds the minimum and stops there.
    setText(QString::number(minValue_));
    return minValue_;
}

void TCSpinEdit::SetValue(int value)
{
    setText(QString::number(Clamped(value)));
}

QString TCSpinEdit::text() const
{
    return editor_->text();
}

void TCSpinEdit::setText(const QString& text)
{
    // Rewriting the same text would still move the cursor and drop the
    // selection, so it is left alone.
    if (text != editor_->text())
        editor_->setText(text);
}

void TCSpinEdit::StepUp()
{
    Step(+1);
}

void TCSpinEdit::StepDown()
{
    Step(-1);
}

QLineEdit* TCSpinEdit::Editor() const
{
    return editor_;
}

void TCSpinEdit::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayOutButtons();
}

bool TCSpinEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != editor_)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        return StepFromKey(static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
        SelectAllOnEntering(static_cast<QFocusEvent*>(event)->reason());
        break;
    case QEvent::FocusOut:
        if (MovesBetweenControls(static_cast<QFocusEvent*>(event)->reason()))
            ClampToRange();
        break;
    default:
        break;
    }
    return false;
}

void TCSpinEdit::Step(int direction)
{
    // Widened so that stepping past the 32-bit limits cannot overflow.
    const std::int64_t stepped = std::int64_t{Value()} + std::int64_t{direction} * increment_;
    SetValue(static_cast<int>(Clamped(stepped)));
}

bool TCSpinEdit::StepFromKey(const QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up)
        StepUp();
    else if (event->key() == Qt::Key_Down)
        StepDown();
    else
        return false;
    return true;
}

void TCSpinEdit::SelectAllOnEntering(Qt::FocusReason reason)
{
    if (reason != Qt::MouseFocusReason && MovesBetweenControls(reason))
        editor_->selectAll();
}

void TCSpinEdit::ClampToRange()
{
    const int value = Value();
    if (value != Clamped(value))
        SetValue(value);
}

std::int64_t TCSpinEdit::Clamped(std::int64_t value) const
{
    // Written out rather than std::clamp, which has no answer when the
    // minimum is set above the maximum.
    if (value > maxValue_)
        value = maxValue_;
    if (value < minValue_)
        value = minValue_;
    return value;
}

void TCSpinEdit::LayOutButtons()
{
    editor_->setGeometry(rect());
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, editor_);
    const int innerHeight = height() - 2 * frame;
    const int upHeight = innerHeight / 2;
    const int left = width() - frame - ButtonWidth;
    upButton_->setGeometry(left, frame, ButtonWidth, upHeight);
    downButton_->setGeometry(left, frame + upHeight, ButtonWidth, innerHeight - upHeight);
    upButton_->raise();
    downButton_->raise();
    editor_->setTextMargins(0, 0, ButtonWidth, 0);
}
