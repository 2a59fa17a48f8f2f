#include "cards/radio_yambo_choice.h"

#include "radio_yambo_fixture.h"
#include "tests/app/board_window_fixture.h"
#include "tests/support/fake_opponent.h"

#include "base/logboek.h"
#include "base/message_board.h"
#include "app/board_views.h"
#include "cards/stock_return.h"
#include "messages/message_file.h"
#include "app/board_frames_controls.h"
#include "app/move_pictures.h"
#include "app/turn_mouse_controls.h"
#include "app/turn_panel_controls.h"
#include "turn/turn_mouse.h"
#include "tests/support/test_names.h"
#include "tests/support/test_opponent_wait.h"

#include <QDir>
#include <QGroupBox>
#include <QFile>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>

using namespace board;
using message_kinds::Kind;

namespace {

constexpr int ClickInterval = 100;  // VehDblClickTimer in these tests, ms

// The drawer's window, played with a real mouse against Bob, a fake other copy in a shared
// folder; beside it a headless other copy that mirrors the choice file Bob receives. The
// vehicle double-click carries the picks out through the cards' routines, as in the game.
class ChoiceCardTest : public BoardWindow, public ::testing::WithParamInterface<Leger> {
protected:
    void SetUp() override
    {
        BoardWindow::SetUp();
        ASSERT_TRUE(shared.isValid());
        ASSERT_TRUE(logFolder.isValid());
        logboek::open(logFolder.filePath(QStringLiteral("test.log")));
        global().LocalUser = QStringLiteral("anna");
        global().ExtUsers.append({shared.path(), QStringLiteral("bob")});
        global().ExtUsers.CurExtUser = 1;
        guards.SpeelveldBezig = false;
        guards.SpelActief = true;
        connectTurnMouse(ui, mouse);
        ui.VehDblClickTimer->setInterval(ClickInterval);
        // A test that goes wrong ends its card, never the run.
        QObject::connect(&watchdog, &QTimer::timeout, [this] {
            guards.SpelActief = false;
            QFile::remove(guards.PendingFile);
        });
        watchdog.start(8000);
        window.resize(1700, 900);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override { logboek::close(); }

    // Both copies hold board b; the drawer is army `drawer` and sees his own army.
    void arrange(const rules_test::Board& b, Leger drawer)
    {
        copies.emplace(b, drawer);
        spel.state = b.s;
        spel.state.ZichtLeger = drawer;
        spel.Lok = drawer;
        spel.Ext = otherArmy(drawer);
        if (drawer == Geregeld)
            board_view::Toon_Speelveld_Groen(ui, spel.state);
        else
            board_view::Toon_Speelveld_Bruin(ui, spel.state);
        ui.Stock->show();
    }

    void doubleClick(Leger a, int v)
    {
        QWidget* w = ui.Voertuig(a).at(std::size_t(v));
        ASSERT_TRUE(w->isVisibleTo(&window));
        QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, w->mapTo(&window, w->rect().center()));
    }

    // The card's ".ryc" is still in the folder, as the draw leaves it, and is this side's pending
    // file; Bob takes it and then the choice file once the picks are made. Records whether the
    // choice file came before the card file was gone.
    void bobTakesTheFilesAfter(int ms)
    {
        ASSERT_TRUE(QFile(bob.localFile(Kind::RadioYamboBestand)).open(QIODevice::WriteOnly));
        guards.PendingFile = bob.localFile(Kind::RadioYamboBestand);
        QTimer::singleShot(ms, &timers, [this] {
            rayBeforeRyc = QFile::exists(bob.localFile(Kind::RadioYamboKeuzeBestand));
            bob.consume(Kind::RadioYamboBestand);
            bobReads.start(10);
        });
        // Bob reads the choice file once it is complete; he never waits inside the drawer's wait.
        QObject::connect(&bobReads, &QTimer::timeout, [this] {
            if (!message_file::MessageReader(Kind::RadioYamboKeuzeBestand, bob.localFile(Kind::RadioYamboKeuzeBestand))
                     .isComplete())
                return;
            bobReads.stop();
            ray = bob.take(Kind::RadioYamboKeuzeBestand, 50);
        });
    }

