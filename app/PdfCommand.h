#pragma once

// `blockcalc --pdf ESTIMATE.blockcalc OUT.pdf`: the estimate's document
// written as a PDF without a window, for scripts; a share link may stand
// for the file. Without a display it runs on the offscreen platform
// (outside Windows, unless QT_QPA_PLATFORM says otherwise). Ends with the report tool's statuses: 0 once the PDF is
// written whole, 2 for wrong arguments or an estimate file that cannot be
// read, 3 for a PDF that cannot be written (and then none is left); a
// failure says on one line of standard error which file and why.
namespace PdfCommand {

inline constexpr const char* Option = "--pdf";

bool Requested(int argc, char** argv);
int Run(int argc, char** argv);

} // namespace PdfCommand
