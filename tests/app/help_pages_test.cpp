/*
 * Runs the handlers of the two help buttons against a temporary program folder, with the message
 * box, browser search and page opening replaced by hooks. The hooks write to `events` and
 * `opened`, and the flags browserThere and opensPages choose their answers. A test sets the flags,
 * calls the handlers directly or through the main window's buttons, and compares the two records.
 */
#include "base/global.h"
#include "app/help_pages.h"
#include "app/hoofdvenster.h"
#include "widgets/sound.h"
#include "platform/browser.h"
#include "platform/dialogs.h"
#include "tests/support/global_reset.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A program folder (with a blank in its name) holding the two help pages, a desktop whose
// browser search and page opening the test decides, and a record of chimes, boxes and pages
// in the order they happened.
class HelpPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        programFolder = QDir(dir.path()).filePath(QStringLiteral("Tarvelon spel"));
        ASSERT_TRUE(QDir().mkpath(programFolder + QStringLiteral("/help")));
        for (const char* page : {"help/rules.html", "help/sharebox.html"}) {
            QFile f(programFolder + QLatin1Char('/') + QLatin1String(page));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("<html></html>");
        }
        // The path ends in a slash, because file names are appended to it directly.
        global().AppPath = programFolder + QLatin1Char('/');
        // Chimes and boxes go into the same list, which is what lets a test check their order.
        sound.onSpeel = [this](int s) { events.push_back(QStringLiteral("Speel %1").arg(s)); };
        platform::setMsgAnswerer([this](const QString& title, const QString& text) {
            events.push_back(title + QStringLiteral(": ") + text);
            return platform::MsgResult::Ok;
        });
        // The hooks read the flags through `this` when they are called, so a test can change a
        // flag after SetUp.
        platform::setBrowserFinder([this] { return browserThere; });
        platform::setUrlOpener([this](const QUrl& url) {
            opened.push_back(url);
            return opensPages;
        });
    }
    void TearDown() override
    {
        // The hooks outlive the test and point into this fixture, so they must be emptied before
        // it is destroyed.
        platform::setMsgAnswerer({});
        platform::setBrowserFinder({});
        platform::setUrlOpener({});
    }

    GlobalReset globals;
    QTemporaryDir dir;
    QString programFolder;
    Sound sound;
    bool browserThere = true;
    bool opensPages = true;
    QStringList events;
    std::vector<QUrl> opened;
};

} // namespace

TEST_F(HelpPages, OpensEachPageFromTheProgramFolder)
{
    cmdRules_Click(sound, nullptr);
    Cmd_HowTo_Click(sound, nullptr);
    // Fatal on purpose: the lines below index into `opened`.
    ASSERT_EQ(opened.size(), 2u);
    // The folder's blank travels inside a file URL, never through a command line.
    EXPECT_EQ(opened[0].scheme(), QStringLiteral("file"));
    EXPECT_EQ(opened[0].toLocalFile(), programFolder + QStringLiteral("/help/rules.html"));
    EXPECT_EQ(opened[1].toLocalFile(), programFolder + QStringLiteral("/help/sharebox.html"));
    EXPECT_TRUE(events.isEmpty()) << events.join(QLatin1Char('|')).toStdString();
}

TEST_F(HelpPages, NoBrowserIsToldWithoutAChime)
{
    browserThere = false;
    cmdRules_Click(sound, nullptr);
    Cmd_HowTo_Click(sound, nullptr);
    // Comparing the whole list also proves that no "Speel" entry came before either box.
    EXPECT_EQ(events, (QStringList{QStringLiteral("Browser niet gevonden: Kon geen Browser vinden"),
                                   QStringLiteral("Browser niet gevonden: Kon geen Browser vinden")}));
    EXPECT_TRUE(opened.empty());
}

TEST_F(HelpPages, FailedOpenIsToldAfterTheMessageChime)
{
    opensPages = false;
    Cmd_HowTo_Click(sound, nullptr);
    // One failed open gives exactly two entries, the chime first.
    EXPECT_EQ(events, (QStringList{QStringLiteral("Speel 2"),
                                   QStringLiteral("Openen gefaald: Pagina kon niet geopend worden")}));
}

TEST_F(HelpPages, MissingPageCountsAsAFailedOpen)
{
    ASSERT_TRUE(QFile::remove(programFolder + QStringLiteral("/help/rules.html")));
    cmdRules_Click(sound, nullptr);
    // The opener would have said yes here, so an empty list shows that the missing file is noticed
    // before the opener is asked.
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(events, (QStringList{QStringLiteral("Speel 2"),
                                   QStringLiteral("Openen gefaald: Pagina kon niet geopend worden")}));
}

TEST_F(HelpPages, WritesNothingIntoTheProgramFolder)
{
    // Lists the names directly inside the folder, hidden ones included; it does not look into
    // subfolders.
    const QStringList before = QDir(programFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    cmdRules_Click(sound, nullptr);
    // The second call takes the path without a browser, so both outcomes are covered by one
    // comparison.
    browserThere = false;
    Cmd_HowTo_Click(sound, nullptr);
    EXPECT_EQ(QDir(programFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
}

TEST_F(HelpPages, MainWindowButtonsOpenTheirOwnPage)
{
    Hoofdvenster window;
    // The window has its own Sound, so the fixture's hook is copied to make its chimes land in the
    // same record.
    window.sound.onSpeel = sound.onSpeel;
    window.ui.cmdRules->click();
    window.ui.Cmd_HowTo->click();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_TRUE(opened[0].toLocalFile().endsWith(QStringLiteral("/help/rules.html")));
    EXPECT_TRUE(opened[1].toLocalFile().endsWith(QStringLiteral("/help/sharebox.html")));

    opensPages = false;
    window.ui.cmdRules->click();
    // The two successful clicks above added nothing, so the list holds only the failed one.
    EXPECT_EQ(events, (QStringList{QStringLiteral("Speel 2"),
                                   QStringLiteral("Openen gefaald: Pagina kon niet geopend worden")}));
}
