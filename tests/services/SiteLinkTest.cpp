// The web link: the address built from the version text, the caption, and
// the address handed to the desktop's URL opener byte for byte.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "services/SiteLink.h"

namespace services {
namespace {

const QString ConfiguredAddress = QStringLiteral(BLOCKCALC_SITE_URL);
const QString ExpectedQuery = QStringLiteral(
    "?utm_source=calc&utm_medium=win&utm_campaign=dedi_direz_irudivuzo&utm_term=");

struct VersionCase {
    const char* name;
    std::string versionText;
};

void PrintTo(const VersionCase& versionCase, std::ostream* out)
{
    *out << versionCase.name;
}

// Version texts that an escaping, normalising or shell-run opener would alter.
const VersionCase VersionTexts[] = {
    {"FileVersion", "1.0.0.1"},
    {"NoVersion", ""},
    {"SpacesAndQuotes", "1.0 \"beta\" 'x'"},
    {"ShellCharacters", "1;touch /tmp/x&$(id)`id`|>"},
    {"UrlCharacters", "a&b=c#d%20e?f/../g"},
#ifndef Q_OS_WIN
    // The version text is in the system's 8-bit code page: UTF-8 here.
    {"Cyrillic", "версия 2"},
#endif
};

class SiteLinkAddressTest : public testing::TestWithParam<VersionCase> {};

TEST_P(SiteLinkAddressTest, IsSiteThenTrackingQueryThenVersionUnchanged)
{
    const std::string& version = GetParam().versionText;
    EXPECT_EQ(SiteLinkAddress(version).toStdString(),
              (ConfiguredAddress + ExpectedQuery).toStdString() + version);
}

INSTANTIATE_TEST_SUITE_P(VersionTexts, SiteLinkAddressTest, testing::ValuesIn(VersionTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SiteCaptionTest, IsTheAddressWithoutItsScheme)
{
    const QString caption = SiteCaption();
    EXPECT_FALSE(caption.isEmpty());
    EXPECT_FALSE(caption.contains(u'/'));
    EXPECT_EQ(ConfiguredAddress, QUrl(ConfiguredAddress).scheme() + "://" + caption);
}

#ifndef Q_OS_WIN
// Puts a stand-in URL opener first on PATH that records its arguments, each
// followed by a zero byte, in a file.
class UrlOpenerStandIn {
public:
    UrlOpenerStandIn()
        : previousPath_(qgetenv("PATH"))
    {
        const QString script = folder_.filePath("xdg-open");
        QFile file(script);
        file.open(QIODevice::WriteOnly);
        file.write("#!/bin/sh\n"
                   "for argument in \"$@\"; do printf '%s\\0' \"$argument\"; done"
                   " >\"$0.part\"\n"
                   "mv \"$0.part\" \"$0.arguments\"\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(folder_.path()) + ":" + previousPath_);
    }
    ~UrlOpenerStandIn() { qputenv("PATH", previousPath_); }

    // The arguments of the one call, once the opener has finished.
    QByteArray WaitForArguments() const
    {
        QFile file(folder_.filePath("xdg-open.arguments"));
        for (int attempt = 0; attempt < 500 && !file.exists(); ++attempt)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

private:
    QTemporaryDir folder_;
    QByteArray previousPath_;
};

class OpenSiteLinkTest : public testing::TestWithParam<VersionCase> {};

TEST_P(OpenSiteLinkTest, HandsTheExactAddressAsTheOnlyArgument)
{
    UrlOpenerStandIn opener;
    OpenSiteLink(GetParam().versionText, nullptr);
    const QByteArray expected = SiteLinkAddress(GetParam().versionText).toUtf8() + '\0';
    EXPECT_EQ(opener.WaitForArguments().toStdString(), expected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(VersionTexts, OpenSiteLinkTest, testing::ValuesIn(VersionTexts),
                         [](const auto& info) { return std::string(info.param.name); });
#endif

}  // namespace
}  // namespace services
