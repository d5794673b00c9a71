// The version resource of a Windows executable, read back from this test
// program (which carries the same resource as the programs) with the
// system's version functions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <windows.h>

namespace {

// Loads the running executable's version resource into block_ before each test and looks up its
// parts by path. The tests compare the fixed part, the translation list and the string table with
// the expected values. Query returns pointers into block_, so they hold only while that buffer is
// neither resized nor destroyed.
class VersionResourceTest : public testing::Test {
protected:
    void SetUp() override
    {
        wchar_t path[MAX_PATH];
        ASSERT_NE(GetModuleFileNameW(nullptr, path, MAX_PATH), 0u);
        DWORD handle = 0;
        const DWORD size = GetFileVersionInfoSizeW(path, &handle);
        ASSERT_NE(size, 0u) << "no version resource";
        block_.resize(size);
        ASSERT_TRUE(GetFileVersionInfoW(path, handle, size, block_.data()));
    }

    // Returns null when the path is absent. The length is in bytes for binary parts but in
    // characters for strings.
    const void* Query(const char* subBlock, UINT* length = nullptr) const
    {
        void* value = nullptr;
        UINT valueLength = 0;
        if (!VerQueryValueA(block_.data(), subBlock, &value, &valueLength))
            return nullptr;
        if (length)
            *length = valueLength;
        return value;
    }

    std::vector<char> block_;
};

TEST_F(VersionResourceTest, FixedPartNamesTheVersionAndAWindowsApplication)
{
    UINT length = 0;
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(Query("\\", &length));
    ASSERT_NE(fixed, nullptr);
    ASSERT_GE(length, sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    // Each half packs two 16-bit numbers, high word first: 0x00010000 is 1.0 and 0x00000001 is
    // 0.1, together 1.0.0.1.
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00000001u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0x00000001u);
    EXPECT_EQ(fixed->dwFileFlagsMask, 0x3Fu);
    EXPECT_EQ(fixed->dwFileFlags, 0u);
    EXPECT_EQ(fixed->dwFileOS, 4u);
    EXPECT_EQ(fixed->dwFileType, 1u);
    EXPECT_EQ(fixed->dwFileSubtype, 0u);
}

TEST_F(VersionResourceTest, OneTranslationRussianInCodePage1251)
{
    UINT length = 0;
    const auto* translation = static_cast<const WORD*>(Query("\\VarFileInfo\\Translation", &length));
    ASSERT_NE(translation, nullptr);
    // Four bytes are exactly one pair of language and code page; a second translation would make
    // it eight.
    ASSERT_EQ(length, 4u);
    EXPECT_EQ(translation[0], 0x0419);
    EXPECT_EQ(translation[1], 0x04E3);
}

struct StringCase {
    const char* name;
    const char* value;
};

TEST_F(VersionResourceTest, StringTableHoldsEveryStandardString)
{
    const StringCase strings[] = {
        {"FileVersion", BLOCKCALC_PROJECT_VERSION},
        {"ProductVersion", BLOCKCALC_RELEASE_VERSION},
        {"CompanyName", "Quendor"},
        {"ProductName", ""},
        {"FileDescription", ""},
        {"InternalName", ""},
        {"LegalCopyright", ""},
        {"LegalTrademarks", ""},
        {"OriginalFilename", ""},
        {"Comments", ""},
    };
    for (const StringCase& string : strings) {
        // The table's key is the translation pair in hex, 0419 then 04E3.
        const std::string path = std::string("\\StringFileInfo\\041904E3\\") + string.name;
        UINT length = 0;
        const auto* value = static_cast<const char*>(Query(path.c_str(), &length));
        ASSERT_NE(value, nullptr) << string.name;
        // strnlen stops at the terminator and never reads past the reported length, so an empty
        // value compares equal to "".
        EXPECT_EQ(std::string(value, strnlen(value, length)), string.value) << string.name;
    }
}

}  // namespace