    // The other copy mirrors what Bob received.
    void mirror()
    {
        ASSERT_TRUE(ray.has_value());
        turn::Spel& other = copies->otherCopy;
        other.beurt.Card = ray->value("CARD").toShort();
        cards::RadioYamboChoice mirrorSide(other, otherGuards, copies->otherPictures);
        mirrorSide.Spiegel_RadioYambo_Keuze(ray->value("V1").toShort(), ray->value("V2").toShort());
        copies->drawerCopy.state = spel.state;
    }

    QString log() const
    {
        QFile f(logFolder.filePath(QStringLiteral("test.log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QTemporaryDir shared;
    QTemporaryDir logFolder;
    TestOpponentWait opponentWait;
    Guards guards{opponentWait};
    Guards otherGuards{opponentWait};
    turn::Spel spel;
    MovePictures pictures{ui, spel.state};
    // The vehicle double-click carries the picks out through the cards' routines.
    cards::BoardPicks picks{spel.state, pictures};
    TurnPanelControls turnPanel{ui};
    BoardFramesControls boardFrames{ui, spel.state};
    turn::TurnMouse mouse{spel, guards, turnPanel, boardFrames, pictures, picks};
    cards::RadioYamboChoice choice{spel, guards, pictures};
    FakeOpponent bob{shared.path(), QStringLiteral("bob"), QStringLiteral("anna")};
    std::optional<cards_test::TwoCopies> copies;
    std::optional<FakeOpponent::Message> ray;
    bool rayBeforeRyc = true;
    QTimer watchdog;
    QTimer bobReads;
    QObject timers;
};

using Keys = FakeOpponent::Keys;

Keys keysOf(const FakeOpponent::Message& m)
{
    return m.keys;
}

// Card 18 with the tank, kanon 1 and commando 6 in the Stock: the tank is picked, then the
// kanon. The file names the kanon in V1 and the tank in V2; both copies place both, with the
// same picture names, and the other copy logs one line for each.
TEST_P(ChoiceCardTest, TwoOfThreeStockVehiclesComeBackOnBothCopies)
{
    const Leger drawer = GetParam();
    rules_test::Board b;
    for (int v : {0, 1, 6})
        cards_test::putInStock(b, drawer, v);
    cards_test::setCamp(b, drawer, 10);
    arrange(b, drawer);
    bobTakesTheFilesAfter(1200);
    QStringList boardTexts;
    QObject clicks;
    QTimer::singleShot(150, &clicks, [&] { boardTexts << global().BoardMessage; doubleClick(drawer, 0); });
    QTimer::singleShot(600, &clicks, [&] { doubleClick(drawer, 1); });

    choice.RadioYamboKeuze(18);

    ASSERT_TRUE(ray.has_value());
    EXPECT_FALSE(rayBeforeRyc) << "the choice file waits until the card file is taken";
    EXPECT_EQ(keysOf(*ray), (Keys{{"CARD", "18"}, {"V1", "1"}, {"V2", "0"}, {"V3", "100"}}));
    EXPECT_EQ(boardTexts, QStringList{Format_Board_Message(cards::radioYamboChoicePrompt(18, 2))});
    EXPECT_EQ(global().BoardMessage, Format_Board_Message(QString::fromLatin1(cards::RadioYamboKeuzeWachtTekst)));
    EXPECT_EQ(spel.StockKeuzes, 0);
    const GameState& s = spel.state;
    EXPECT_EQ(s.VehPos(drawer, 0), armySquares(drawer).camp);
    EXPECT_EQ(s.VehPos(drawer, 1), armySquares(drawer).camp);
    EXPECT_EQ(s.VehPos(drawer, 6), Arsenaal);
    EXPECT_EQ(s.KompKmp(drawer), 11);
    EXPECT_NE(ui.Voertuig(drawer).at(0)->parentWidget(), static_cast<QWidget*>(ui.Stock));

    mirror();
    copies->expectSameGame();
    EXPECT_TRUE(log().contains(QStringLiteral("opponent got a canon back at ")));
    EXPECT_TRUE(log().contains(QStringLiteral("opponent got his tank back at ")));
    EXPECT_FALSE(log().contains(QStringLiteral("got a commando")));
}

// Card 4 with no own vehicle in the Stock: no prompt, no pick; the companies move on both copies
// and the file names no vehicle.
TEST_P(ChoiceCardTest, MobilisationWithAnEmptyStockMovesOnlyCompanies)
{
    const Leger drawer = GetParam();
    rules_test::Board b;
    cards_test::setCamp(b, drawer, 10);
    arrange(b, drawer);
    bobTakesTheFilesAfter(100);

    choice.RadioYamboKeuze(4);

    ASSERT_TRUE(ray.has_value());
    EXPECT_EQ(keysOf(*ray), (Keys{{"CARD", "4"}, {"V1", "100"}, {"V2", "100"}, {"V3", "100"}}));
    EXPECT_EQ(spel.state.KompKmp(drawer), 13);
    mirror();
    copies->expectSameGame();
    EXPECT_FALSE(log().contains(QStringLiteral("got")));
}

// Operation leopard on a flag carrier and on a genie with one of the drawer's mines, picked by
// the vehicle double-click: the flag goes back to its reserve, the mine to the drawer's camp, on both copies.
TEST_P(ChoiceCardTest, OperationLeopardPickedByTheVehicleDoubleClick)
{
    if (GetParam() != Geregeld)
        GTEST_SKIP() << "the busy board is arranged for the green drawer";
    const struct {
        const char* name;
        qint16 v;
    } cases[] = {{"flag carrier", 3}, {"genie with the drawer's mine", 8}};
    const rules_test::Board b = cards_test::busyBoard();
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        arrange(b, Geregeld);
        ray.reset();
        bobTakesTheFilesAfter(600);
        QObject pick;
        QTimer::singleShot(150, &pick, [&] { mouse.vehicleChoice.Kies_Voertuig(Rebellen, k.v); });

        choice.RadioYamboKeuze(6);

        ASSERT_TRUE(ray.has_value());
        EXPECT_EQ(keysOf(*ray), (Keys{{"CARD", "6"}, {"V1", QString::number(k.v)}, {"V2", "100"}, {"V3", "100"}}));
        EXPECT_FALSE(spel.KiesVijand);
        EXPECT_EQ(spel.state.VehPos(Rebellen, k.v), Arsenaal);
        mirror();
        copies->expectSameGame();
        EXPECT_EQ(spel.state.VlagRes(Rebellen), b.s.VlagRes(Rebellen) + (k.v == 3 ? 1 : 0));
        if (k.v == 8) {
            EXPECT_EQ(spel.state.MijnGer(2), Kamp1);
        }
    }
    EXPECT_EQ(log().count(QStringLiteral("lost one of my vehicles due to operation leopard at ")), 2);
}

// A stop while the player picks ends the card: no choice file, no pick left open.
TEST_P(ChoiceCardTest, AStopWhileThePlayerPicksSendsNothing)
{
    const Leger drawer = GetParam();
    rules_test::Board b;
    cards_test::putInStock(b, drawer, 4);
    arrange(b, drawer);
    QTimer::singleShot(200, &timers, [this] { guards.SpelActief = false; });

    choice.RadioYamboKeuze(12);

    EXPECT_EQ(spel.StockKeuzes, 0);
    EXPECT_TRUE(global().BoardMessage.isEmpty());
    EXPECT_FALSE(QFile::exists(bob.localFile(Kind::RadioYamboKeuzeBestand)));
    EXPECT_EQ(spel.state.VehPos(drawer, 4), Arsenaal);
}

// An opponent with no vehicle in play leaves card 6 nothing to pick: the file names none and
// the other copy changes nothing.
TEST_P(ChoiceCardTest, OperationLeopardWithoutAnEnemyVehicleInPlay)
{
    const Leger drawer = GetParam();
    rules_test::Board b;
    for (int v = 0; v < VehicleCount; ++v)
        cards_test::putInStock(b, otherArmy(drawer), v);
    arrange(b, drawer);
    bobTakesTheFilesAfter(100);

    choice.RadioYamboKeuze(6);

    ASSERT_TRUE(ray.has_value());
    EXPECT_EQ(keysOf(*ray), (Keys{{"CARD", "6"}, {"V1", "100"}, {"V2", "100"}, {"V3", "100"}}));
    mirror();
    copies->expectSameGame();
}

INSTANTIATE_TEST_SUITE_P(BothArmies, ChoiceCardTest, ::testing::Values(Geregeld, Rebellen),
                         test_names::ByArmy());

} // namespace
