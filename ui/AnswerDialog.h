#pragma once

#include <QDialog>
#include <QSize>
#include <QString>

#include <functional>

class QHBoxLayout;
class QPlainTextEdit;
class QVBoxLayout;

// A dialog that forms an answer from one finished report and settings of
// its own: the settings' controls at the top, the answer below them, read
// only and formed again whenever a setting changes, and a row of buttons:
// "Копировать" (the answer as shown), the dialog's own, "Печать" (printed
// as the job named by the dialog) and "Закрыть". The buttons are named
// "Copy", "Print" and "Close".
// A subclass creates its controls and forms its answer in the overrides,
// and calls Build() at the end of its constructor, when they can be called.
class AnswerDialog : public QDialog
{
    Q_OBJECT

public:
    // The answer as shown: its lines, or the one line of its refusal.
    virtual QString AnswerText() const = 0;

protected:
    AnswerDialog(const QString& title, const QString& jobName, QWidget* parent);

    // Creates the controls, the answer named viewName of at least
    // minimumSize, and the buttons; then forms the answer.
    void Build(const QString& viewName, QSize minimumSize);
    // Adds a button to the row; action runs guarded by ExceptionDisplay.
    void AddButton(const char* name, const QString& text, const std::function<void()>& action);
    // Shows AnswerText() in the answer's view.
    void ShowAnswer();
    QVBoxLayout* Column() const;

    virtual void CreateSettingControls() = 0;
    // The buttons between "Копировать" and "Печать"; none by default.
    virtual void CreateOwnButtons() {}
    // Reads the settings shown, forms the answer and shows it.
    virtual void Recalculate() = 0;

private:
    void Print();

    QString jobName_;
    QPlainTextEdit* answerView_ = nullptr;
    QHBoxLayout* buttonRow_ = nullptr;
};
