/*
 * Exercises how two copies agree to play by leaving small files in each other's folders, and how
 * they part again. A test writes such a file as the other player would, runs one poll by hand, and
 * then compares the folders, the boxes shown, the log, the board text and the controls. The local
 * player is Bob: files named after him are what this side sent, files named after Anna or Carl are
 * what it received. Player numbers 1 and 2 stand for Anna and Carl, and the same number picks the
 * folder, the player's slot and the row in the list.
 */
#include "base/message_board.h"
#include "link_fixture.h"

namespace {

class Invitations : public LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        // The box is answered from `answer` at the moment it appears, so a test can change its
        // reply between two polls without installing a new answerer. Title and text are recorded
        // first, so an empty `messageTitles` proves that no question was asked.
        platform::setMsgAnswerer([this](const QString& title, const QString& text) {
            messageTitles.push_back(title);
            messageTexts.push_back(text);
            return answer;
        });
    }

    void poll() { link.invitations.Poll_Invitations(); }
    // Whether this copy is connected; the "Verbonden" box must show the same.
    bool connected()
    {
        EXPECT_EQ(fakes.local.shownConnected, global().ExtUsers.Verbonden);
        return global().ExtUsers.Verbonden;
    }

    // The full state after connecting, whichever side invited: the opponent is the current player
    // and the selected row, the choice of players and the own details are locked, and the start
    // button is free. `Busy` must be down again, as the box that led here has been dealt with.
    void expectConnectedWith(int i, const QString& name)
    {
        EXPECT_TRUE(connected());
        EXPECT_EQ(global().ExtUsers.CurExtUser, i);
        EXPECT_EQ(fakes.list.selected(), i);
        EXPECT_FALSE(fakes.list.usable(ListItem::frExtern));
        EXPECT_FALSE(fakes.local.usable(LocalItem::frLokaal));
        EXPECT_TRUE(fakes.control.usable(Button::cmdStart));
        EXPECT_EQ(global().BoardMessage,
                  Format_Board_Message(QStringLiteral("U bent nu verbonden met ") + name
                                       + QStringLiteral(". druk op 'spel starten' om Tarvelon te beginnen...")));
        EXPECT_TRUE(logTexts().contains(QStringLiteral("connected and locked with ") + name + QStringLiteral(" at ")));
        EXPECT_FALSE(guards.Busy);
    }

    // Yes unless a test says otherwise, so a plain poll() on a valid invitation connects.
    platform::MsgResult answer = platform::MsgResult::Yes;
};

TEST_F(Invitations, InvitingNeedsASelectedPresentPlayerAndAanwezig)
{
    Global& g = global();
    // The first three rows each break one condition: nobody selected, not ticked as present, other
    // player not active. Only the last meets all three.
    struct Case {
        int selected;
        bool ticked;
        bool active;
        bool usable;
    } cases[] = {{0, true, true, false}, {1, false, true, false}, {1, true, false, false}, {1, true, true, true}};
    for (const Case& c : cases) {
        select(c.selected);
        fakes.local.setPresent(c.ticked);
        g.ExtUsers.player(1)->active = c.active;
        poll();
        EXPECT_EQ(fakes.list.usable(ListItem::cmdRequestToPlay), c.usable) << c.selected << c.ticked << c.active;
    }

    // Relies on the last row above, which left player 1 selected, active and the button usable.
    clickRequestToPlay();
    // The request lies in the invited player's folder, is named after the sender and holds the
    // sender's identity.
    EXPECT_EQ(userId(1, "Bob.rqs"), g.LocalID);
    EXPECT_TRUE(logTexts().contains("sending Anna a request to play at "));
    EXPECT_FALSE(connected());
}

TEST_F(Invitations, AcceptingConnectsWithTheInviterAndAnswersInHisFolder)
{
    // Carl is selected while Anna invites, so the test can tell the inviter from the selected
    // player: the answer must go to folder 1, and the selection must move from 2 to 1.
    select(2);
    writeLinkFile(1, "Anna.rqs", AnnaId);
    poll();
    EXPECT_EQ(messageTitles, QStringList{QStringLiteral("Spelletje 'Tarvelon!' spelen???")});
    EXPECT_EQ(messageTexts, QStringList{QStringLiteral("U ontving een uitnodiging van Anna. Aanvaardt u deze uitnodiging?")});
    EXPECT_EQ(chimes, std::vector<int>{2});
    EXPECT_FALSE(has(1, "Anna.rqs"));
    EXPECT_EQ(userId(1, "Bob.acc"), global().LocalID);
    EXPECT_FALSE(has(2, "Bob.acc"));
    expectConnectedWith(1, QStringLiteral("Anna"));
    EXPECT_TRUE(logTexts().contains("recieved a request to play from Anna at "));
    EXPECT_TRUE(logTexts().contains("sending acceptance to play at "));

    // Connected: no question for another invitation.
    writeLinkFile(2, "Carl.rqs", CarlId);
    poll();
    // The list was not cleared, so the one title is still Anna's question from the first poll.
    EXPECT_EQ(messageTitles.size(), 1);
    EXPECT_TRUE(has(2, "Carl.rqs"));
}

