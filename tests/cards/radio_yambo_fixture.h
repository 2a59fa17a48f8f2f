#pragma once

#include "../turn/rules_fixture.h"
#include "turn/spel.h"

// Two copies of one game for the Radio Yambo cards: the drawer's (its Lok the drawer, its view
// the drawer's) and the other copy (Lok the other army, Ext the drawer), each with its own
// recorded pictures, arranged from one board.
namespace cards_test {

using namespace board;
using rules_test::Board;
using rules_test::RecordedPictures;

struct TwoCopies {
    turn::Spel drawerCopy;
    turn::Spel otherCopy;
    RecordedPictures drawerPictures;
    RecordedPictures otherPictures;

    TwoCopies(const Board& b, Leger drawer)
        : drawerPictures(b.pictures), otherPictures(b.pictures)
    {
        drawerCopy.state = b.s;
        drawerCopy.Lok = drawer;
        drawerCopy.Ext = otherArmy(drawer);
        drawerCopy.state.ZichtLeger = drawer;
        otherCopy.state = b.s;
        otherCopy.Lok = otherArmy(drawer);
        otherCopy.Ext = drawer;
        otherCopy.state.ZichtLeger = otherArmy(drawer);
    }

    // Both copies hold the same game, but for the view each shows, and both are sound.
    void expectSameGame() const
    {
        GameState mirrored = otherCopy.state;
        mirrored.ZichtLeger = drawerCopy.state.ZichtLeger;
        EXPECT_TRUE(mirrored == drawerCopy.state);
        for (const turn::Spel* spel : {&drawerCopy, &otherCopy}) {
            const QStringList broken = checkInvariants(spel->state);
            EXPECT_TRUE(broken.isEmpty()) << broken.join(u'\n').toStdString();
        }
        for (Leger a : Legers)
            for (int v = 0; v < VehicleCount; ++v)
                EXPECT_EQ(drawerCopy.state.Tag(a, v), otherCopy.state.Tag(a, v)) << armyNumber(a) << " " << v;
    }
};

// Companies of army a leave the camp for its reserve until the camp holds `camp`.
inline void setCamp(Board& b, Leger a, int camp)
{
    b.s.KompRes(a) += qint16(b.s.KompKmp(a) - camp);
    b.s.KompKmp(a) = qint16(camp);
}

// Vehicle v of army a lies in the Stock, as after a shot.
inline void putInStock(Board& b, Leger a, int v)
{
    b.s.VehPos(a, v) = Arsenaal;
    b.s.Tag(a, v) = Maak_Voertuig_Tag(qint16(v), a, 0, 0, Oost);
    b.s.DirVeh(a, v) = Oost;
}

// A board with something for every card: vehicles in the HQ and on its exits, on coast roads and
// inland, on the own reserve square, flag and mine carriers, a jeep with freed prisoners, a
// vehicle in the Stock and prisoners on the enemy's island.
inline Board busyBoard()
{
    Board b;
    for (Leger a : Legers)
        setCamp(b, a, AlleKompagnies);
    // Army 1.
    b.putInHq(Geregeld, 0, 0, 3);
    b.put(Geregeld, 1, 71, Oost, 2);
    b.put(Geregeld, 3, 60, West, 2);
    b.giveFlag(Geregeld, 3);
    b.put(Geregeld, 4, 69, West, 1);
    b.put(Geregeld, 6, 40, Oost, 1);
    b.carryMine(Geregeld, 6, Geregeld, 0);
    b.put(Geregeld, 8, 5, Oost, 2);
    b.carryMine(Geregeld, 8, Rebellen, 0);
    b.put(Geregeld, 9, 45, Noord, 0);
    b.carryMine(Geregeld, 9, Geregeld, 1);
    b.put(Geregeld, Jeep, 30, Oost);
    b.freePrisoners(Geregeld, 2);
    putInStock(b, Geregeld, 2);
    // Army 2.
    b.put(Rebellen, 0, 100, West, 4);
    b.put(Rebellen, 1, 90, Zuid, 2);
    b.put(Rebellen, 3, 12, Oost, 3);
    b.giveFlag(Rebellen, 3);
    b.put(Rebellen, 5, 2, Oost, 1);
    b.put(Rebellen, 8, 55, West, 1);
    b.carryMine(Rebellen, 8, Geregeld, 2);
    b.putInHq(Rebellen, 7, 0, 2);
    b.carryMine(Rebellen, 7, Rebellen, 1);
    b.put(Rebellen, Jeep, 20, West);
    b.freePrisoners(Rebellen, 1);
    putInStock(b, Rebellen, 9);
    // Prisoners on both islands, and companies in both reserves.
    for (Leger a : Legers) {
        b.s.KompKmp(a) -= 3;
        b.s.KompPrs(a) += 3;
        setCamp(b, a, b.s.KompKmp(a) - 4);
    }
    b.expectSound();
    return b;
}

} // namespace cards_test
