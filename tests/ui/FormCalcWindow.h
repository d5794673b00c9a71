#pragma once

// The main window as the window's tests drive it: a fresh window for every
// case, its controls found by name, typed and pasted into as a user does.

#include "ui/TCSpinEdit.h"
#include "ui/TFormCalc.h"
#include "ui/TRichEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>

class FormCalcWindow
{
public:
    // Shows a new window and waits until it is active; false when it never
    // becomes so.
    bool Open()
    {
        form = new TFormCalc();
        form->show();
        form->activateWindow();
        return QTest::qWaitForWindowActive(form);
    }

    void Close()
    {
        delete form;
        form = nullptr;
    }

    template <class Control = QWidget>
    Control* Find(const QString& name) const
    {
        auto* control = form->findChild<Control*>(name);
        if (!control)
            qFatal("no control %s", qPrintable(name));
        return control;
    }

    QString TextOf(const QString& name) const
    {
        QWidget* control = Find(name);
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            return edit->text();
        if (auto* list = qobject_cast<QComboBox*>(control))
            return list->currentText();
        if (auto* count = qobject_cast<TCSpinEdit*>(control))
            return count->text();
        qFatal("no text in %s", qPrintable(name));
    }

    // The focused control by name; the text part of a count field counts as
    // the count field.
    static QString FocusName()
    {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            return {};
        if (auto* count = qobject_cast<TCSpinEdit*>(focus->parentWidget()))
            return count->objectName();
        return focus->objectName();
    }

    // The report pane's paragraphs; none while it is empty.
    QStringList PaneLines() const
    {
        QStringList lines;
        const QTextDocument* document = form->RichEdit->document();
        if (form->RichEdit->toPlainText().isEmpty() && document->blockCount() == 1)
            return lines;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            lines << block.text();
        return lines;
    }

    // Replaces the count field's text in one change, as pasting does.
    static void Paste(TCSpinEdit* count, const QString& text)
    {
        count->Editor()->setFocus(Qt::MouseFocusReason);
        count->Editor()->selectAll();
        if (text.isEmpty())
            QTest::keyClick(count->Editor(), Qt::Key_Backspace);
        else
            count->Editor()->insert(text);
    }

    static void Type(QLineEdit* edit, const QString& text)
    {
        edit->setFocus(Qt::MouseFocusReason);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    // Opens a counted section by giving it a count of 1.
    void OpenSection(const QString& countName) const
    {
        Paste(Find<TCSpinEdit>(countName), QStringLiteral("1"));
    }

    TFormCalc* form = nullptr;
};
