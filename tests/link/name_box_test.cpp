#include "app/link_colours.h"
#include "link_window.h"
#include "platform/settings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

using platform::GetSetting;

namespace {

// The local player Piet, with the external player jan in the list and both frames usable.
class NameBoxTest : public LinkWindow {
protected:
    void SetUp() override
    {
        LinkWindow::SetUp();
        Global& g = global();
        g.LocalUser = QStringLiteral("Piet");
        g.ExtUsers.append({QStringLiteral("/srv/deel"), QStringLiteral("jan"), false});
        window->ui.User_Name->setText(g.LocalUser);
        window->ui.frLokaal->setEnabled(true);
        window->ui.frExtern->setEnabled(true);
    }

    // Puts `text` in the box while it has the focus, then moves the focus on: the commit.
    void commit(const QString& text)
    {
        QLineEdit* box = window->ui.User_Name;
        box->setFocus();
        box->setText(text);
        window->ui.Cmd_AddFolder->setFocus();
    }

    // Another window, active in front of the main window, as another program would be.
    static std::unique_ptr<QWidget> windowInFront()
    {
        auto other = std::make_unique<QWidget>();
        other->resize(200, 100);
        other->show();
        other->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(other.get()));
        return other;
    }
};

} // namespace

TEST_F(NameBoxTest, NewNameIsStoredWithTheOldAndMakesThePlayerAbsent)
{
    window->ui.ShareStatus->setChecked(true);
    link_colours::paintBackground(window->ui.User_Name, link_colours::Groen);

    commit(QStringLiteral("Klaas"));

    EXPECT_EQ(global().LocalUser, QStringLiteral("Klaas"));
    EXPECT_EQ(GetSetting(QStringLiteral("LocalUser")), QStringLiteral("Klaas"));
    EXPECT_EQ(GetSetting(QStringLiteral("OldLocalUser")), QStringLiteral("Piet"));
    EXPECT_TRUE(window->ui.ShareStatus->isEnabled());
    EXPECT_FALSE(window->ui.ShareStatus->isChecked());
    EXPECT_EQ(window->ui.User_Name->palette().color(QPalette::Base), link_colours::Rood);
}

TEST_F(NameBoxTest, FocusSelectsTheWholeName)
{
    window->ui.User_Name->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->ui.User_Name->selectedText(), QStringLiteral("Piet"));
}

TEST_F(NameBoxTest, KeysOutsideTheRuleTypeNothing)
{
    QLineEdit* box = window->ui.User_Name;
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, QStringLiteral("a1_bc/d:e-.'"));
    QKeyEvent accented(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("\u00e9"));
    QApplication::sendEvent(box, &accented);
    EXPECT_EQ(box->text(), QStringLiteral("abcde-.'"));
    // Editing keys keep working.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->text(), QStringLiteral("bcde-."));
    // Text that arrives other than by typing obeys the same rule.
    box->selectAll();
    box->insert(QStringLiteral("x/y"));
    EXPECT_EQ(box->text(), QStringLiteral("bcde-."));
}

TEST_F(NameBoxTest, EnterCommitsAlsoInAWindowThatIsNotActive)
{
    // A second window that never became active: moving the focus there tells nobody.
    Hoofdvenster other;
    global().LocalUser.clear();
    other.ui.frLokaal->setEnabled(true);
    other.ui.User_Name->setText(QString());
    QTest::keyClicks(other.ui.User_Name, QStringLiteral("Els"));
    QTest::keyClick(other.ui.User_Name, Qt::Key_Return);
    EXPECT_EQ(global().LocalUser, QStringLiteral("Els"));
    EXPECT_TRUE(other.ui.frExtern->isEnabled());
}

TEST_F(NameBoxTest, SwitchingToAnotherWindowAndBackKeepsTheNameBeingTyped)
{
    QLineEdit* box = window->ui.User_Name;
    box->setFocus();
    QCoreApplication::processEvents();
    QTest::keyClicks(box, QStringLiteral("Kl"));
    ASSERT_EQ(box->text(), QStringLiteral("Kl"));

    // Another program comes to the front, then the player comes back to the name box.
    const auto other = windowInFront();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QCoreApplication::processEvents();
    ASSERT_TRUE(box->hasFocus());

    // Nothing was committed and nothing selected: the typing goes on where it stopped.
    EXPECT_EQ(global().LocalUser, QStringLiteral("Piet"));
    EXPECT_TRUE(box->selectedText().isEmpty());
    QTest::keyClicks(box, QStringLiteral("aas"));
    EXPECT_EQ(box->text(), QStringLiteral("Klaas"));
}

TEST_F(NameBoxTest, FocusGivenWhileTheWindowWasInactiveStillClearsThePrompt)
{
    global().LocalUser.clear();
    QLineEdit* box = window->ui.User_Name;
    box->setText(QStringLiteral("je_naam"));
    window->ui.Cmd_AddFolder->setFocus();

    const auto other = windowInFront();
    box->setFocus();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QCoreApplication::processEvents();
    ASSERT_TRUE(box->hasFocus());

    EXPECT_EQ(box->text(), QString());
    QTest::keyClicks(box, QStringLiteral("Els"));
    EXPECT_EQ(box->text(), QStringLiteral("Els"));
}
