#pragma once

#include <QApplication>

// The application object: loads the window font and Qt's own texts in
// Russian, sets the hint timing (a hint shows after 250 ms and stays up for
// 5 s), and is the top-level handler that shows any error escaping an event
// handler.
class CalcApplication : public QApplication
{
    Q_OBJECT

public:
    CalcApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    static bool ShowHint(QObject* receiver, QEvent* event);
};
