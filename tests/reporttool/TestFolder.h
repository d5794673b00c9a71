#pragma once

#include <filesystem>
#include <string>

#ifndef _WIN32
#include <unistd.h>
#endif

// A folder of the temporary folder for one test's files, created, and named
// for the user running the tests: another user's run (root's, say) leaves
// files there this user may not replace.
inline std::filesystem::path TestFolder(const std::string& name) {
#ifdef _WIN32
    const std::string owner;
#else
    const std::string owner = "-" + std::to_string(getuid());
#endif
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / (name + owner);
    std::filesystem::create_directories(folder);
    return folder;
}
