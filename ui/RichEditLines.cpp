/*
 * Passes each report line to the pane, reading its text as UTF-8.
 */
#include "RichEditLines.h"

#include "TRichEdit.h"

#include <QString>

RichEditLines::RichEditLines(TRichEdit& pane)
    : pane_(pane)
{
}

void RichEditLines::Append(const calc::ReportLine& line)
{
    pane_.AppendLine(QString::fromStdString(line.Text()));
}
