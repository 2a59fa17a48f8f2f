#include "link_fixture.h"
#include "base/message_board.h"
#include "platform/clock.h"
#include "platform/settings.h"
#include "tests/support/test_names.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTimer>

namespace {

using Presence = LinkFixture;

TEST_F(Presence, OwnFileFollowsAanwezigAndTheConnection)
{
    polls(1);
    EXPECT_FALSE(has(1, "Bob.xid"));
    EXPECT_FALSE(has(2, "Bob.xid"));

    fakes.local.setPresent(true);
    EXPECT_TRUE(fakes.local.shownPresent);
    polls(1);
    EXPECT_EQ(userId(1, "Bob.xid"), global().LocalID);
    EXPECT_EQ(userId(2, "Bob.xid"), global().LocalID);
    EXPECT_TRUE(logTexts().contains("timer 1 event 1c - action counter = 2 - writing local player ID file for Carl at "))
        << logTexts().join('\n').toStdString();

    // Connected with Anna: only her folder keeps the file.
    select(1);
    global().ExtUsers.Verbonden = true;
    polls(1);
    EXPECT_TRUE(has(1, "Bob.xid"));
    EXPECT_FALSE(has(2, "Bob.xid"));
    EXPECT_TRUE(logTexts().contains("timer 1 event 1b - action counter = 3 - removing local player ID file for Carl at "));

    QFile::remove(folder(1).filePath("Bob.xid"));
    polls(1);
    EXPECT_TRUE(has(1, "Bob.xid"));
    EXPECT_TRUE(logTexts().contains("timer 1 event 1a - action counter = 4 - writing local player ID file for Anna at "));

    fakes.local.setPresent(false);
    EXPECT_FALSE(fakes.local.shownPresent);
    polls(1);
    EXPECT_FALSE(has(1, "Bob.xid"));
    EXPECT_TRUE(logTexts().contains("switch on-line status off at "));
    EXPECT_TRUE(logTexts().contains("timer 1 event 1d - action counter = 5 - removing local player ID file for Anna at "));
}

// The poll timer ticks every 250 ms and runs the invitation poll and the presence poll in turn,
// each every 500 ms, the invitations first.
TEST_F(Presence, ThePollTimerRunsTheInvitationAndPresencePollsInTurn)
{
    select(1);
    global().ExtUsers.player(1)->active = true;
    fakes.local.setPresent(true);
    // The invitation poll lets the player invite the present player; the presence poll counts.
    struct Tick {
        bool invited;
        int presencePolls;
    };
    for (const Tick expected : {Tick{true, 0}, Tick{false, 1}, Tick{true, 1}, Tick{false, 2}}) {
        fakes.list.setUsable(ListItem::cmdRequestToPlay, false);
        link.Action_Timer_Timer();
        EXPECT_EQ(fakes.list.usable(ListItem::cmdRequestToPlay), expected.invited);
        EXPECT_EQ(link.presence.actionCounter(), expected.presencePolls);
    }
}

TEST_F(Presence, PollsPauseWhileBusyOrWithoutPlayers)
{
    guards.Busy = true;
    polls(3);
    EXPECT_EQ(link.presence.actionCounter(), 0);
    guards.Busy = false;
    polls(1);
    EXPECT_EQ(link.presence.actionCounter(), 1);
}

TEST_F(Presence, TheSelectedPlayerGoesGreenWhenHisFileComesBackAndRedWhenItStaysAway)
{
    Global& g = global();
    select(1);
    writeLinkFile(1, "Anna.xid", AnnaId);
    writeLinkFile(2, "Carl.xid", CarlId);

    // A file left from before is deleted at the first step, in every folder.
    polls(1);
    EXPECT_FALSE(has(1, "Anna.xid"));
    EXPECT_FALSE(has(2, "Carl.xid"));
    EXPECT_TRUE(logTexts().contains("timer 1 event 2d - action counter = 1 - removing ID file from Anna at "));
    polls(1);
    EXPECT_FALSE(listPresent());
    EXPECT_FALSE(g.ExtUsers.player(1)->active);

    // Anna writes it again: present at the next poll. Carl is not selected: nothing changes for him.
    writeLinkFile(1, "Anna.xid", AnnaId);
    writeLinkFile(2, "Carl.xid", CarlId);
    polls(1);
    EXPECT_TRUE(listPresent());
    EXPECT_TRUE(g.ExtUsers.player(1)->active);
    EXPECT_FALSE(g.ExtUsers.player(2)->active);
    EXPECT_TRUE(logTexts().contains("timer 1 event 2f - action counter = 3 - labeling Anna as present at "));

    // She renews it after each deletion and stays present through the cycle.
    for (int k = 0; k < 80; ++k) {
        polls(1);
        writeLinkFile(1, "Anna.xid", AnnaId);
    }
    EXPECT_TRUE(listPresent());

    // She stops: absent at the next step 0.
    pollTo(1);
    pollTo(0);
    EXPECT_FALSE(listPresent());
    EXPECT_FALSE(g.ExtUsers.player(1)->active);
    EXPECT_TRUE(logTexts().contains("timer 1 event 2e - action counter = 0 - labeling Anna as absent at "));

    // Another selection whose flag is still set stays red until he is seen absent and present again.
    g.ExtUsers.player(2)->active = true;
    select(2);
    pollTo(2);
    writeLinkFile(2, "Carl.xid", CarlId);
    polls(5);
    EXPECT_FALSE(listPresent());
    pollTo(1);
    pollTo(0);
    pollTo(2);
    writeLinkFile(2, "Carl.xid", CarlId);
    polls(1);
    EXPECT_TRUE(listPresent());
}

TEST_F(Presence, ConnectedOnlyTheOpponentsFileCounts)
{
    select(2);
    global().ExtUsers.Verbonden = true;
    writeLinkFile(1, "Anna.xid", AnnaId);
    writeLinkFile(2, "Carl.xid", CarlId);
    polls(1);
    EXPECT_TRUE(has(1, "Anna.xid"));
    EXPECT_FALSE(has(2, "Carl.xid"));
    EXPECT_TRUE(logTexts().contains("timer 1 event 2a - action counter = 1 - removing ID file from Carl at "));
    writeLinkFile(2, "Carl.xid", CarlId);
    polls(1);
    EXPECT_TRUE(logTexts().contains("timer 1 event 2c - action counter = 2 - labeling Carl as present at "));
    QFile::remove(folder(2).filePath("Carl.xid"));
    pollTo(0);
    EXPECT_TRUE(logTexts().contains("timer 1 event 2b - action counter = 0 - labeling Carl as absent at "));
}

// Which name step 60 learns from the presence files in Anna's folder, whose known name
// ("Anna") has no file there.
struct NameCase {
    const char* what;
    std::vector<std::pair<const char*, const char*>> files; // file name, USER_ID ("" = no key)
    const char* learned;                                    // nullptr: the name stays "Anna"
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.what; }

class NameLearning : public LinkFixture, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NameLearning, LearnsOnlyAnotherPlayersValidName)
{
    const NameCase& c = GetParam();
    // Our own presence files lie in the folder too.
    fakes.local.setPresent(true);
    for (const auto& [file, id] : c.files) {
        if (*id)
            writeLinkFile(1, file, id);
        else
            QFile(folder(1).filePath(file)).open(QIODevice::WriteOnly);
    }
    // The files are there again after the deletion at step 1 (which finds no "Anna.xid").
    pollTo(60);
    const QString expected = c.learned ? QString::fromUtf8(c.learned) : QStringLiteral("Anna");
    EXPECT_EQ(global().ExtUsers.player(1)->name, expected);
    EXPECT_EQ(fakes.list.items.at(1), expected);
    EXPECT_EQ(platform::GetSetting(QStringLiteral("External_User01")), expected);
    if (c.learned) {
        EXPECT_TRUE(logTexts().contains(QStringLiteral("timer 1 event 3 - action counter = 60 - name of external player Anna changed to ")
                                        + expected + QStringLiteral(" at ")));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, NameLearning,
    ::testing::Values(
        NameCase{"new name", {{"Annie.xid", "ANNA00000001"}}, "Annie"},
        NameCase{"only our own file", {{"Bob.xid", "BOB000000001"}}, nullptr},
        NameCase{"no identity reads as our own", {{"Annie.xid", ""}}, nullptr},
        NameCase{"our own name in another case", {{"BOB.xid", "ANNA00000001"}}, nullptr},
        NameCase{"digits", {{"Anna2.xid", "ANNA00000001"}}, nullptr},
        NameCase{"too long", {{"Annabellaxyz.xid", "ANNA00000001"}}, nullptr},
        NameCase{"dot dot", {{"...xid", "ANNA00000001"}}, nullptr},
        NameCase{"a conflict copy", {{"Annie (conflict).xid", "ANNA00000001"}}, nullptr},
        NameCase{"a bad one beside a good one", {{"Anna_1.xid", "ANNA00000001"}, {"Annie.xid", "ANNA00000001"}}, "Annie"},
        NameCase{"another extension", {{"Annie.XID", "ANNA00000001"}, {"Annie.rqs", "ANNA00000001"}}, nullptr}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return test_names::identifier(info.param.what); });

TEST_F(Presence, KnownNameWithAForeignIdentityIsConfirmed)
{
    writeLinkFile(1, "Anna.xid", AnnaId);
    writeLinkFile(1, "Annie.xid", AnnaId);
    polls(1); // deletes Anna.xid
    writeLinkFile(1, "Anna.xid", AnnaId);
    pollTo(60);
    EXPECT_EQ(global().ExtUsers.player(1)->name, QStringLiteral("Anna"));
}

// Presence files in Anna's folder beside ours: which of them tell of another player who shares
// our name or our identity (we are "Bob", BOB000000001, and were "Robert" before).
TEST_F(Presence, AnotherPlayerWithOurNameOrIdentityIsToldOnce)
{
    struct Case {
        const char* file;
        const char* id;       // "" = no USER_ID
        const char* logTail;  // nullptr: nothing to tell
    };
    const char* const identity = " carries our own identity under another name at ";
    const char* const name = " carries our own name under another identity at ";
    const Case cases[] = {
        {"Zed.xid", "BOB000000001", identity},
        {"bob.xid", "ZED000000001", name},
        {"Robert.xid", "BOB000000001", nullptr},  // ours from before the new name
        {"Yves.xid", "", nullptr},
        {"Anna.xid", "ANNA00000001", nullptr},
    };
    const QString told = Format_Board_Message(QStringLiteral("een andere speler in deze map gebruikt dezelfde naam of identiteit"));
    global().OldLocalUser = QStringLiteral("Robert");
    fakes.local.setPresent(true);
    for (const Case& c : cases) {
        if (*c.id)
            writeLinkFile(1, c.file, QString::fromLatin1(c.id));
        else
            QFile(folder(1).filePath(c.file)).open(QIODevice::WriteOnly);
    }
    const auto lines = [this](const Case& c) {
        return logTexts().count(QStringLiteral("presence file ") + folder(1).filePath(c.file) + QString::fromLatin1(c.logTail));
    };

    pollTo(60);
    for (const Case& c : cases) {
        if (c.logTail) {
            EXPECT_EQ(lines(c), 1) << c.file;
        }
    }
    EXPECT_EQ(logTexts().filter(QRegularExpression(QStringLiteral("^presence file "))).size(), 2)
        << logTexts().join('\n').toStdString();
    EXPECT_EQ(global().BoardMessage, told);

    // The next cycle neither logs the same files again nor tells the board again.
    msgBoard_Click();
    writeLinkFile(1, "Anna.xid", AnnaId);
    pollTo(0);
    pollTo(60);
    for (const Case& c : cases) {
        if (c.logTail) {
            EXPECT_EQ(lines(c), 1) << c.file;
        }
    }
    EXPECT_EQ(global().BoardMessage, QString());
}

TEST_F(Presence, APresenceFileThatWillNotGoAwayHoldsNothing)
{
    // A folder under the peer's file name cannot be deleted.
    ASSERT_TRUE(folder(1).mkdir("Anna.xid"));
    QElapsedTimer clock;
    clock.start();
    polls(1);
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_TRUE(logTexts().contains(QStringLiteral("could not delete ") + folder(1).filePath("Anna.xid") + QStringLiteral(" at ")));
    polls(1);
    EXPECT_EQ(link.presence.actionCounter(), 2);
}

} // namespace
