#pragma once

#include <QLabel>

// A static text of the window. It reports a click (left button pressed and
// released over it), which is how the link label opens the web page.
class TLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TLabel(QWidget* parent = nullptr);

signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
