#include "RichEditLines.h"

#include "TRichEdit.h"

#include <QString>

RichEditLines::RichEditLines(TRichEdit& pane)
    : pane_(pane)
{
}

void RichEditLines::Append(const std::string& line)
{
    pane_.AppendLine(QString::fromStdString(line));
}
