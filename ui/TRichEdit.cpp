#include "TRichEdit.h"

#include <QKeyEvent>
#include <QTextCursor>

TRichEdit::TRichEdit(QWidget* parent)
    : QTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Tab leaves the pane for the next control instead of being typed.
    setTabChangesFocus(true);
}

void TRichEdit::Clear()
{
    clear();
    holdsLines_ = false;
}

void TRichEdit::AppendLine(const QString& line)
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    // An empty document already has one paragraph for the first line; a
    // blank first line must not be mistaken for "no line yet".
    if (holdsLines_)
        cursor.insertBlock();
    cursor.insertText(line);
    holdsLines_ = true;
}

void TRichEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}
