/*
 * Runs the start of the link window and its return to idle, then reads back widgets, global state,
 * settings and log. Init_ExternUsers settles the local identity and name first, then loads the
 * external players and at last turns on the poll timer. It reads the settings and the data folder
 * as it runs, so a test stores them before the call. Without a stored name it waits inside the
 * call, which is why the first test types from a timer. The last test leaves the start out and
 * presses stop twice.
 */
#include "base/message_board.h"
#include "widgets/picture.h"
#include "link_window.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/settings.h"
#include "tests/support/player_list.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using platform::GetSetting;
using platform::SaveSetting;

namespace {

// A failed open ends only this helper: the test is marked as failed, but its caller goes on.
void touch(const QDir& dir, const QString& name)
{
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[GENERAL]\r\nX=1\r\n");
}

QStringList itemsOf(const QComboBox* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->itemText(i));
    return items;
}

// The lines `expected` appear in the log in this order (other lines may stand between them).
void expectInOrder(const QStringList& log, const QStringList& expected)
{
    qsizetype at = 0;
    for (const QString& line : expected) {
        // The search resumes just past the previous match, so a line expected twice must be logged
        // twice. With log A, B, A and expected B, A: B is found at 1, the search goes on from 2
        // and finds A there. A miss gives -1.
        at = log.indexOf(line, at);
        ASSERT_GE(at, 0) << "missing or out of order: " << line.toStdString() << "\nlog:\n"
                         << log.join(QLatin1Char('\n')).toStdString();
        ++at;
    }
}

} // namespace

using StartUp = LinkWindow;

