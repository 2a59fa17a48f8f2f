#include "platform/browser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs the desktop's own browser search with PATH holding only the given fake tools.
class DesktopBrowserSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tools.isValid());
        savedPath = qgetenv("PATH");
        savedBrowser = qgetenv("BROWSER");
        hadBrowser = qEnvironmentVariableIsSet("BROWSER");
        qputenv("PATH", QFile::encodeName(tools.path()));
        qunsetenv("BROWSER");
    }
    void TearDown() override
    {
        qputenv("PATH", savedPath);
        if (hadBrowser)
            qputenv("BROWSER", savedBrowser);
    }

    // A tool that prints `output` and ends with `exitCode`.
    void fakeTool(const char* name, const char* output, int exitCode)
    {
        QFile f(QDir(tools.path()).filePath(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("#!/bin/sh\nprintf '") + output + "'\nexit " + QByteArray::number(exitCode) + "\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }

    QTemporaryDir tools;
    QByteArray savedPath;
    QByteArray savedBrowser;
    bool hadBrowser = false;
};

} // namespace

TEST_F(DesktopBrowserSearch, NoToolsAndNoBrowserVariableFindNothing)
{
    EXPECT_FALSE(platform::browserFound());
}

TEST_F(DesktopBrowserSearch, AnswersOfTheDesktopTools)
{
    struct Case { const char* settingsOut; int settingsExit; const char* mimeOut; int mimeExit; bool found; };
    const Case cases[] = {
        {"firefox.desktop\\n", 0, "", 0, true},
        {"", 1, "chromium.desktop\\n", 0, true},
        {"", 1, "", 0, false},
        {"\\n", 0, "  \\n", 0, false},
        {"", 3, "ignored.desktop\\n", 4, false},
    };
    for (const Case& c : cases) {
        fakeTool("xdg-settings", c.settingsOut, c.settingsExit);
        fakeTool("xdg-mime", c.mimeOut, c.mimeExit);
        EXPECT_EQ(platform::browserFound(), c.found) << c.settingsOut << " / " << c.mimeOut;
    }
}

TEST_F(DesktopBrowserSearch, BrowserVariableNamesABrowser)
{
    qputenv("BROWSER", "lynx");
    EXPECT_TRUE(platform::browserFound());
}
