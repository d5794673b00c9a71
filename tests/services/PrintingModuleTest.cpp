// The printing module: the program finds the one built beside it and prints
// through it; a file that is no printing module is refused with the reason,
// never silently.
#include <gtest/gtest.h>

#include <string>

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTextDocument>

#include "services/PrintError.h"
#include "services/PrintingModule.h"
#include "services/ReportPrinting.h"

namespace {

TEST(PrintingModuleTest, ProgramFindsTheModuleBuiltBesideIt)
{
    EXPECT_EQ(QFileInfo(services::PrintingModule::OfThisProgram()).canonicalFilePath(),
              QFileInfo(QStringLiteral(BLOCKCALC_BUILT_PRINTING_MODULE)).canonicalFilePath());
    QTextDocument document(QStringLiteral("Общая площадь стен: 90 м2"));
    EXPECT_TRUE(services::Printing().ReportPdf(document).startsWith("%PDF-"));
}

struct UnloadableCase {
    const char* name;
    // A file in the test's folder when it has contents; else a path as given.
    QByteArray contents;
    QString file;
};

void PrintTo(const UnloadableCase& unloadable, std::ostream* out)
{
    *out << unloadable.name;
}

const UnloadableCase UnloadableModules[] = {
    {"Missing", {}, QStringLiteral("/nonexistent/libblockcalc-printing.so")},
    {"NotALibrary", "not a library\n", QStringLiteral("libblockcalc-printing.so")},
    {"LibraryWithoutPrinting", {},
     QLibraryInfo::path(QLibraryInfo::LibrariesPath) + QStringLiteral("/libQt6Core.so.6")},
};

class UnloadableModuleTest : public testing::TestWithParam<UnloadableCase> {};

TEST_P(UnloadableModuleTest, IsReportedWithTheReasonEachTime)
{
    const UnloadableCase& unloadable = GetParam();
    QTemporaryDir folder;
    QString path = unloadable.file;
    if (!unloadable.contents.isEmpty()) {
        path = folder.filePath(unloadable.file);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(unloadable.contents) > 0);
    }
    services::PrintingModule module(path);
    for (int attempt = 1; attempt <= 2; ++attempt) {
        try {
            module.Printing();
            FAIL() << "loaded " << path.toStdString();
        } catch (const services::PrintError& error) {
            const std::string message = error.what();
            EXPECT_EQ(message.rfind("The printing module cannot be loaded: ", 0), 0u) << message;
            EXPECT_NE(message.find(QFileInfo(path).fileName().toStdString()), std::string::npos) << message;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, UnloadableModuleTest, testing::ValuesIn(UnloadableModules),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

int main(int argc, char** argv)
{
    // No display is needed: the PDF is drawn offscreen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
