/*
 * Lays out a dialog as one column of setting controls, a read-only answer and a row of buttons.
 * The answer's text is asked for anew when it is shown, copied or printed, so nothing here keeps a
 * second copy of it. Build must run before ShowAnswer or AddButton, because it creates the view
 * and the button row they use.
 */
#include "AnswerDialog.h"

#include "ExceptionDisplay.h"

#include "services/ReportPrinting.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

AnswerDialog::AnswerDialog(const QString& title, const QString& jobName, QWidget* parent)
    : QDialog(parent), jobName_(jobName)
{
    setWindowTitle(title);
    // Installs itself as the dialog's layout; Column() casts layout() back to this type unchecked.
    new QVBoxLayout(this);
}

void AnswerDialog::Build(const QString& viewName, QSize minimumSize)
{
    CreateSettingControls();
    answerView_ = new QPlainTextEdit(this);
    answerView_->setObjectName(viewName);
    answerView_->setReadOnly(true);
    answerView_->setMinimumSize(minimumSize);
    Column()->addWidget(answerView_);
    buttonRow_ = new QHBoxLayout;
    Column()->addLayout(buttonRow_);
    AddButton("Copy", QStringLiteral("Копировать"), [this] { QGuiApplication::clipboard()->setText(AnswerText()); });
    CreateOwnButtons();
    AddButton("Print", QStringLiteral("Печать"), [this] { Print(); });
    AddButton("Close", QStringLiteral("Закрыть"), [this] { close(); });
    // Comes last, when the controls, view and buttons exist.
    Recalculate();
}

void AnswerDialog::AddButton(const char* name, const QString& text, const std::function<void()>& action)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(QString::fromLatin1(name));
    // Enter in a setting's box must not press a button.
    button->setAutoDefault(false);
    buttonRow_->addWidget(button);
    // The action is captured by value, since the caller's function object may be gone by the time
    // of the click.
    connect(button, &QPushButton::clicked, this, [action] { ExceptionDisplay::Guard(action); });
}

void AnswerDialog::ShowAnswer()
{
    answerView_->setPlainText(AnswerText());
}

QVBoxLayout* AnswerDialog::Column() const
{
    return static_cast<QVBoxLayout*>(layout());
}

void AnswerDialog::Print()
{
    QTextDocument document;
    document.setPlainText(AnswerText());
    services::Printing().PrintDocument(document, jobName_);
}
