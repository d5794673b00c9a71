#pragma once

#include <QDialog>

#include "calc/PlanSettings.h"

namespace calc {
class EstimateDocument;
}

// "Настройки плана кладки": the estimate's settings of the masonry plan, a
// box for each number and a check box for each flag, in the order and with
// the words and ranges of the settings' table. OK makes what the boxes hold
// the estimate's settings (marking it changed when they differ), which a
// file keeps and the drawings and the order take; Cancel leaves them. The
// boxes are named by the settings' English names (levelling_bed_mm, ...).
class PlanSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PlanSettingsDialog(calc::EstimateDocument& estimate, QWidget* parent = nullptr);

    // What the boxes hold.
    calc::PlanSettings Settings() const;

    void accept() override;

private:
    calc::EstimateDocument& estimate_;
};
