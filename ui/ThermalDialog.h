#pragma once

#include <QString>

#include <vector>

#include "AnswerDialog.h"

#include "calc/CalcInput.h"
#include "calc/ReportLine.h"
#include "calc/ThermalAnswer.h"

// "Теплозащита стены": whether the wall of one finished report is warm
// enough for the town where the house stands (docs/thermal.md). The town is
// chosen from the table, typing any part of its name to find it, or left
// empty for a heating period typed in; the answer is formed again whenever
// a setting changes, and can be copied and printed as the job
// "Теплозащита". The settings belong to the estimate (ThermalSession).
// Controls are named by the settings' English names (town, ...); the
// answer is "ThermalAnswer", the buttons "Copy", "Print" and "Close".
class ThermalDialog : public AnswerDialog
{
    Q_OBJECT

public:
    ThermalDialog(std::vector<calc::ReportLine> report, calc::CalcInput input, QWidget* parent = nullptr);

    // The answer as shown: its lines, or the one line of its refusal, as the
    // report tool prints them.
    QString AnswerText() const override;

private:
    void CreateSettingControls() override;
    void Recalculate() override;
    void ReadSettings();

    std::vector<calc::ReportLine> report_;
    calc::CalcInput input_;
    calc::ThermalAnswer answer_;
};
