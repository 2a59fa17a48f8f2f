/*
 * Checks the main window as a whole: the sizes it forces on itself, its refusal to close, the
 * names on its controls, and the question asked before quitting. Size rules are tested first as a
 * plain function and then through Form_Resize on a real window. The box tests work in two ways:
 * one replaces the answer with a hook, the other lets a real QMessageBox open and clicks it from a
 * timer.
 */
#include "base/global.h"
#include "app/hoofdvenster.h"
#include "widgets/picture.h"
#include "app/window_sizes.h"
#include "platform/dialogs.h"
#include "tests/support/global_reset.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

TEST(WindowSizes, SplashAndMinimumPerDimension)
{
    // The splash has one fixed size, whether the window was larger or smaller. In the game phase
    // width and height are raised separately: 1800 x 700 becomes 1800 x 881, keeping the width
    // that was already enough.
    struct Case { QSize current; bool gamePhase; QSize wanted; };
    const Case cases[] = {
        {{1000, 700}, false, {775, 381}},
        {{300, 200}, false, {775, 381}},
        {{1000, 700}, true, {1687, 881}},
        {{1800, 700}, true, {1800, 881}},
        {{1000, 950}, true, {1687, 950}},
        {{1900, 1000}, true, {1900, 1000}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(window_sizes::enforced(c.current, c.gamePhase), c.wanted)
            << c.current.width() << "x" << c.current.height() << (c.gamePhase ? " game" : " splash");
}

TEST(Hoofdvenster, ResizeKeepsSplashThenMinimumGameSize)
{
    Hoofdvenster w;
    w.show();
    w.Form_Resize();
    w.resize(1200, 900);
    w.Form_Resize();
    EXPECT_EQ(w.size(), QSize(775, 381));

    // Setting these two minimums is what takes the window from the splash size to the game's
    // minimum size.
    w.MinBreedte = 25545;
    w.MinHoogte = 13800;
    w.Form_Resize();
    EXPECT_EQ(w.size(), QSize(1687, 881));
    // The width is above the minimum and stays, the height is below it and is raised to 881.
    w.resize(1800, 500);
    w.Form_Resize();
    EXPECT_EQ(w.size(), QSize(1800, 881));
}

TEST(Hoofdvenster, RefusesToClose)
{
    Hoofdvenster w;
    w.show();
    // QWidget::close returns false when the window turns the close event down.
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
}

TEST(Hoofdvenster, ControlsCarryTheirLayoutNames)
{
    Hoofdvenster w;
    EXPECT_EQ(w.ui.cmdSluiten->text(), QStringLiteral("Afsluiten"));
    EXPECT_EQ(w.ui.cmdSluiten->accessibleDescription(), QStringLiteral("cmdSluiten"));
    EXPECT_EQ(w.ui.Voertuig_1[3]->accessibleName(), QStringLiteral("Voertuig_1(3)"));
    EXPECT_EQ(w.ui.msgBoard->accessibleName(), QStringLiteral("msgBoard"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Tarvelon!"));
    EXPECT_FALSE(w.windowIcon().isNull());
}

TEST(Hoofdvenster, QuitChimesThenAsksAndNoLeavesEverythingAsItWas)
{
    // A message file in another user's shared folder stands for what quitting could disturb; it
    // must still exist after "No".
    QTemporaryDir shared;
    QFile message(QDir(shared.path()).filePath(QStringLiteral("anna.wrp")));
    ASSERT_TRUE(message.open(QIODevice::WriteOnly));
    message.close();
    // Declared before the globals are changed, so the added user does not reach later tests.
    const GlobalReset fresh;
    global().ExtUsers.append({shared.path(), QString()});

    Hoofdvenster w;
    QStringList events;
    w.sound.onSpeel = [&events](int sound) { events.append(QStringLiteral("Speel %1").arg(sound)); };
    platform::setMsgAnswerer([&events](const QString& title, const QString& text) {
        events.append(title + QStringLiteral(": ") + text);
        return platform::MsgResult::No;
    });
    w.cmdSluiten_Click();
    // The hook refers to the local `events`, so it is removed before the test ends. This also lets
    // real boxes open in the next test.
    platform::setMsgAnswerer({});

    EXPECT_EQ(events, (QStringList{QStringLiteral("Speel 2"),
                                   QStringLiteral("Programma Afsluiten: Bent u zeker dat u 'Tarvelon!' wilt afsluiten?")}));
    // The guard must be released after a "No", or the window would stay marked as busy.
    EXPECT_FALSE(w.guards.Busy);
    EXPECT_TRUE(message.exists());
}

// Every box of the game opens over the game's window: those of the game's parts, which ask
// without naming a window, as well as the window's own. Before the window shows there is nothing
// to open over, and a box stands in the middle of the screen.
TEST(Hoofdvenster, TheGamesBoxesOpenOverTheWindow)
{
    const GlobalReset fresh;
    Hoofdvenster w;
    w.sound.onSpeel = [](int) {};
    const struct {
        const char* what;
        bool windowShown;
        std::function<void()> ask;
    } cases[] = {
        {"a box of the game's parts", true,
         [] {
             platform::MsgBox(QStringLiteral("U hebt een Personnel kaart getrokken."), platform::MsgButtons::Ok,
                              platform::MsgIcon::Exclamation, QStringLiteral("Personnel kaart"));
         }},
        {"the window's own question", true, [&w] { w.cmdSluiten_Click(); }},
        {"a box before the window shows", false,
         [] { platform::MsgBox(QStringLiteral("Tarvelon is al gestart!"), platform::MsgButtons::Ok, platform::MsgIcon::None); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        w.setVisible(c.windowShown);
        bool seen = false;
        // Starts as the window, so the case that expects no parent passes only if the timer really
        // read one from the box.
        QWidget* parent = &w;
        // The player answers the box once it shows, "Nee" or "OK".
        QTimer player;
        // A box blocks in its own event loop until it is answered, so the answer has to come from
        // a timer that fires inside that loop.
        QObject::connect(&player, &QTimer::timeout, &w, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // The timer may fire before the box is up, or again while it closes; neither may count
            // as an answer.
            if (!box || seen)
                return;
            seen = true;
            parent = box->parentWidget();
            // "Nee" is preferred where it exists, so the quit question never goes through; a box
            // with only "OK" gets that.
            QAbstractButton* answer = box->button(QMessageBox::No) ? box->button(QMessageBox::No) : box->button(QMessageBox::Ok);
            answer->click();
        });
        player.start(5);
        c.ask();
        player.stop();
        ASSERT_TRUE(seen) << "no box showed";
        EXPECT_EQ(parent, c.windowShown ? &w : nullptr);
    }
}
