#include "base/message_board.h"
#include "link_fixture.h"

#include <QGroupBox>
#include <QPushButton>

namespace {

class Invitations : public LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        platform::setMsgAnswerer([this](const QString& title, const QString& text) {
            messageTitles.push_back(title);
            messageTexts.push_back(text);
            return answer;
        });
    }

    void poll() { window->players.invitations.Poll_Invitations(); }
    // Whether this copy is connected; the "Verbonden" box must show the same.
    bool connected()
    {
        EXPECT_EQ(ui().Check1->isChecked(), global().ExtUsers.Verbonden);
        return global().ExtUsers.Verbonden;
    }

    void expectConnectedWith(int i, const QString& name)
    {
        EXPECT_TRUE(connected());
        EXPECT_EQ(global().ExtUsers.CurExtUser, i);
        EXPECT_EQ(ui().Combo_ExternUsers->currentIndex(), i);
        EXPECT_FALSE(ui().frExtern->isEnabled());
        EXPECT_FALSE(ui().frLokaal->isEnabled());
        EXPECT_TRUE(ui().cmdStart->isEnabled());
        EXPECT_EQ(global().BoardMessage,
                  Format_Board_Message(QStringLiteral("U bent nu verbonden met ") + name
                                       + QStringLiteral(". druk op 'spel starten' om Tarvelon te beginnen...")));
        EXPECT_TRUE(logTexts().contains(QStringLiteral("connected and locked with ") + name + QStringLiteral(" at ")));
        EXPECT_FALSE(window->guards.Busy);
    }

    platform::MsgResult answer = platform::MsgResult::Yes;
};

TEST_F(Invitations, InvitingNeedsASelectedPresentPlayerAndAanwezig)
{
    Global& g = global();
    struct Case {
        int selected;
        bool ticked;
        bool active;
        bool usable;
    } cases[] = {{0, true, true, false}, {1, false, true, false}, {1, true, false, false}, {1, true, true, true}};
    for (const Case& c : cases) {
        select(c.selected);
        ui().ShareStatus->setChecked(c.ticked);
        g.ExtUsers.player(1)->active = c.active;
        poll();
        EXPECT_EQ(ui().cmdRequestToPlay->isEnabled(), c.usable) << c.selected << c.ticked << c.active;
    }

    ui().cmdRequestToPlay->click();
    EXPECT_EQ(userId(1, "Bob.rqs"), g.LocalID);
    EXPECT_TRUE(logTexts().contains("sending Anna a request to play at "));
    EXPECT_FALSE(connected());
}

TEST_F(Invitations, AcceptingConnectsWithTheInviterAndAnswersInHisFolder)
{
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
    EXPECT_EQ(messageTitles.size(), 1);
    EXPECT_TRUE(has(2, "Carl.rqs"));
}

TEST_F(Invitations, RefusingDeletesOnlyTheInvitation)
{
    answer = platform::MsgResult::No;
    writeLinkFile(1, "Anna.rqs", AnnaId);
    writeLinkFile(1, "Anna.xid", AnnaId);
    poll();
    EXPECT_EQ(messageTitles.size(), 1);
    EXPECT_FALSE(has(1, "Anna.rqs"));
    EXPECT_TRUE(has(1, "Anna.xid"));
    EXPECT_FALSE(has(1, "Bob.acc"));
    EXPECT_FALSE(connected());
    EXPECT_FALSE(window->guards.Busy);
    EXPECT_EQ(global().ExtUsers.CurExtUser, 0);
}

TEST_F(Invitations, AcceptanceOfOurOwnInvitationConnects)
{
    select(2);
    ui().cmdRequestToPlay->setEnabled(true);
    ui().cmdRequestToPlay->click();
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
    window->players.knownPeers.noteId(annaDir.path(), AnnaId, global().LocalID);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window->players.knownPeers.invitedFolders.clear();
        if (c.invite)
            window->players.knownPeers.invitedFolders.insert(annaDir.path());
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
    EXPECT_TRUE(has(1, "ExtSpeler01.rqs"));
}

TEST_F(Invitations, DisconnectingDeletesTheLinkFilesOfTheOpponentsFolderOnly)
{
    writeLinkFile(1, "Anna.rqs", AnnaId);
    poll();
    ASSERT_TRUE(connected());
    ui().ShareStatus->setChecked(true);
    const char* linkFiles[] = {"Anna.xid", "Bob.xid", "Bob.rqs", "Old.ACC", "Anna.acc"};
    for (const char* name : linkFiles) {
        writeLinkFile(1, name, AnnaId);
        writeLinkFile(2, name, CarlId);
    }
    writeLinkFile(1, "Anna.wrp", AnnaId);
    writeLinkFile(1, "notes.txt", AnnaId);
    ASSERT_TRUE(folder(1).mkdir("sub.xid"));

    window->players.invitations.cmdDisconnect_Click();
    for (const char* name : linkFiles) {
        EXPECT_FALSE(has(1, name)) << name;
        EXPECT_TRUE(has(2, name)) << name;
    }
    EXPECT_TRUE(has(1, "Anna.wrp"));
    EXPECT_TRUE(has(1, "notes.txt"));
    EXPECT_TRUE(has(1, "sub.xid"));

    EXPECT_FALSE(connected());
    EXPECT_EQ(global().ExtUsers.CurExtUser, 0);
    EXPECT_EQ(ui().Combo_ExternUsers->currentIndex(), 0);
    EXPECT_TRUE(ui().frExtern->isEnabled());
    EXPECT_TRUE(ui().ShareStatus->isEnabledTo(ui().frLokaal));
    EXPECT_FALSE(ui().ShareStatus->isChecked());
    EXPECT_FALSE(ui().cmdStart->isEnabled());
    EXPECT_FALSE(ui().cmdStop->isEnabled());
    EXPECT_TRUE(global().BoardMessage.isEmpty());
    EXPECT_FALSE(window->guards.Busy);

    // Nobody selected: nothing is deleted, the controls are reset all the same.
    writeLinkFile(1, "Anna.xid", AnnaId);
    ui().cmdStart->setEnabled(true);
    window->players.invitations.cmdDisconnect_Click();
    EXPECT_TRUE(has(1, "Anna.xid"));
    EXPECT_FALSE(ui().cmdStart->isEnabled());

    // An acceptance after the disconnect needs a new invitation.
    writeLinkFile(1, "Anna.acc", AnnaId);
    poll();
    EXPECT_FALSE(connected());

    // Present again, and no longer connected: every folder keeps the own presence file.
    ui().ShareStatus->setChecked(true);
    window->players.presence.Poll_Presence();
    EXPECT_TRUE(has(1, "Bob.xid"));
    EXPECT_TRUE(has(2, "Bob.xid"));
}

} // namespace
