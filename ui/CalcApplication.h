#pragma once

#include <QApplication>
#include <QPointer>

#include <vector>

class ApplicationStyle;

// The application object: loads the window font, keeps the hint timing,
// creates the forms and owns them, and is the top-level handler that shows
// any error escaping an event handler.
class CalcApplication : public QApplication
{
    Q_OBJECT

public:
    CalcApplication(int& argc, char** argv);
    ~CalcApplication() override;

    // The delay before a hint shows and how long it stays up.
    void SetHintPause(int milliseconds);
    void SetHintHidePause(int milliseconds);

    // Creates a form into its global reference, then runs the form's
    // creation event, so code run by the event may use the reference.
    template <class Form>
    void CreateForm(Form*& reference)
    {
        reference = new Form();
        forms_.emplace_back(reference);
        reference->FormCreate(reference);
    }

    // Shows the first form and runs the message loop until it is closed.
    int Run();

    bool notify(QObject* receiver, QEvent* event) override;

private:
    bool ShowHint(QObject* receiver, QEvent* event) const;

    ApplicationStyle* style_;
    int hintHidePause_ = 2500;
    std::vector<QPointer<QWidget>> forms_;
};
