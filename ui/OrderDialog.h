#pragma once

#include <QString>

#include <functional>

#include "AnswerDialog.h"
#include "FileChooser.h"

#include "calc/CompleteReport.h"
#include "calc/MaterialOrder.h"
#include "calc/OrderSettings.h"

namespace calc {
class EstimateDocument;
}

// "Заказ материалов": the order settings and the order list of one finished
// report, the list formed again whenever a setting changes. The list can be
// copied, saved as CSV or text and printed as the job "Заказ". The settings
// are the estimate's: the next order starts from them, and a file saved
// keeps them.
// Controls are named by the settings' English names (reserve_percent, ...);
// the list is "OrderList", the buttons "Copy", "SaveAsCsv", "SaveAsText",
// "Print" and "Close".
class OrderDialog : public AnswerDialog
{
    Q_OBJECT

public:
    // The order of the estimate's last complete report; chooseFile, as it
    // is when a save button is pressed, asks where to save the list.
    OrderDialog(calc::EstimateDocument& estimate, const FileChooser& chooseFile, QWidget* parent = nullptr);

    // The order list as shown: its lines, or the one line of its refusal.
    QString AnswerText() const override;
    // A header of the figure names and "order_refusal", and one row, as the
    // report tool writes CSV (estimate::CsvRecord).
    QString OrderCsv() const;

private:
    void CreateSettingControls() override;
    void CreateOwnButtons() override;
    void Recalculate() override;
    // The estimate's settings, which the boxes show.
    const calc::OrderSettings& Settings() const;
    // What the boxes show becomes the estimate's settings.
    void ReadSettings();
    // Asks for a file and hands its path to save; nothing when cancelled.
    void SaveAs(const char* caption, const char* extension, const char* filter,
                const std::function<void(const QString&)>& save);

    calc::EstimateDocument& estimate_;
    calc::CompleteReport report_;
    const FileChooser& chooseFile_;
    calc::MaterialOrder order_;
};
