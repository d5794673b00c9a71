#pragma once

#include <QString>

#include <exception>
#include <functional>

// Shows an error that ended an event handler or the start-up: a modal box
// with the error icon and an OK button, titled with the application title.
class ExceptionDisplay
{
public:
    // Shows the box for the error. An arithmetic fault has left the
    // floating-point unit in the calculation's mode already: the engine sets
    // it again on the fault's way out.
    static void Show(std::exception_ptr error);

    // Runs the action; an error escaping it is shown and goes no further.
    static void Guard(const std::function<void()>& action);

    // The title of the running executable, see TitleOf().
    static QString ApplicationTitle();
    // The file name of the path up to its first full stop, every character
    // after the first in lower case.
    static QString TitleOf(const QString& executablePath);

    // The message with a full stop appended, as calc::WithFullStop.
    static QString BoxText(const QString& message);

    // What puts the box on the screen. Tests replace it so that nothing
    // waits for a click.
    using Presenter = std::function<void(const QString& title, const QString& text)>;
    static Presenter presenter;

private:
    static void ShowErrorBox(const QString& title, const QString& text);
};
