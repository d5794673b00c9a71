#pragma once

#include <QTextEdit>

// The result pane: a read-only text box holding the report as plain lines,
// one paragraph each. The user can select and copy but not type. It takes
// the Enter key itself, so Enter in the pane never reaches the window's
// default button.
class TRichEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit TRichEdit(QWidget* parent = nullptr);

    void Clear();
    // Adds the line as a paragraph of its own at the end; an empty line is
    // an empty paragraph.
    void AppendLine(const QString& line);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool holdsLines_ = false;
};
