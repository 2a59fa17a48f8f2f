// How the name box commits a name when it loses the focus, without a window.

#include "link_core.h"
#include "platform/settings.h"

using platform::GetSetting;

namespace {

// The local player Piet, with the external player jan in the list.
class NameCommit : public LinkCore {
protected:
    void SetUp() override
    {
        LinkCore::SetUp();
        Global& g = global();
        g.LocalUser = QStringLiteral("Piet");
        g.ExtUsers.append({QStringLiteral("/srv/deel"), QStringLiteral("jan"), false});
        fakes.local.name = g.LocalUser;
    }

    // The box gets the focus, `text` is typed into it, and the focus moves on: the commit.
    void commit(const QString& text)
    {
        link.nameBox.User_Name_GotFocus();
        fakes.local.name = text;
        link.nameBox.User_Name_LostFocus();
    }
};

} // namespace

TEST_F(NameCommit, CommitKeepsTheNameUnlessANewFreeNameIsGiven)
{
    struct Case { const char* typed; const char* shown; const char* localUser; const char* message; };
    const Case cases[] = {
        {"", "Piet", "Piet", nullptr},
        {"je_naam", "Piet", "Piet", nullptr},
        {"JAN", "Piet", "Piet", "Naam in gebruik"},     // another player's name in another case
        {"..", "Piet", "Piet", nullptr},                // no name for a file
        {"Piet", "Piet", "Piet", nullptr},
    };
    for (const Case& c : cases) {
        messageTitles.clear();
        chimes.clear();
        commit(QString::fromLatin1(c.typed));
        EXPECT_EQ(fakes.local.name, QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(global().LocalUser, QString::fromLatin1(c.localUser)) << c.typed;
        EXPECT_EQ(messageTitles, c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList{}) << c.typed;
        EXPECT_EQ(chimes, c.message ? std::vector<int>{2} : std::vector<int>{}) << c.typed;
    }
    EXPECT_EQ(GetSetting(QStringLiteral("LocalUser"), QStringLiteral("unset")), QStringLiteral("unset"));
}

TEST_F(NameCommit, ClashMessageNamesTheProblem)
{
    commit(QStringLiteral("Jan"));
    ASSERT_EQ(messageTexts.size(), 1);
    EXPECT_EQ(messageTexts.front(), QStringLiteral("Deze naam is in gebruik door \u00e9\u00e9n van de externe spelers,\n"
                                                   "gelieve een andere naam te gebruiken..."));
}

TEST_F(NameCommit, WithoutANameTheBoxFallsBackToItsPrompt)
{
    global().LocalUser.clear();
    fakes.local.name = QStringLiteral("je_naam");
    link.nameBox.User_Name_GotFocus();
    // The prompt makes way for typing.
    EXPECT_EQ(fakes.local.name, QString());
    link.nameBox.User_Name_LostFocus();
    EXPECT_EQ(fakes.local.name, QStringLiteral("je_naam"));
    EXPECT_TRUE(global().LocalUser.isEmpty());
}

// Enter moves the focus on and commits the name typed, also where the focus move tells the box
// nothing (a window that is not the active one); other keys pass the name rule or type nothing.
TEST_F(NameCommit, EnterCommitsAndMovesOnAndOtherKeysFollowTheRule)
{
    struct Key { char key; bool typed; };
    for (const Key k : {Key{'a', true}, Key{'Z', true}, Key{'-', true}, Key{'\'', true}, Key{'_', false}, Key{'1', false},
                        Key{'/', false}, Key{':', false}}) {
        qint16 code = k.key;
        link.nameBox.User_Name_KeyPress(code);
        EXPECT_EQ(code, k.typed ? k.key : 0) << k.key;
    }

    fakes.list.setUsable(link_views::PlayerListView::Item::frExtern, false);
    link.nameBox.User_Name_GotFocus();
    fakes.local.name = QStringLiteral("Els");
    qint16 enter = 13;
    link.nameBox.User_Name_KeyPress(enter);
    EXPECT_EQ(fakes.local.focusMovedOn, 1);
    EXPECT_TRUE(fakes.list.usable(link_views::PlayerListView::Item::frExtern));
    EXPECT_EQ(global().LocalUser, QStringLiteral("Els"));
    EXPECT_EQ(GetSetting(QStringLiteral("LocalUser")), QStringLiteral("Els"));
}
