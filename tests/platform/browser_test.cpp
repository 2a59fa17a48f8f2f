#include "platform/browser.h"

#include "tests/support/scoped_environment.h"

#include <QDir>
#include <QFile>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>
#include <gtest/gtest.h>

namespace {

// Runs the desktop's own browser search with PATH holding only the given fake tools.
class DesktopBrowserSearch : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tools.isValid()); }

    // A tool that prints `output` and ends with `exitCode`.
    void fakeTool(const char* name, const char* output, int exitCode)
    {
        scriptTool(name, QByteArray("printf '") + output + "'\nexit " + QByteArray::number(exitCode));
    }
    void scriptTool(const char* name, const QByteArray& body)
    {
        QFile f(QDir(tools.path()).filePath(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n" + body + "\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }

    // The search's answer, with the events processed until it comes (at most 20 s).
    std::optional<bool> search()
    {
        std::optional<bool> answer;
        QEventLoop loop;
        platform::findBrowser(&loop, [&](bool found) {
            answer = found;
            loop.quit();
        });
        if (!answer) {
            QTimer::singleShot(20000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return answer;
    }

    QTemporaryDir tools;
    const ScopedEnvironment path{"PATH", QFile::encodeName(tools.path())};
    const ScopedEnvironment browser{"BROWSER", std::nullopt};
};

} // namespace

TEST_F(DesktopBrowserSearch, NoToolsAndNoBrowserVariableFindNothing)
{
    EXPECT_EQ(search(), false);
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
        EXPECT_EQ(search(), c.found) << c.settingsOut << " / " << c.mimeOut;
    }
}

TEST_F(DesktopBrowserSearch, BrowserVariableNamesABrowser)
{
    const ScopedEnvironment lynx{"BROWSER", "lynx"};
    EXPECT_EQ(search(), true);
}

// The window's events go on while the desktop thinks: this tool answers only once a timer of
// the window's thread has fired, which a search that blocked the thread would never let happen
// (its tool would run into the time-out and count as no answer).
TEST_F(DesktopBrowserSearch, TheWindowGoesOnWhileTheDesktopIsAsked)
{
    const QString go = QDir(tools.path()).filePath(QStringLiteral("go"));
    scriptTool("xdg-settings", "while [ ! -e '" + QFile::encodeName(go) + "' ]; do sleep 0.05; done\necho firefox.desktop");
    fakeTool("xdg-mime", "", 1);
    QObject timers;
    QTimer::singleShot(200, &timers, [&go] { QFile(go).open(QIODevice::WriteOnly); });
    EXPECT_EQ(search(), true);
}
