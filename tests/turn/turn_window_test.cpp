#include "tests/turn/turn_window.h"

#include "tests/support/change_from_elsewhere.h"

#include <QTimer>

// The own turn in the main window: the stop through the window's watch for the other copy. The
// turn machine (local_turn_test.cpp) and its cards (card_turn_test.cpp) are tested without a
// window.

// While the player ponders, the turn waits for window events only; his stop file, which comes
// without one, is still seen: the poll timer's tick wakes the turn's wait, and its watch finds
// the file.
TEST_F(TurnWindow, HisStopWhileThePlayerPondersIsSeenAtThePollTimersTick)
{
    bool rescued = false;
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [&] {
        rescued = true;
        window->guards.SpelActief = false;
    });
    rescue.start(5000);
    window->ui.Action_Timer->start();
    {
        const ChangeFromElsewhere bob(300, [this] {
            writeWhole(QDir(shared.path()).filePath(QStringLiteral("bob.stp")), "[GAME]\r\nSTATUS=SAVE\r\n");
        });
        window->localTurn.Eigen_Beurt();
    }
    window->ui.Action_Timer->stop();
    EXPECT_FALSE(rescued) << "his stop was not seen while the player pondered";
    EXPECT_FALSE(window->guards.SpelActief);
    EXPECT_TRUE(messageTitles.contains(QStringLiteral("Spel wordt later verder gespeeld!")));
}