TEST_F(StartUp, FirstStartAsksForTheNameAndTakesOnlyWhatTheBoxAllows)
{
    Controls& ui = window->ui;
    Global& g = global();
    QStringList boardTexts;
    bool typed = false;
    bool promptState = false;
    QWidget* focusAfterEnter = nullptr;

    // Plays the player: watches the board and types the name once the prompt is there.
    QTimer player;
    QObject::connect(&player, &QTimer::timeout, [&] {
        // The timer sees the same text on many ticks, so a text is noted only when it differs from
        // the last one. Empty boards between two messages are passed over.
        if (!g.BoardMessage.isEmpty() && (boardTexts.isEmpty() || boardTexts.last() != g.BoardMessage))
            boardTexts.append(g.BoardMessage);
        // The board shows its text in spaced capitals, so the prompt is looked for in that form
        // and not as "gelieve".
        if (typed || !g.BoardMessage.text().contains(QStringLiteral("G E L I E V E")))
            return;
        // Set before the typing, so that a tick arriving while the keys are handled cannot type
        // the name a second time.
        typed = true;
        // Recorded now and checked after the call: by then the window is idle and ShareStatus and
        // frExtern are enabled again.
        promptState = ui.frLokaal->isEnabled() && !ui.ShareStatus->isEnabled() && !ui.frExtern->isEnabled()
            && ui.User_Name->text() == QStringLiteral("je_naam");
        ui.User_Name->setFocus();
        // Without the 3 and the underscore this is "Piet van der Berg"; its first ten characters,
        // spaces counted, are "Piet van d". Nothing of the placeholder "je_naam" may remain.
        QTest::keyClicks(ui.User_Name, QStringLiteral("Pi3et_ van der Berg"));
        QTest::keyClick(ui.User_Name, Qt::Key_Return);
        focusAfterEnter = QApplication::focusWidget();
    });
    player.start(1);

    // Does not return until the name is entered. The timer above can tick only because events are
    // handled during this wait.
    window->players.Init_ExternUsers();
    player.stop();

    ASSERT_TRUE(typed) << "no name prompt on the board";
    EXPECT_TRUE(promptState) << "the name box was not ready for the name";
    EXPECT_EQ(focusAfterEnter, ui.Cmd_AddFolder);
    // Digits and the underscore are refused, and the box holds 10 characters.
    EXPECT_EQ(g.LocalUser, QStringLiteral("Piet van d"));
    EXPECT_EQ(GetSetting(QStringLiteral("LocalUser")), QStringLiteral("Piet van d"));
    EXPECT_EQ(ui.User_Name->text(), QStringLiteral("Piet van d"));
    // No identity was stored, so the start has to make one of 12 characters and keep the same
    // value in the settings and in memory.
    EXPECT_EQ(GetSetting(QStringLiteral("LocalID")).size(), 12);
    EXPECT_EQ(GetSetting(QStringLiteral("LocalID")), g.LocalID);

    // The whole sequence is compared, so an extra or repeated message fails too. The welcome uses
    // the name as the box cut it, not as it was typed.
    EXPECT_EQ(boardTexts, (QStringList{
        Format_Board_Message(QStringLiteral("gelieve je naam (maximum 10 tekens) in te vullen in het vak 'lokale speler' waar momenteel 'je_naam' staat, druk daarna op de enter-toets.")),
        Format_Board_Message(QStringLiteral("welkom Piet van d. de gegevens van je externe spelers worden opgehaald. even geduld aub...")),
        Format_Board_Message(QStringLiteral("veel plezier met tarvelon! druk op 'Spelregels...' of 'Hoe verbinden?' voor verdere instructies.")),
    }));
    EXPECT_TRUE(g.BoardMessage.isEmpty());

    expectInOrder(logTexts(), {
        QStringLiteral("Initiating extern user interface at "),
        QStringLiteral("getting identity data of local player at "),
        QStringLiteral("asking for name local player at "),
        QStringLiteral("getting data of extern players at "),
        QStringLiteral("enabling poll timer at "),
    });

    // The idle window, the poll timer on, and nobody to play with yet.
    EXPECT_TRUE(ui.Action_Timer->isActive());
    // Compared through the same scaling as the window uses, so the check holds when the tests run
    // with shortened times.
    EXPECT_EQ(ui.Action_Timer->interval(), platform::scaledInterval(250));
    EXPECT_TRUE(ui.cmdStart->isEnabled());
    EXPECT_FALSE(ui.cmdStop->isEnabled());
    EXPECT_TRUE(ui.frLokaal->isEnabled());
    EXPECT_TRUE(ui.frExtern->isEnabled());
    EXPECT_TRUE(ui.ShareStatus->isEnabled());
    EXPECT_FALSE(ui.ShareStatus->isChecked());
    EXPECT_FALSE(ui.Cmd_RemoveFolder->isEnabled());
    EXPECT_EQ(itemsOf(ui.Combo_ExternUsers), QStringList{QStringLiteral("Geen Speler")});
    EXPECT_EQ(g.ExtUsers.CurExtUser, 0);
}