TEST_F(Invitations, RefusingDeletesOnlyTheInvitation)
{
    answer = platform::MsgResult::No;
    writeLinkFile(1, "Anna.rqs", AnnaId);
    // Her presence file lies beside the invitation to show that a refusal removes that single file
    // and not everything that carries her name.
    writeLinkFile(1, "Anna.xid", AnnaId);
    poll();
    EXPECT_EQ(messageTitles.size(), 1);
    EXPECT_FALSE(has(1, "Anna.rqs"));
    EXPECT_TRUE(has(1, "Anna.xid"));
    EXPECT_FALSE(has(1, "Bob.acc"));
    EXPECT_FALSE(connected());
    EXPECT_FALSE(guards.Busy);
    EXPECT_EQ(global().ExtUsers.CurExtUser, 0);
}

// Connected with Anna, no game running, her copy starts anew and invites again: she no longer
// knows the connection, so the question is asked as if this side were not connected. While a
// game runs her invitation waits and nothing changes.
TEST_F(Invitations, TheConnectedPlayerInvitingAgainIsAnsweredBetweenGames)
{
    const struct {
        const char* what;
        bool gameRuns;
        platform::MsgResult answer;
        bool asked, accepted;
    } cases[] = {
        {"accepted between games", false, platform::MsgResult::Yes, true, true},
        {"refused between games", false, platform::MsgResult::No, true, false},
        {"while a game runs", true, platform::MsgResult::Yes, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeLinkFile(1, "Anna.rqs", AnnaId);
        // The refused row leaves `answer` at No; without this the next row would refuse the first
        // invitation and never connect.
        answer = platform::MsgResult::Yes;
        poll();
        ASSERT_TRUE(connected());
        QFile::remove(folder(1).filePath("Bob.acc"));  // her copy took the acceptance
        messageTitles.clear();
        // A text of the test's own, so that a refusal or a running game can be shown to leave the
        // board as it was.
        const QString board = Format_Board_Message(QStringLiteral("het vorige spel is afgelopen"));
        global().BoardMessage = board;
        fakes.control.setUsable(Button::cmdStart, !c.gameRuns);
        guards.SpelActief = c.gameRuns;

        writeLinkFile(1, "Anna.rqs", AnnaId);
        writeLinkFile(2, "Carl.rqs", CarlId);
        answer = c.answer;
        poll();
        EXPECT_EQ(messageTitles, c.asked ? QStringList{QStringLiteral("Spelletje 'Tarvelon!' spelen???")} : QStringList{});
        // Once the question is asked the invitation is used up, whether the answer is Yes or No;
        // unasked, it stays for a later poll.
        EXPECT_EQ(has(1, "Anna.rqs"), !c.asked);
        EXPECT_TRUE(has(2, "Carl.rqs")) << "only the connected player's invitation is answered";
        EXPECT_EQ(has(1, "Bob.acc"), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(userId(1, "Bob.acc"), global().LocalID);
            expectConnectedWith(1, QStringLiteral("Anna"));
        } else {
            EXPECT_TRUE(connected());
            EXPECT_EQ(global().ExtUsers.CurExtUser, 1);
            EXPECT_EQ(global().BoardMessage, board);
            EXPECT_EQ(fakes.control.usable(Button::cmdStart), !c.gameRuns);
            EXPECT_FALSE(guards.Busy);
        }

        guards.SpelActief = false;
        // Disconnecting clears only Anna's folder, including the invitation left by the running
        // game. Carl's has to be removed by hand, or the next row would start unconnected with two
        // invitations waiting.
        link.invitations.cmdDisconnect_Click();
        QFile::remove(folder(2).filePath("Carl.rqs"));
    }
}

TEST_F(Invitations, AcceptanceOfOurOwnInvitationConnects)
{
    select(2);
    // No poll has run in this test to make the button usable, so it is set directly.
    fakes.list.setUsable(ListItem::cmdRequestToPlay, true);
    clickRequestToPlay();
    writeLinkFile(2, "Carl.acc", CarlId);
    poll();
    EXPECT_EQ(messageTitles, QStringList{QStringLiteral("Spelen maar!!!")});
    EXPECT_EQ(messageTexts, QStringList{QStringLiteral("Carl heeft jouw uitnodiging aanvaard.")});
    EXPECT_FALSE(has(2, "Carl.acc"));
    expectConnectedWith(2, QStringLiteral("Carl"));
    EXPECT_TRUE(logTexts().contains("recieved acceptance to play at "));
}

// An invitation or acceptance that does not fit what this side knows is logged and deleted.
TEST_F(Invitations, ForeignOrUninvitedAnswersAreIgnored)
{
    struct Case {
        const char* what;
        const char* file;
        QString id;
        bool invite;
    } cases[] = {
        {"acceptance without invitation", "Anna.acc", AnnaId, false},
        {"acceptance with another identity than her presence file", "Anna.acc", CarlId, true},
        {"acceptance with our own identity", "Anna.acc", global().LocalID, true},
        {"invitation with another identity than her presence file", "Anna.rqs", CarlId, false},
        {"invitation without identity", "Anna.rqs", QString(), false},
    };
    // Her identity is known from her presence file.
    link.knownPeers.noteId(annaDir.path(), AnnaId, global().LocalID);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts without invitations, so one noted for an earlier row cannot make a later
        // acceptance valid.
        link.knownPeers.invitedFolders.clear();
        // What counts as invited is kept by folder path, not by player name.
        if (c.invite)
            link.knownPeers.invitedFolders.insert(annaDir.path());
        // Opening for writing creates the file with nothing in it, which gives an invitation
        // without an identity.
        if (c.id.isEmpty())
            QFile(folder(1).filePath(c.file)).open(QIODevice::WriteOnly);
        else
            writeLinkFile(1, c.file, c.id);
        poll();
        EXPECT_FALSE(connected());
        EXPECT_TRUE(messageTitles.isEmpty());
        EXPECT_FALSE(has(1, c.file));
        EXPECT_TRUE(logTexts().contains(QStringLiteral("ignoring ") + folder(1).filePath(c.file)
                                        + QStringLiteral(" that does not come from an invited Anna at ")));
    }
}

