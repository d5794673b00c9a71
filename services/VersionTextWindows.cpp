// The version text read from the running executable's version resource with
// the system's version functions, in their 8-bit forms.
#include "VersionText.h"

#include <cstring>
#include <optional>

#include <windows.h>

#include "VersionTextRule.h"

namespace services {

namespace {

// The running program's full path in the ANSI code page; a path that code
// page cannot spell cannot be opened by the 8-bit functions either.
std::optional<std::string> ExecutablePathAnsi()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0)
            return std::nullopt;
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    BOOL unrepresentable = FALSE;
    const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, path.data(), int(path.size()),
                                         nullptr, 0, nullptr, &unrepresentable);
    if (size == 0 || unrepresentable)
        return std::nullopt;
    std::string ansi(size, '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, path.data(), int(path.size()), ansi.data(), size,
                        nullptr, nullptr);
    return ansi;
}

// A string of the block, up to its terminating zero byte; nothing when the
// query fails.
std::optional<std::string> QueryString(const void* block, const std::string& path)
{
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(block, path.c_str(), &value, &length) || !value)
        return std::nullopt;
    const char* text = static_cast<const char*>(value);
    return std::string(text, strnlen(text, length));
}

// The file version of the first translation's table, else its product name,
// else nothing, from a filled version block.
std::string VersionTextOfBlock(const void* block)
{
    void* translations = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(block, "\\VarFileInfo\\Translation", &translations, &length) || length < 4)
        return {};
    const auto* first = static_cast<const WORD*>(translations);
    const std::string table =
        "\\StringFileInfo\\" + StringTableKey({first[0], first[1]}) + "\\";
    std::string text;
    if (auto productName = QueryString(block, table + "ProductName"))
        text = *productName;
    if (auto fileVersion = QueryString(block, table + "FileVersion"))
        text = *fileVersion;
    return text;
}

}  // namespace

std::string ReadVersionText()
{
    const std::optional<std::string> path = ExecutablePathAnsi();
    if (!path)
        return {};
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeA(path->c_str(), &handle);
    if (size == 0)
        return {};
    const HGLOBAL block = GlobalAlloc(GMEM_FIXED, size);
    if (!block)
        return {};
    std::string text;
    if (GetFileVersionInfoA(path->c_str(), handle, size, block))
        text = VersionTextOfBlock(block);
    GlobalFree(block);
    return text;
}

}  // namespace services
