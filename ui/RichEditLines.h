#pragma once

#include "calc/CalcReport.h"

class TRichEdit;

// The result pane as the calculation's report: every appended line shows in
// the pane at once, so the lines written before a fault stay visible.
class RichEditLines : public calc::CalcReport
{
public:
    explicit RichEditLines(TRichEdit& pane);

    void Append(const calc::ReportLine& line) override;

private:
    TRichEdit& pane_;
};
