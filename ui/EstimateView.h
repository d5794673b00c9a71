#pragma once

#include "calc/CalcInput.h"

class QWidget;
class TScrollBox;

// The window as the estimate file actions see it: the controls that show
// and are read for an estimate's inputs.
class EstimateView
{
public:
    // Where the file actions' shortcuts, menus, dialogs and drops belong.
    virtual QWidget& Window() = 0;
    // The column of the inputs, whose context menu offers the file actions.
    virtual TScrollBox& InputColumn() = 0;

    // The inputs, sections, lists and empty pane the window opens with.
    virtual void ShowStartValues() = 0;
    // An estimate's inputs, and their report.
    virtual void ShowEstimate(const calc::CalcInput& input) = 0;
    // The inputs to keep in a file.
    virtual calc::CalcInput ReadEstimate() = 0;

protected:
    ~EstimateView() = default;
};
