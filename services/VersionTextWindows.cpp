// The version text read from the running executable's version resource with
// the system's version functions, in their 8-bit forms.
#include "VersionText.h"

#include <cstring>
#include <optional>

#include <windows.h>

#include "VersionTextRule.h"

namespace services {

namespace {

// The text in the ANSI code page; nothing when that code page cannot spell it.
// Where the ANSI code page is UTF-8 (a system setting of current Windows),
// every text can be spelt but one holding a lone surrogate, and the
// conversion refuses the best-fit and the unrepresentable checks there.
std::optional<std::string> ToAnsiCodePage(const std::wstring& text)
{
    const bool utf8 = GetACP() == CP_UTF8;
    const DWORD flags = utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
    BOOL unrepresentable = FALSE;
    BOOL* const unrepresentableFlag = utf8 ? nullptr : &unrepresentable;
    const int size = WideCharToMultiByte(CP_ACP, flags, text.data(), int(text.size()), nullptr, 0,
                                         nullptr, unrepresentableFlag);
    if (size == 0 || unrepresentable)
        return std::nullopt;
    std::string ansi(size, '\0');
    WideCharToMultiByte(CP_ACP, flags, text.data(), int(text.size()), ansi.data(), size, nullptr, nullptr);
    return ansi;
}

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
    return ToAnsiCodePage(path);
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
