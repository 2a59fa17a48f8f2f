// Writes a mirrored pair of saved games for the end-to-end card test, built with the real board
// code and written with the real Bewaar_Spel, one from each army's side:
//
//     tarvelon_saved_pair GREEN_FILE BROWN_FILE
//
// The green army is to move (turn 3) and holds card 22; the brown army holds cards 24 and 25.
// The green jeep, with two freed prisoners, stands in the brown army's ambush zone; each army
// has two companies in the other's prison, so that card 22 has something to exchange. Every
// other card lies in the deck in order. Prints the green jeep's square; exits 1 when the
// position breaks a rule of the game.
#include "board/board_geometry.h"
#include "board/invariants.h"
#include "board/occupancy.h"
#include "board/squares.h"
#include "board/vehicle_tag.h"
#include "link/saved_game.h"
#include "turn/counter_questions.h"
#include "turn/spel.h"

#include <QString>
#include <QStringList>
#include <cstdio>

namespace {

using namespace board;

constexpr int FreedPrisoners = 2;
constexpr int InPrison = 2;

GameState position(Vak jeepSquare)
{
    GameState s = newGameState();
    const Richting dir = hasPiecePlace(jeepSquare, Oost) ? Oost : Noord;
    s.VehPos(Geregeld, Jeep) = jeepSquare;
    s.DirVeh(Geregeld, Jeep) = dir;
    s.CmpVeh(Geregeld, Jeep) = FreedPrisoners;
    s.KompKmp(Geregeld) -= FreedPrisoners;
    s.Tag(Geregeld, Jeep) = Maak_Voertuig_Tag(Jeep, Geregeld, FreedPrisoners, 0, dir);
    for (Leger a : Legers) {
        s.KompKmp(a) -= InPrison;
        s.KompPrs(a) += InPrison;
    }
    rebuildOccupancy(s);
    return s;
}

turn::Deck dealt()
{
    turn::Deck deck;
    deck.CardCnt(Geregeld) = 1;
    deck.CardCrd(Geregeld, 1) = 22;
    deck.CardCnt(Rebellen) = 2;
    deck.CardCrd(Rebellen, 1) = turn::ContraSpionage;
    deck.CardCrd(Rebellen, 2) = 25;
    for (turn::KompasKaart c = 1; c <= turn::KaartenTotaal; ++c)
        if (c != 22 && c != turn::ContraSpionage && c != 25)
            deck.Stack(++deck.StackPoint) = c;
    return deck;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s GREEN_FILE BROWN_FILE\n", argv[0]);
        return 2;
    }
    const Vak jeepSquare = armySquares(Rebellen).ambushZone[0];
    turn::Spel spel;
    spel.state = position(jeepSquare);
    spel.deck = dealt();
    spel.beurt.Beurt = 3;
    QStringList faults = checkInvariants(spel.state) + turn::checkDeck(spel.deck);
    if (!faults.isEmpty()) {
        std::fprintf(stderr, "unsound position: %s\n", qPrintable(faults.join(QStringLiteral("; "))));
        return 1;
    }
    for (Leger lok : Legers) {
        spel.Lok = lok;
        spel.Ext = otherArmy(lok);
        saved_game::Bewaar_Spel(spel, QString::fromLocal8Bit(argv[lok == Geregeld ? 1 : 2]));
    }
    std::printf("%d\n", jeepSquare);
    return 0;
}