TEST_F(StartUp, StoredPlayersAreLoadedAndOnlyTheirMessageFilesGo)
{
    QTemporaryDir shared1;
    QTemporaryDir shared2;
    // The two lists hold near misses: x.D07 has to go while a.d1 stays, and anna.wrp goes while
    // the saved game anna.tvl stays.
    const QStringList messages = {QStringLiteral("anna.wrp"), QStringLiteral("x.D07"), QStringLiteral("bob.xid"), QStringLiteral("bob.rqs")};
    const QStringList others = {QStringLiteral("notes.doc"), QStringLiteral("a.d1"), QStringLiteral("anna.tvl"), QStringLiteral("readme.txt")};
    for (const QTemporaryDir* dir : {&shared1, &shared2}) {
        const QDir d(dir->path());
        for (const QString& name : messages + others)
            touch(d, name);
        // A directory, not a file: it has to survive the clearing and is added to the expected
        // names below.
        ASSERT_TRUE(d.mkdir(QStringLiteral("sub.act")));
    }
    // The old name stands in for a missing one; a slot without a name key, and one whose
    // stored name could point outside the folder, get their placeholder names.
    SaveSetting(QStringLiteral("LocalID"), QStringLiteral("001A2B3C4D5E"));
    SaveSetting(QStringLiteral("OldLocalUser"), QStringLiteral("Jan"));
    SaveSetting(QStringLiteral("ExtUsersCount"), QStringLiteral("3"));
    SaveSetting(QStringLiteral("Folder01"), shared1.path());
    SaveSetting(QStringLiteral("External_User01"), QStringLiteral("bob"));
    SaveSetting(QStringLiteral("Active01"), QStringLiteral("True"));
    // Slot 2 has neither a name nor an Active key; the missing flag has to read as not active.
    SaveSetting(QStringLiteral("Folder02"), shared2.path());
    // This folder does not exist. Its player still counts and keeps slot 3, so an unreachable
    // folder does not shorten the list.
    SaveSetting(QStringLiteral("Folder03"), shared2.path() + QStringLiteral("/gone"));
    SaveSetting(QStringLiteral("External_User03"), QStringLiteral("../../etc"));

    window->players.Init_ExternUsers();

    const Global& g = global();
    EXPECT_EQ(g.LocalID, QStringLiteral("001A2B3C4D5E"));
    EXPECT_EQ(g.LocalUser, QStringLiteral("Jan"));
    EXPECT_EQ(GetSetting(QStringLiteral("LocalUser")), QStringLiteral("Jan"));
    // Had the start asked for a name, it would have waited with nobody here to type one.
    EXPECT_FALSE(logTexts().contains(QStringLiteral("asking for name local player at ")));
    EXPECT_EQ(g.ExtUsers.count(), 3);
    EXPECT_EQ(player_list::names(g.ExtUsers), (QStringList{QStringLiteral("bob"), QStringLiteral("ExtSpeler02"), QStringLiteral("ExtSpeler03")}));
    EXPECT_EQ(player_list::actives(g.ExtUsers), (QList<bool>{true, false, false}));
    EXPECT_EQ(itemsOf(window->ui.Combo_ExternUsers),
              (QStringList{QStringLiteral("Geen Speler"), QStringLiteral("bob"), QStringLiteral("ExtSpeler02"), QStringLiteral("ExtSpeler03")}));
    // Loading selects nobody, not even bob, who is stored as active.
    EXPECT_EQ(window->ui.Combo_ExternUsers->currentIndex(), 0);
    EXPECT_EQ(g.ExtUsers.CurExtUser, 0);
    EXPECT_TRUE(window->ui.Cmd_RemoveFolder->isEnabled());

    QStringList left = others;
    left.append(QStringLiteral("sub.act"));
    // Sorted because entryList returns the names in order; all of them are lower case, so both
    // sorts agree.
    left.sort();
    for (const QTemporaryDir* dir : {&shared1, &shared2})
        EXPECT_EQ(QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name), left) << dir->path().toStdString();
}

