/*
 * Turns the estimate named by the argument after the option into a share link, with nothing on
 * standard output until its text has been loaded and parsed.
 */
#include "LinkCommand.h"

#include "WindowlessCommand.h"
#include "estimate/EstimateFile.h"
#include "estimate/EstimateFileError.h"
#include "estimate/EstimateLink.h"
#include "reporttool/ExitStatus.h"
#include "services/SiteLink.h"

#include <cstring>
#include <iostream>
#include <string>

namespace LinkCommand {

namespace {

constexpr const char* Usage = "usage: blockcalc --link ESTIMATE.blockcalc";

} // namespace

bool Requested(int argc, char** argv) { return argc > 1 && std::strcmp(argv[1], Option) == 0; }

int Run(int argc, char** argv)
{
    WindowlessCommand::UseTheCallersConsole();
    if (argc != 3)
        return WindowlessCommand::Fail(Usage, reporttool::ExitStatus::InputError);
    const std::string source = argv[2];
    std::string text;
    try {
        text = WindowlessCommand::EstimateText(source);
        // The parsed estimate is dropped: the call is here for its exception, which keeps a text
        // that does not parse from becoming a link.
        estimate::EstimateFile::Read(text);
    } catch (const estimate::EstimateFileError& error) {
        return WindowlessCommand::Fail(source + ": " + error.what(), reporttool::ExitStatus::InputError);
    }
    std::cout << estimate::EstimateLink::Link(services::EstimatePageAddress(), text) << std::endl;
    // std::endl has already flushed, so a failed write shows in the stream's state here.
    return std::cout ? reporttool::ExitStatus::Success : reporttool::ExitStatus::StreamError;
}

} // namespace LinkCommand
