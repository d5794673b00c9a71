#pragma once

#include <QString>

#include "AnswerDialog.h"

#include "calc/CompleteReport.h"
#include "calc/ThermalAnswer.h"
#include "calc/ThermalSettings.h"

namespace calc {
class EstimateDocument;
}

// "Теплозащита стены": whether the wall of one finished report is warm
// enough for the town where the house stands (docs/thermal.md). The town is
// chosen from the table, typing any part of its name to find it, or left
// empty for a heating period typed in; the answer is formed again whenever
// a setting changes, and can be copied and printed as the job
// "Теплозащита". The settings are the estimate's: a file keeps them.
// Controls are named by the settings' English names (town, ...); the
// answer is "ThermalAnswer", the buttons "Copy", "Print" and "Close".
class ThermalDialog : public AnswerDialog
{
    Q_OBJECT

public:
    // The check of the estimate's last complete report.
    explicit ThermalDialog(calc::EstimateDocument& estimate, QWidget* parent = nullptr);

    // The answer as shown: its lines, or the one line of its refusal, as the
    // report tool prints them.
    QString AnswerText() const override;

private:
    void CreateSettingControls() override;
    void Recalculate() override;
    // The estimate's settings, which the boxes show.
    const calc::ThermalSettings& Settings() const;
    // What the boxes show becomes the estimate's settings.
    void ReadSettings();

    calc::EstimateDocument& estimate_;
    calc::CompleteReport report_;
    calc::ThermalAnswer answer_;
};
