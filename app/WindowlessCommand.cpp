/*
 * Resolves a command's argument to estimate text, taken from a share link or a file, and gives the
 * commands their console and failure line. The console has to be attached before the first
 * message, or that message may have nowhere to go.
 */
#include "WindowlessCommand.h"

#include "estimate/EstimateFile.h"
#include "estimate/EstimateLink.h"

#include <cstdio>
#include <filesystem>
#include <iostream>

#ifdef _WIN32
#include <windows.h>
#endif

namespace WindowlessCommand {

namespace {

#ifdef _WIN32
// Reopens a stream on the console when the caller gave none for it.
void OntoConsole(DWORD handle, std::FILE* stream, const char* device)
{
    const HANDLE given = GetStdHandle(handle);
    if (given == nullptr || given == INVALID_HANDLE_VALUE) {
        std::FILE* ignored = nullptr;
        freopen_s(&ignored, device, "w", stream);
    }
}
#endif

} // namespace

bool NamesLink(const std::string& fileOrLink)
{
    // With an error_code, exists returns false instead of throwing, so a link that fails as a
    // path, for example by being too long for a file name, still counts as a link.
    std::error_code unused;
    return estimate::EstimateLink::HoldsEstimate(fileOrLink) && !std::filesystem::exists(fileOrLink, unused);
}

std::string EstimateText(const std::string& fileOrLink)
{
    if (NamesLink(fileOrLink))
        return estimate::EstimateLink::FileText(estimate::EstimateLink::FragmentOf(fileOrLink));
    return estimate::EstimateFile::LoadText(std::filesystem::path(fileOrLink));
}

calc::Estimate ReadEstimate(const std::string& fileOrLink)
{
    return estimate::EstimateFile::Read(EstimateText(fileOrLink));
}

void UseTheCallersConsole()
{
#ifdef _WIN32
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        OntoConsole(STD_OUTPUT_HANDLE, stdout, "CONOUT$");
        OntoConsole(STD_ERROR_HANDLE, stderr, "CONOUT$");
        // A stream that failed before its console was there would drop every later write until
        // cleared.
        std::cout.clear();
        std::cerr.clear();
    }
#endif
}

int Fail(const std::string& message, int status)
{
    std::cerr << ProgramName << ": " << message << std::endl;
    return status;
}

} // namespace WindowlessCommand
