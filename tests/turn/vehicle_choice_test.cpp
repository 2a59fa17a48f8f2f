#include "turn/turn_mouse.h"

#include "board/board_geometry.h"
#include "cards/stock_return.h"
#include "tests/support/fake_board_frames.h"
#include "tests/support/fake_turn_panel.h"
#include "tests/support/test_opponent_wait.h"
#include "tests/turn/rules_fixture.h"

using namespace board;
using namespace turn;

namespace {

constexpr Leger G = Geregeld;

// Army 1's own turn without a window: the vehicle double-click reaches the vehicle choice
// directly, and the turn panel and the frames keep what the player would see.
class VehicleChoiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        guards.SpeelveldBezig = false;
        spel.beurt.Beurt = 1;
    }

    // The companies of army 1's camp become n; the rest wait in the reserve.
    void campHolds(qint16 n)
    {
        spel.state.KompRes(G) += spel.state.KompKmp(G) - n;
        spel.state.KompKmp(G) = n;
    }

    TestOpponentWait opponentWait;
    Guards guards{opponentWait};
    Spel spel;
    FakeTurnPanel panel;
    FakeBoardFrames frames;
    rules_test::RecordedPictures pictures;
    cards::BoardPicks picks{spel.state, pictures};
    TurnMouse mouse{spel, guards, panel, frames, pictures, picks};
};

TEST_F(VehicleChoiceTest, BothDiceOfferTheCampForASumOfSixOrASix)
{
    struct DiceCase {
        qint16 d1, d2;
        bool leaves;
    };
    for (const DiceCase c : {DiceCase{3, 3, true}, {4, 2, true}, {6, 5, true}, {5, 5, false}, {2, 3, false}}) {
        spel.beurt.BeurtStatus = BeideStenen;
        spel.beurt.D1 = c.d1;
        spel.beurt.D2 = c.d2;
        mouse.vehicleChoice.Kies_Voertuig(G, 2);
        EXPECT_EQ(spel.beurt.BeurtStatus, c.leaves ? BeideStenenKamp : BeideStenen) << c.d1 << "+" << c.d2;
        spel.beurt.Veh1 = -1;
    }
}

TEST_F(VehicleChoiceTest, NoCampVehicleLeavesWithoutFuelAFullHqOrAnEmptyCamp)
{
    spel.beurt.D1 = 6;
    const auto refused = [this] {
        spel.beurt.BeurtStatus = Steen1Eerst;
        mouse.vehicleChoice.Kies_Voertuig(G, 0);
        return spel.beurt.BeurtStatus == Steen1Eerst;
    };
    spel.Brandstof(G) = 2;
    EXPECT_TRUE(refused());
    spel.Brandstof(G) = 0;
    campHolds(0);
    EXPECT_TRUE(refused());
    campHolds(5);
    EXPECT_FALSE(refused());
}

// The vehicle chosen to act wears the red frame and the die it acts with goes out of reach; a
// second double-click on an own vehicle undoes the choice and takes the frame away. A vehicle
// double-clicked while no die is chosen changes nothing the player sees.
TEST_F(VehicleChoiceTest, TheChosenVehicleWearsTheRedFrameUntilTheChoiceIsUndone)
{
    rules_test::Board b;
    b.put(G, 3, 40, Oost, 1);
    const struct {
        BeurtFase state;
        std::optional<PanelItem> die;  // the die taken out of reach; none: the choice is refused
        BeurtFase undone;
    } cases[] = {
        {Steen1Eerst, PanelItem::Dice_1, DobbelsteenKiezen},
        {Steen2Eerst, PanelItem::Dice_2, DobbelsteenKiezen},
        {BeideStenen, PanelItem::Dices, DobbelsteenKiezen},
        {Steen1Tweede, PanelItem::Dice_1, Steen1Over},
        {Steen2Tweede, PanelItem::Dice_2, Steen2Over},
        {DobbelsteenKiezen, std::nullopt, DobbelsteenKiezen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(beurtFaseNumber(c.state));
        spel.state = b.s;
        spel.beurt.D1 = 2;
        spel.beurt.D2 = 3;
        spel.beurt.Veh1 = spel.beurt.Veh2 = -1;
        spel.beurt.BeurtStatus = c.state;
        panel.items.clear();
        frames.red = {};

        mouse.vehicleChoice.Kies_Voertuig(G, 3);
        for (PanelItem die : {PanelItem::Dice_1, PanelItem::Dice_2, PanelItem::Dices})
            EXPECT_EQ(panel.isEnabled(die), die != c.die) << int(die);
        EXPECT_EQ(frames.red.shown, c.die.has_value());
        if (!c.die) {
            EXPECT_EQ(spel.beurt.BeurtStatus, c.state);
            continue;
        }
        const FakeBoardFrames::Target chosen = FakeBoardFrames::OnVehicle{G, 3};
        EXPECT_EQ(frames.red.on, chosen);
        EXPECT_FALSE(frames.blue.shown);

        mouse.vehicleChoice.Kies_Voertuig(G, 5);
        EXPECT_EQ(spel.beurt.BeurtStatus, c.undone);
        EXPECT_FALSE(frames.red.shown);
    }
}

} // namespace