// A copy killed in the middle of a write left its temporary file behind, in its data folder or a
// shared folder: its next start removes its own, by its identity, and nothing else.
TEST_F(StartUp, AStartRemovesItsOwnLeftoverTemporaryFiles)
{
    QTemporaryDir data;
    QTemporaryDir shared1;
    QTemporaryDir shared2;
    // The part after the program's name is the LocalID stored below, and that is what marks a file
    // as this copy's own. The counter gives each folder its own name: -1 in the data folder, -2
    // and -3 in the shared ones.
    const QString own = QStringLiteral(".tarvelon-001A2B3C4D5E-4711-%1.tmp");
    // One file carries another copy's identity and one carries none; both have to stay.
    const QStringList others = {QStringLiteral(".tarvelon-0F0F0F0F0F0F-4711-1.tmp"), QStringLiteral(".tarvelon-4711-1.tmp"),
                                QStringLiteral("anna.tvl")};
    int n = 0;
    for (const QTemporaryDir* dir : {&data, &shared1, &shared2}) {
        const QDir d(dir->path());
        touch(d, own.arg(++n));
        for (const QString& name : others)
            touch(d, name);
    }
    // Has to be set before the start, which clears this folder as well as those of the players.
    global().DataFolder = platform::Add_Backslash(data.path());
    SaveSetting(QStringLiteral("LocalID"), QStringLiteral("001A2B3C4D5E"));
    SaveSetting(QStringLiteral("LocalUser"), QStringLiteral("Jan"));
    SaveSetting(QStringLiteral("ExtUsersCount"), QStringLiteral("2"));
    SaveSetting(QStringLiteral("Folder01"), shared1.path());
    SaveSetting(QStringLiteral("External_User01"), QStringLiteral("bob"));
    SaveSetting(QStringLiteral("Folder02"), shared2.path());
    SaveSetting(QStringLiteral("External_User02"), QStringLiteral("carl"));

    window->players.Init_ExternUsers();

    QStringList expected = others;
    expected.sort();
    // Counting starts again so that the same folder order rebuilds the names made above for the
    // log check.
    n = 0;
    for (const QTemporaryDir* dir : {&data, &shared1, &shared2}) {
        const QDir d(dir->path());
        // Names with a leading dot are hidden files on Unix. Without QDir::Hidden the list would
        // show neither a leftover nor the foreign files that must remain.
        EXPECT_EQ(d.entryList(QDir::Files | QDir::Hidden, QDir::Name), expected) << dir->path().toStdString();
        EXPECT_TRUE(logTexts().contains(QStringLiteral("removed leftover temporary file ") + d.filePath(own.arg(++n))
                                        + QStringLiteral(" at ")));
    }
}

TEST_F(StartUp, IdleResetHidesTheGameAndFreesTheIdleButtons)
{
    Controls& ui = window->ui;
    // Samples from each group of game widgets, with first and last elements of the arrays, so that
    // a loop stopping one short is noticed.
    QWidget* game[] = {ui.frDices, ui.Stock, ui.Homers, ui.KampComp[1], ui.Gevang_2, ui.Voertuig_1[0],
                       ui.Voertuig_2[10], ui.Mijn_1[4], ui.Mijn_2[0], ui.Vlagdekking_1, ui.Vlagdekking_2};
    for (QWidget* w : game)
        w->show();
    ui.Mijn_1_2[0]->show();
    ui.Mijn_2_1[4]->show();
    // Both buttons are put in the opposite of their idle state, so the checks below cannot pass
    // unless the reset sets them.
    ui.cmdStop->setEnabled(true);
    ui.cmdSluiten->setEnabled(false);
    global().BoardMessage = QStringLiteral("x");

    // The second run starts from an idle window: stopping when no game is on has to give the same
    // result.
    for (int run = 0; run < 2; ++run) {
        window->cmdStop_Click();
        // isHidden() tells whether the widget itself was hidden. isVisible() would also be false
        // just because its window is not shown.
        for (QWidget* w : game)
            EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString() << " run " << run;
        // The captured mines stay where they are.
        EXPECT_FALSE(ui.Mijn_1_2[0]->isHidden());
        EXPECT_FALSE(ui.Mijn_2_1[4]->isHidden());
        EXPECT_FALSE(ui.cmdStop->isEnabled());
        // The casts give the list one element type, which the loop needs as the widgets are of
        // different classes.
        for (QWidget* w : {static_cast<QWidget*>(ui.cmdStart), static_cast<QWidget*>(ui.frLokaal),
                           static_cast<QWidget*>(ui.cmdDisconnect), static_cast<QWidget*>(ui.cmdSluiten)})
            EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_TRUE(global().BoardMessage.isEmpty());
        EXPECT_FALSE(window->guards.SpelActief);
    }
    // Neither run may sound a chime.
    EXPECT_TRUE(chimes.empty());
}
