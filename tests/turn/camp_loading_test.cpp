#include "turn/camp_loading.h"

#include "tests/turn/rules_fixture.h"

using namespace board;
using namespace turn;

namespace {

// Army 1's commando 6 chosen in its camp with die 1 (state 7), loaded by the turn machine's
// first call and then click by click.
class CampLoadingTest : public ::testing::Test {
protected:
    void choose(qint16 veh, qint16 campCompanies)
    {
        b.s.KompRes(Geregeld) += b.s.KompKmp(Geregeld) - campCompanies;
        b.s.KompKmp(Geregeld) = campCompanies;
        spel.state = b.s;
        spel.beurt.Beurt = 1;
        spel.beurt.BeurtStatus = Steen1EersteKamp;
        spel.beurt.Veh1 = veh;
        spel.beurt.KampVoertuigNieuw = true;
        loading.Lading_Kampvoertuig(Geregeld, veh);
    }

    rules_test::Board b;
    Spel spel;
    CampLoading loading{spel, b.pictures};
};

TEST_F(CampLoadingTest, ACommandoWithAMineInTheCampAlternatesTheMineWithOneCompany)
{
    choose(6, 1);
    struct Step {
        qint16 companies;
        bool mine;
    };
    for (const Step s : {Step{1, true}, {1, false}, {1, true}}) {
        loading.Lading_Kampvoertuig(Geregeld, 6);
        EXPECT_EQ(spel.state.CmpVeh(Geregeld, 6), s.companies);
        EXPECT_EQ(spel.state.KompKmp(Geregeld), 0);
        EXPECT_EQ(spel.state.MijnGer(0), s.mine ? mineInOwnVehicle(6) : Kamp1);
        EXPECT_EQ((b.pictures.mines[{Geregeld, 0}].visible), !s.mine);
        EXPECT_EQ(tagCargo(spel.state.Tag(Geregeld, 6), 6), s.mine ? 1 : 0);
        EXPECT_TRUE(checkInvariants(spel.state).isEmpty()) << checkInvariants(spel.state).join(u'\n').toStdString();
    }
}

TEST_F(CampLoadingTest, OnlyTheChosenVehicleInItsOwnTurnAndCampStateIsLoaded)
{
    choose(0, 5);
    const GameState before = spel.state;
    loading.Lading_Kampvoertuig(Geregeld, 1);       // not the chosen one
    loading.Lading_Kampvoertuig(Rebellen, 0);       // not the local army
    spel.beurt.BeurtStatus = Steen1EersteBord;      // not a camp state
    loading.Lading_Kampvoertuig(Geregeld, 0);
    spel.beurt.BeurtStatus = Steen1EersteKamp;
    spel.beurt.Beurt = 2;                           // the other army's turn
    loading.Lading_Kampvoertuig(Geregeld, 0);
    EXPECT_EQ(spel.state, before);
}

} // namespace
