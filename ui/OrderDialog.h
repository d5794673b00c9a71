#pragma once

#include <QString>

#include <functional>
#include <vector>

#include "AnswerDialog.h"

#include "calc/CalcInput.h"
#include "calc/MaterialOrder.h"
#include "calc/OrderSettings.h"
#include "calc/ReportLine.h"

// "Заказ материалов": the order settings and the order list of one finished
// report, the list formed again whenever a setting changes. The list can be
// copied, saved as CSV or text and printed as the job "Заказ". The settings
// are kept for the rest of the session, for the next order.
// Controls are named by the settings' English names (reserve_percent, ...);
// the list is "OrderList", the buttons "Copy", "SaveAsCsv", "SaveAsText",
// "Print" and "Close".
class OrderDialog : public AnswerDialog
{
    Q_OBJECT

public:
    OrderDialog(std::vector<calc::ReportLine> report, calc::CalcInput input, QWidget* parent = nullptr);

    // The settings of this session; they start at the defaults.
    static calc::OrderSettings sessionSettings;

    // The order list as shown: its lines, or the one line of its refusal.
    QString AnswerText() const override;
    // A header of the figure names and "order_refusal", and one row, as the
    // report tool writes CSV (calc::CsvRecord).
    QString OrderCsv() const;

private:
    void CreateSettingControls() override;
    void CreateOwnButtons() override;
    void Recalculate() override;
    void ReadSettings();
    // Asks for a file and hands its path to save; nothing when cancelled.
    void SaveAs(const char* caption, const char* extension, const char* filter,
                const std::function<void(const QString&)>& save);

    std::vector<calc::ReportLine> report_;
    calc::CalcInput input_;
    calc::MaterialOrder order_;
};
