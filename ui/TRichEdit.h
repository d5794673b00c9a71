#pragma once

#include <QTextEdit>

#include <optional>
#include <vector>

#include "calc/CalcInput.h"
#include "calc/ReportLine.h"

// The result pane: a read-only text box holding the report as plain lines,
// one paragraph each. The user can select and copy but not type. It takes
// the Enter key itself, so Enter in the pane never reaches the window's
// default button.
class TRichEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit TRichEdit(QWidget* parent = nullptr);

    void Clear();
    // Adds the line as a paragraph of its own at the end; an empty line is
    // an empty paragraph.
    void AppendLine(const QString& line);

    // A report the calculation finished, with the input it was made from:
    // what an order is formed from. Clear() forgets it.
    struct CompleteReport {
        std::vector<calc::ReportLine> lines;
        calc::CalcInput input;
    };
    void KeepCompleteReport(CompleteReport report) { completeReport_ = std::move(report); }
    // Absent while the pane is empty or shows a report a fault ended.
    const std::optional<CompleteReport>& ShownCompleteReport() const { return completeReport_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool holdsLines_ = false;
    std::optional<CompleteReport> completeReport_;
};