TEST_F(Invitations, UnlearnedNamesSendNothing)
{
    // Anna's slot still carries its placeholder: a file under it is not seen.
    global().ExtUsers.player(1)->name = QStringLiteral("ExtSpeler01");
    writeLinkFile(1, "ExtSpeler01.rqs", AnnaId);
    poll();
    EXPECT_TRUE(messageTitles.isEmpty());
    // Left where it is, unlike a mismatched file under a learned name, which is deleted.
    EXPECT_TRUE(has(1, "ExtSpeler01.rqs"));
}

TEST_F(Invitations, DisconnectingDeletesTheLinkFilesOfTheOpponentsFolderOnly)
{
    writeLinkFile(1, "Anna.rqs", AnnaId);
    poll();
    ASSERT_TRUE(connected());
    fakes.local.setPresent(true);
    // The names cover both players and a stranger, and one extension is in capitals: what is
    // deleted depends on the extension in either case, not on whose file it is.
    const char* linkFiles[] = {"Anna.xid", "Bob.xid", "Bob.rqs", "Old.ACC", "Anna.acc"};
    for (const char* name : linkFiles) {
        writeLinkFile(1, name, AnnaId);
        writeLinkFile(2, name, CarlId);
    }
    writeLinkFile(1, "Anna.wrp", AnnaId);
    writeLinkFile(1, "notes.txt", AnnaId);
    // A folder whose name ends like a presence file; only files may be deleted.
    ASSERT_TRUE(folder(1).mkdir("sub.xid"));

    link.invitations.cmdDisconnect_Click();
    for (const char* name : linkFiles) {
        EXPECT_FALSE(has(1, name)) << name;
        EXPECT_TRUE(has(2, name)) << name;
    }
    EXPECT_TRUE(has(1, "Anna.wrp"));
    EXPECT_TRUE(has(1, "notes.txt"));
    EXPECT_TRUE(has(1, "sub.xid"));

    EXPECT_FALSE(connected());
    EXPECT_EQ(global().ExtUsers.CurExtUser, 0);
    EXPECT_EQ(fakes.list.selected(), 0);
    EXPECT_TRUE(fakes.list.usable(ListItem::frExtern));
    EXPECT_TRUE(fakes.local.usable(LocalItem::ShareStatus));
    EXPECT_FALSE(fakes.local.present());
    EXPECT_FALSE(fakes.control.usable(Button::cmdStart));
    EXPECT_FALSE(fakes.panel.isEnabled(turn::PanelItem::cmdStop));
    EXPECT_TRUE(global().BoardMessage.isEmpty());
    EXPECT_FALSE(guards.Busy);

    // Nobody selected: nothing is deleted, the controls are reset all the same.
    writeLinkFile(1, "Anna.xid", AnnaId);
    // Made usable again first, so that the check below shows this second click resetting it.
    fakes.control.setUsable(Button::cmdStart, true);
    link.invitations.cmdDisconnect_Click();
    EXPECT_TRUE(has(1, "Anna.xid"));
    EXPECT_FALSE(fakes.control.usable(Button::cmdStart));

    // An acceptance after the disconnect needs a new invitation.
    writeLinkFile(1, "Anna.acc", AnnaId);
    poll();
    EXPECT_FALSE(connected());

    // Present again, and no longer connected: every folder keeps the own presence file.
    fakes.local.setPresent(true);
    link.presence.Poll_Presence();
    // The disconnect deleted this file from Anna's folder, so the presence poll must have written
    // it anew.
    EXPECT_TRUE(has(1, "Bob.xid"));
    EXPECT_TRUE(has(2, "Bob.xid"));
}

} // namespace
