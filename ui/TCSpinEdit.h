#pragma once

#include <cstdint>

#include <QString>
#include <QWidget>

class QKeyEvent;
class QLineEdit;
class QToolButton;

// A count field: a single-line edit with small up/down arrow buttons inside
// its right edge. The text is free (no keystroke filter); it is read as an
// integer only when the value is asked for, and an unreadable text turns
// into "0" at that moment. Writing, stepping and leaving the field keep the
// value in range.
class TCSpinEdit : public QWidget
{
    Q_OBJECT

public:
    explicit TCSpinEdit(QWidget* parent = nullptr);

    void SetMinValue(int value);
    void SetMaxValue(int value);
    void SetIncrement(int value);

    // Reads the whole text as a signed 32-bit integer (decimal, or hex with
    // "$", "x" or "0x"); an unreadable text is replaced by the minimum, "0",
    // emitting Change() before this returns, and reads as the minimum.
    // The range is not applied: "12345" reads 12345.
    int Value();
    // Writes the value, clamped to the range, as plain decimal.
    void SetValue(int value);

    QString text() const;
    // Emits Change() only when the text really changes.
    void setText(const QString& text);

    void StepUp();
    void StepDown();
    // Brings a value outside the range into it, as leaving the field does.
    void ClampToRange();

    QLineEdit* Editor() const;

signals:
    void Change();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Step(int direction);
    bool StepFromKey(const QKeyEvent* event);
    void SelectAllOnEntering(Qt::FocusReason reason);
    std::int64_t Clamped(std::int64_t value) const;
    void LayOutButtons();

    QLineEdit* editor_;
    QToolButton* upButton_;
    QToolButton* downButton_;
    int minValue_ = 0;
    int maxValue_ = 9999;
    int increment_ = 1;
};
