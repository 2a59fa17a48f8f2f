#include "tests/cards/drift_pair.h"

#include "board/board_graph.h"
#include "cards/card7.h"
#include "cards/personnel_effects.h"

using namespace board;
using namespace drift_test;

namespace {

// The shared position: the acting army's tank on a harbour, its kanon on an airport and an
// infanterie in its HQ; the other army's kanon on the road, a mine laid and its jeep on the road
// with two freed prisoners, and its infanterie in the acting army's ambush zone.
GameState position(Leger actor)
{
    const Leger other = otherArmy(actor);
    auto facing = [](Vak sq) { return hasPiecePlace(sq, Oost) ? Oost : Noord; };
    rules_test::Board b;
    b.put(actor, 0, Haven[0], facing(Haven[0]), 2);
    b.put(actor, 1, Luchthaven[0], facing(Luchthaven[0]), 1);
    b.putInHq(actor, 3, 0, 1);
    b.put(other, 1, 40, facing(40), 3);
    b.put(other, Jeep, 42, facing(42));
    b.freePrisoners(other, 2);
    b.layMine(other, 2, 44);
    const Vak inAmbushZone = armySquares(actor).ambushZone[1];
    b.put(other, 3, inAmbushZone, facing(inAmbushZone), 1);
    b.s.KompPrs(other) = 1;
    b.s.KompKmp(other) -= 1;
    b.s.KompPrs(actor) = 3;
    b.s.KompKmp(actor) -= 3;
    b.expectSound();
    return b.s;
}

// Every announced Personnel card, for each answer of the other side, and for either army (the
// ambush on the jeep in its own table below; card 25 here hits the infanterie).
TEST_F(DriftPair, EveryAnnouncedPersonnelCard)
{
    const struct Reply {
        const char* name;
        std::initializer_list<turn::KompasKaart> bobHand;
        bool bobUses24;
        qint16 answer;
    } replies[] = {
        {"no card 24", {29}, true, 1},
        {"card 24 refused", {24, 29}, false, 1},
        {"card 24 used", {29, 24}, true, 2},
    };
    for (Leger annaArmy : {Geregeld, Rebellen}) {
        for (int card : {21, 22, 23, 25, 26, 27, 28, 30, 31, 32}) {
            for (const Reply& r : replies) {
                SCOPED_TRACE("army " + std::to_string(armyNumber(annaArmy)) + ", card " + std::to_string(card) + ", " +
                             r.name);
                start(annaArmy, position(annaArmy), {turn::KompasKaart(card)}, r.bobHand);
                const auto [veh, sq] = firstPicks(card);
                // A card with no target waits for a pick that passes: the position must offer one.
                ASSERT_TRUE(!cards::needsVehiclePick(card) || veh >= 0) << "no vehicle to pick";
                vehiclePicks.clear();
                squarePicks.clear();
                if (veh >= 0)
                    vehiclePicks.push_back(veh);
                if (sq >= 0)
                    squarePicks.push_back(sq);
                fakeAnswers = {r.answer};
                bob.yes = r.bobUses24;
                annaPlays(card);
                EXPECT_EQ(sent.size(), 1);
                bobFollows();
                expectOneGame();
                GameState before = position(annaArmy);
                before.ZichtLeger = annaArmy;
                EXPECT_EQ(anna.spel.state != before, r.answer == 1) << "the card acts unless countered";
            }
        }
    }
}

// The ambush on the jeep, for every answer: safe-conduct (question 4) and then Bob's counter
// card (question 6), or Anna's counter to his safe-conduct (question 5) or none (question 3).
TEST_F(DriftPair, TheAmbushOnTheJeep)
{
    constexpr Vak InAnnasAmbushZone = 72;
    const struct Row {
        const char* name;
        std::initializer_list<turn::KompasKaart> annaHand, bobHand;
        bool annaYes, bobYes;
        std::deque<qint16> answers;
        QList<int> questions;
    } rows[] = {
        {"no safe-conduct, no 24", {25}, {21}, true, true, {1, 1}, {4, 6}},
        {"no safe-conduct, 24 refused", {25}, {24}, true, false, {1, 1}, {4, 6}},
        {"no safe-conduct, 24 used", {25}, {24}, true, true, {1, 2}, {4, 6}},
        {"safe-conduct stands", {25}, {29}, true, true, {2}, {4, 3}},
        {"safe-conduct, Anna keeps her 24", {25, 24}, {29}, false, true, {2}, {4, 3}},
        {"safe-conduct voided by Anna's 24", {25, 24}, {29}, true, true, {2}, {4, 5}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        rules_test::Board b;
        b.put(Rebellen, Jeep, InAnnasAmbushZone, West);
        b.freePrisoners(Rebellen, 2);
        start(Geregeld, b.s, r.annaHand, r.bobHand);
        vehiclePicks = {Jeep};
        squarePicks.clear();
        fakeAnswers = r.answers;
        anna.yes = r.annaYes;
        bob.yes = r.bobYes;
        annaPlays(25);
        EXPECT_EQ(questions, r.questions);
        bobFollows();
        expectOneGame();
    }
}

} // namespace

namespace {

// A road square next to `from`, with a heading that has a piece place there.
std::pair<Vak, Richting> neighbour(Vak from)
{
    for (int k = 0; k < 2; ++k)
        if (const Vak to = VakBuur(from, k); isRoadSquare(to))
            return {to, hasPiecePlace(to, Oost) ? Oost : Noord};
    return {GeenVak, Noord};
}

// Anna's tank shoots at Bob's jeep, one square away, for every answer: no card 29, 29 kept, the
// safe-conduct standing (question 3) or voided by Anna's card 24 (question 2).
TEST_F(DriftPair, TheShotAtTheJeep)
{
    constexpr Vak TankSquare = 40;
    const auto [jeepSquare, jeepHeading] = neighbour(TankSquare);
    ASSERT_NE(jeepSquare, GeenVak);
    const struct Row {
        const char* name;
        std::initializer_list<turn::KompasKaart> annaHand, bobHand;
        bool annaYes, bobYes;
        qint16 answer;
        QList<int> questions;
        bool jeepHit;
    } rows[] = {
        {"no card 29", {23}, {21}, true, true, 1, {1}, true},
        {"card 29 kept", {23}, {29}, true, false, 1, {1}, true},
        {"safe-conduct stands", {23}, {29, 21}, true, true, 2, {1, 3}, false},
        {"safe-conduct, Anna keeps her 24", {24}, {29}, false, true, 2, {1, 3}, false},
        {"safe-conduct voided by Anna's 24", {21, 24}, {29}, true, true, 2, {1, 2}, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        rules_test::Board b;
        b.put(Geregeld, 0, TankSquare, hasPiecePlace(TankSquare, Oost) ? Oost : Noord, 2);
        b.put(Rebellen, Jeep, jeepSquare, jeepHeading);
        b.freePrisoners(Rebellen, 2);
        b.expectSound();
        start(Geregeld, b.s, r.annaHand, r.bobHand);
        turn::TurnFields& t = anna.spel.beurt;
        t.BeurtStatus = turn::Steen1EersteBord;
        t.Veh1 = 0;  // chosen by the turn, which notes where it stands
        t.From1 = TankSquare;
        t.D1 = 1;
        t.D2 = 3;
        fakeAnswers = {r.answer};
        anna.yes = r.annaYes;
        bob.yes = r.bobYes;
        annaDoes([&] {
            turn::reportWorp(anna.guards, t.D1, t.D2);
            turn::BoardDoubleClick click(anna.spel, anna.guards, anna.frames, anna.pictures);
            click.doubleClickSquare(jeepSquare);
            turn::reportActie(anna.guards, anna.spel, {1, turn::Dobbelsteen1, false, true});
        });
        EXPECT_EQ(questions, r.questions);
        EXPECT_EQ(anna.spel.state.VehPos(Rebellen, Jeep) != jeepSquare, true) << "the jeep stays where it was";
        EXPECT_EQ(anna.spel.state.VehPos(Rebellen, Jeep) == armySquares(Rebellen).island, !r.jeepHit);
        bobFollows();
        expectOneGame();
    }
}

} // namespace

namespace {

// The shared position, and for card 20 the drawer's genie on the road with an enemy mine aboard.
GameState positionFor(int card, Leger actor)
{
    rules_test::Board b;
    b.s = position(actor);
    if (card == 20) {
        constexpr Vak GenieSquare = 60;
        b.put(actor, 8, GenieSquare, hasPiecePlace(GenieSquare, Oost) ? Oost : Noord, 1);
        b.carryMine(actor, 8, otherArmy(actor), 3);
        b.expectSound();
    }
    return b.s;
}

// Every automatic Radio Yambo card, drawn by either army on the shared position: Anna's turn
// shows it and carries it out, Bob's copy mirrors it from her ".ryc". Cards 1 and 11 change only
// the drawer's fuel and tsetse, which the other copy only shows.
TEST_F(DriftPair, EveryAutomaticRadioYamboCard)
{
    for (Leger annaArmy : {Geregeld, Rebellen}) {
        for (int card : {1, 2, 3, 5, 8, 9, 10, 11, 13, 14, 15, 16, 17, 20, 7}) {
            SCOPED_TRACE("army " + std::to_string(armyNumber(annaArmy)) + ", card " + std::to_string(card));
            start(annaArmy, positionFor(card, annaArmy), {}, {});
            annaDraws(turn::KompasKaart(card));
            ASSERT_EQ(sent.size(), 1);
            EXPECT_EQ(sent[0].name, QStringLiteral("anna.ryc"));
            bobFollows();
            const bool onlyShown = card == 1 || card == 11;
            expectOneGame(onlyShown);
            GameState before = positionFor(card, annaArmy);
            before.ZichtLeger = annaArmy;
            if (!onlyShown) {
                EXPECT_NE(anna.spel.state, before) << "the card does not act on this position";
            }
        }
    }
}

// The jeep on its island, with 0 to 3 freed prisoners already aboard and five still held,
// leaves it with die 1: it takes aboard what it has room for, on Anna's copy and on Bob's.
TEST_F(DriftPair, TheJeepLeavingItsIslandBoardsAlikeOnBothCopies)
{
    constexpr Vak PastTheIsland = 80;
    for (int aboard : {0, 1, 2, 3}) {
        SCOPED_TRACE(std::to_string(aboard) + " aboard");
        rules_test::Board b;
        b.freePrisoners(Geregeld, aboard);
        b.s.KompPrs(Geregeld) = 5;
        b.s.KompKmp(Geregeld) -= 5;
        b.expectSound();
        start(Geregeld, b.s, {}, {});
        turn::TurnFields& t = anna.spel.beurt;
        t.D1 = 1;
        t.D2 = 4;
        annaDoes([&] {
            turn::reportWorp(anna.guards, t.D1, t.D2);
            turn::BoardDoubleClick click(anna.spel, anna.guards, anna.frames, anna.pictures);
            cards::BoardPicks picks(anna.spel.state, anna.pictures);
            turn::VehicleChoice choice(anna.spel, anna.guards, anna.panel, anna.frames, anna.pictures, click,
                                       picks);
            t.BeurtStatus = turn::Steen1Eerst;
            choice.Kies_Voertuig(Geregeld, Jeep);
            click.doubleClickSquare(PastTheIsland);
            ASSERT_EQ(t.BeurtStatus, turn::Steen2Over) << "the jeep did not leave";
            turn::reportActie(anna.guards, anna.spel, {1, turn::Dobbelsteen1, false, true});
        });
        EXPECT_EQ(anna.spel.state.CmpVeh(Geregeld, Jeep), 3);
        EXPECT_EQ(anna.spel.state.KompPrs(Geregeld), 5 - (3 - aboard));
        bobFollows();
        expectOneGame();
    }
}

// A company moved on Bob's copy only: after following Anna's turn his copy finds the games
// apart, logs where and tells Bob, and the game goes on.
TEST_F(DriftPair, ACompanyMovedOnOneCopyOnlyIsFoundAtTheEndOfTheTurn)
{
    start(Geregeld, position(Geregeld), {}, {});
    plantedDifference = true;
    bob.spel.state.KompKmp(Rebellen) -= 1;
    bob.spel.state.KompRes(Rebellen) += 1;
    annaDraws(2);
    bobFollows();
    EXPECT_EQ(boxTexts.filter(QStringLiteral("lopen niet meer gelijk")),
              QStringList{QStringLiteral("bob: Uw spel en dat van uw tegenstander lopen niet meer gelijk. U kunt het spel stoppen.")});
    EXPECT_TRUE(bobsLog.contains(QStringLiteral("game state differs from the opponent's at ")));
    EXPECT_TRUE(bobsLog.contains(QStringLiteral("differing parts: companies\r\n"))) << bobsLog.toStdString();
    EXPECT_FALSE(bobsLog.contains(QStringLiteral("refused")));
    EXPECT_TRUE(bob.guards.SpelActief) << "the game goes on";
}

} // namespace

namespace {

Richting headingOn(Vak sq) { return hasPiecePlace(sq, Oost) ? Oost : Noord; }

// Card 7 on a board where the other army's whole move back is refused and its vehicle walks: its
// kanon stands on the first road square whose pull-back target the drawer's kanon holds. The
// drawer's tank stands in his HQ and goes to his camp.
GameState blockedWalk(Leger drawer, Vak& from, Vak& target)
{
    const Leger other = otherArmy(drawer);
    from = target = GeenVak;
    for (Vak p = 1; p <= 112 && from == GeenVak; ++p) {
        const auto t = cards::relocationTarget(other, p);
        if (t && t->target != p && isRoadSquare(p) && isRoadSquare(t->target) && t->target != armySquares(other).hq &&
            t->target != armySquares(drawer).hq) {
            from = p;
            target = t->target;
        }
    }
    rules_test::Board b;
    if (from == GeenVak)
        return b.s;
    b.putInHq(drawer, 0, 0, 2);
    b.put(other, 1, from, headingOn(from), 1);
    b.put(drawer, 1, target, headingOn(target), 1);
    b.expectSound();
    return b.s;
}

// Card 7 drawn by either army with the other army's walk blocked: both copies pull the same
// vehicles back the same way.
TEST_F(DriftPair, BrandinstruktiesWithBlockedWalks)
{
    for (Leger annaArmy : {Geregeld, Rebellen}) {
        SCOPED_TRACE("army " + std::to_string(armyNumber(annaArmy)));
        Vak from = GeenVak, target = GeenVak;
        const GameState board = blockedWalk(annaArmy, from, target);
        ASSERT_NE(from, GeenVak) << "no road square with a pull-back target";
        start(annaArmy, board, {}, {});
        annaDraws(7);
        bobFollows();
        expectOneGame();
        const GameState& s = anna.spel.state;
        EXPECT_EQ(s.VehPos(annaArmy, 0), armySquares(annaArmy).camp) << "the tank in the HQ goes to the camp";
        EXPECT_NE(s.VehPos(otherArmy(annaArmy), 1), target) << "the held target is never reached";
        EXPECT_EQ(s.VehPos(annaArmy, 1), target);
        EXPECT_NE(s.VehPos(otherArmy(annaArmy), 1), from) << "the kanon walks towards its target";
    }
}

// Card 8 on an army that cannot pay its 3 companies: no company in its camp, a tank with 2 and a
// kanon with 1. It pays what it can, the same on both copies.
TEST_F(DriftPair, MilitaireAanslagOnAnArmyThatCannotPay)
{
    for (Leger annaArmy : {Geregeld, Rebellen}) {
        SCOPED_TRACE("army " + std::to_string(armyNumber(annaArmy)));
        rules_test::Board b;
        b.put(annaArmy, 0, 40, headingOn(40), 2);
        b.put(annaArmy, 1, 60, headingOn(60), 1);
        b.s.KompRes(annaArmy) += b.s.KompKmp(annaArmy);
        b.s.KompKmp(annaArmy) = 0;
        b.put(otherArmy(annaArmy), 0, 80, headingOn(80), 2);
        b.expectSound();
        const qint16 reserveBefore = b.s.KompRes(annaArmy);
        start(annaArmy, b.s, {}, {});
        annaDraws(8);
        bobFollows();
        expectOneGame();
        EXPECT_EQ(anna.spel.state.KompRes(annaArmy), reserveBefore + 1) << "only the tank's second company pays";
    }
}

} // namespace

namespace {

// The victims card 6 may take from the drawer's opponent: its infanterie 3 carrying a flag, its
// genie 8 carrying the drawer's mine 2, and its jeep carrying two freed prisoners.
void putCardSixVictims(rules_test::Board& b, Leger drawer)
{
    const Leger other = otherArmy(drawer);
    b.put(other, 3, 60, headingOn(60), 1);
    b.giveFlag(other, 3);
    b.put(other, 8, 70, headingOn(70), 1);
    b.carryMine(other, 8, drawer, 2);
    b.put(other, Jeep, 80, headingOn(80));
    b.freePrisoners(other, 2);
}

// The cards with a choice: Stock cards 4, 12 and 18 with 0, 1 or 3 of the drawer's vehicles in
// the Stock (the drawer picks the first ones the card allows), and card 6 on the other army's
// infanterie carrying a flag, its genie carrying the drawer's mine, its jeep carrying freed
// prisoners and its tank waiting in its camp. Bob's copy applies her choice from the ".ray" that
// follows the ".ryc".
TEST_F(DriftPair, EveryRadioYamboChoice)
{
    struct Row {
        int card;
        int inStock;   // the drawer's vehicles 2, 3, 4 ... in the Stock
        int picks;     // Stock vehicles the drawer brings back
        int victim;    // card 6: the other army's vehicle taken out of play
    };
    const Row rows[] = {
        {4, 0, 0, -1}, {4, 1, 1, -1}, {4, 3, 1, -1},
        {12, 0, 0, -1}, {12, 1, 1, -1}, {12, 3, 2, -1},
        {18, 0, 0, -1}, {18, 1, 1, -1}, {18, 3, 2, -1},
        {6, 0, 0, 3}, {6, 0, 0, 8}, {6, 0, 0, Jeep}, {6, 0, 0, 0},
    };
    for (Leger annaArmy : {Geregeld, Rebellen}) {
        const Leger other = otherArmy(annaArmy);
        for (const Row& r : rows) {
            SCOPED_TRACE("army " + std::to_string(armyNumber(annaArmy)) + ", card " + std::to_string(r.card) + ", " +
                         std::to_string(r.inStock) + " in the Stock, victim " + std::to_string(r.victim));
            rules_test::Board b;
            b.put(annaArmy, 0, 40, headingOn(40), 2);
            b.put(annaArmy, 9, 50, headingOn(50), 1);
            b.layMine(annaArmy, 1, 52);
            for (int v = 2; v < 2 + r.inStock; ++v)
                b.s.VehPos(annaArmy, v) = Arsenaal;
            putCardSixVictims(b, annaArmy);
            b.expectSound();
            ASSERT_EQ(b.s.VehPos(other, 0), armySquares(other).camp) << "the tank waits in its camp";
            start(annaArmy, b.s, {}, {});
            vehiclePicks.clear();
            for (int v = 2; v < 2 + r.picks; ++v)
                vehiclePicks.push_back(qint16(v));
            if (r.victim >= 0)
                vehiclePicks.push_back(qint16(r.victim));
            annaDraws(turn::KompasKaart(r.card));
            ASSERT_EQ(sent.size(), 2);
            EXPECT_EQ(sent[0].name, QStringLiteral("anna.ryc"));
            EXPECT_EQ(sent[1].name, QStringLiteral("anna.ray"));
            bobFollows();
            expectOneGame();
            const GameState& s = anna.spel.state;
            for (int v = 2; v < 2 + r.inStock; ++v)
                EXPECT_EQ(s.VehPos(annaArmy, v) != Arsenaal, v < 2 + r.picks) << "vehicle " << v;
            if (r.victim >= 0) {
                EXPECT_EQ(s.VehPos(other, r.victim), Arsenaal) << "the victim is out of play";
                if (r.victim == 3) {
                    EXPECT_EQ(s.VlagRes(other), b.s.VlagRes(other) + 1) << "its flag back to the reserve";
                } else if (r.victim == 8) {
                    EXPECT_EQ(s.mijnen(annaArmy)(2), armySquares(annaArmy).camp) << "the mine back to its owner";
                }
            }
        }
    }
}

} // namespace

namespace {

// A victim of card 6 brought back by a Stock card of its own army: one army draws card 6 and
// takes the other's jeep carrying freed prisoners, its flag carrier or its genie carrying an
// enemy mine; then the victim's army draws a Stock card and brings the vehicle back. Both copies
// follow each draw.
TEST_F(DriftPair, ACardSixVictimComesBack)
{
    const struct Row {
        int stockCard;
        qint16 victim;
    } rows[] = {{4, Jeep}, {12, 3}, {18, 8}};
    for (Leger first : {Geregeld, Rebellen}) {
        const Leger victimArmy = otherArmy(first);
        for (const Row& r : rows) {
            SCOPED_TRACE("card 6 drawn by army " + std::to_string(armyNumber(first)) + ", then card " +
                         std::to_string(r.stockCard) + " brings back vehicle " + std::to_string(r.victim));
            rules_test::Board b;
            b.put(first, 0, 40, headingOn(40), 2);
            putCardSixVictims(b, first);
            b.expectSound();

            start(first, b.s, {}, {});
            vehiclePicks = {r.victim};
            annaDraws(cards::OperatieLuipaard);
            bobFollows();
            expectOneGame();
            ASSERT_EQ(anna.spel.state.VehPos(victimArmy, r.victim), Arsenaal);

            // The victim's army draws next, on the board both copies now hold.
            start(victimArmy, GameState(anna.spel.state), {}, {});
            vehiclePicks = {r.victim};
            annaDraws(turn::KompasKaart(r.stockCard));
            bobFollows();
            expectOneGame();
            const GameState& s = anna.spel.state;
            EXPECT_EQ(s.VehPos(victimArmy, r.victim), newGamePosition(victimArmy, r.victim)) << "back in its camp";
            EXPECT_EQ(tagCargo(s.Tag(victimArmy, r.victim), r.victim), 0) << "nothing aboard";
        }
    }
}

// The hand before and after a turn's draws, in slot order.
QList<turn::KompasKaart> hand(const turn::Deck& d, Leger a)
{
    QList<turn::KompasKaart> h;
    for (int i = 1; i <= d.CardCnt(a); ++i)
        h << d.CardCrd(a, i);
    return h;
}

// The turn's draws through the real draw routine: two cards in one turn (Radio Yambo and
// Personnel cards in either order, a card with a choice among them), and a Personnel card drawn
// into a full hand, with each card sent back through the card panel ("Verwerp"), in the first
// draw or the second. Bob's copy follows every file in order and holds the same deck and hands.
TEST_F(DriftPair, TheTurnsDraws)
{
    const struct Row {
        const char* name;
        std::initializer_list<turn::KompasKaart> annaHand, draws;
        int discard;           // the card sent back for a third one: hand slot 1 or 2, 3 the drawn card
        std::deque<qint16> picks;  // the card-6 victim (the other army's infanterie), the Stock vehicle of card 4
        QStringList files;
        QList<turn::KompasKaart> handAfter;
        turn::KompasKaart underDeck;  // the card that went under the deck last
    } rows[] = {
        {"a Radio Yambo card, then a Personnel card", {}, {2, 21}, 0, {}, {"anna.ryc", "anna.pna"}, {21}, 2},
        {"a Personnel card, then a Radio Yambo card", {22}, {21, 3}, 0, {}, {"anna.pna", "anna.ryc"}, {22, 21}, 3},
        {"card 6, then an automatic card", {}, {6, 3}, 0, {3}, {"anna.ryc", "anna.ray", "anna.ryc"}, {}, 3},
        {"two Personnel cards", {}, {26, 27}, 0, {}, {"anna.pna", "anna.pna"}, {26, 27}, 0},
        {"third card: slot 1 back", {21, 23}, {26}, 1, {}, {"anna.pnc"}, {26, 23}, 21},
        {"third card: slot 2 back", {21, 23}, {26}, 2, {}, {"anna.pnc"}, {21, 26}, 23},
        {"third card: the drawn card back", {21, 23}, {26}, 3, {}, {"anna.pnc"}, {21, 23}, 26},
        {"third card in the first draw, then card 4", {21, 23}, {26, 4}, 2, {2}, {"anna.pnc", "anna.ryc", "anna.ray"},
         {21, 26}, 4},
        {"a Personnel card fills the hand, the second is a third", {21}, {26, 27}, 1, {},
         {"anna.pna", "anna.pnc"}, {27, 26}, 21},
    };
    for (Leger annaArmy : {Geregeld, Rebellen}) {
        const Leger other = otherArmy(annaArmy);
        for (const Row& r : rows) {
            SCOPED_TRACE("army " + std::to_string(armyNumber(annaArmy)) + ": " + r.name);
            rules_test::Board b;
            b.put(annaArmy, 0, 40, headingOn(40), 2);
            b.s.VehPos(annaArmy, 2) = Arsenaal;  // for card 4
            b.put(other, 3, 60, headingOn(60), 1);
            b.expectSound();
            start(annaArmy, b.s, r.annaHand, {});
            vehiclePicks = r.picks;
            discardSlot = r.discard;
            annaDrawsInTurn(r.draws);
            QStringList files;
            for (const SentFile& f : sent)
                files << f.name;
            EXPECT_EQ(files, r.files);
            EXPECT_EQ(hand(anna.spel.deck, annaArmy), r.handAfter);
            if (r.underDeck != 0) {
                EXPECT_EQ(anna.spel.deck.Stack(1), r.underDeck);
            }
            bobFollows();
            expectOneGame();
        }
    }
}

} // namespace

namespace {

// Card 22 on boards where it frees two prisoners of each army, one of each, or none (one army
// has no prisoners), with Bob's jeep carrying two freed prisoners that stay aboard: both copies
// send the same companies home.
TEST_F(DriftPair, ThePrisonerExchange)
{
    const struct Row {
        qint16 annasPrisoners, bobsPrisoners, exchanged;
    } rows[] = {{2, 3, 2}, {1, 1, 1}, {0, 2, 0}, {3, 0, 0}};
    for (Leger annaArmy : {Geregeld, Rebellen}) {
        const Leger other = otherArmy(annaArmy);
        for (const Row& r : rows) {
            SCOPED_TRACE("army " + std::to_string(armyNumber(annaArmy)) + ", prisoners " +
                         std::to_string(r.annasPrisoners) + " and " + std::to_string(r.bobsPrisoners));
            rules_test::Board b;
            b.put(other, Jeep, 80, headingOn(80));
            b.freePrisoners(other, 2);
            for (auto [army, n] : {std::pair{annaArmy, r.annasPrisoners}, std::pair{other, r.bobsPrisoners}}) {
                b.s.KompPrs(army) = n;
                b.s.KompKmp(army) -= n;
            }
            b.expectSound();
            start(annaArmy, b.s, {cards::UitwisselingVanGevangenen}, {});
            fakeAnswers = {1};
            annaPlays(cards::UitwisselingVanGevangenen);
            bobFollows();
            expectOneGame();
            const GameState& s = anna.spel.state;
            EXPECT_EQ(s.KompPrs(annaArmy), r.annasPrisoners - r.exchanged);
            EXPECT_EQ(s.KompPrs(other), r.bobsPrisoners - r.exchanged);
            EXPECT_EQ(s.KompKmp(annaArmy), b.s.KompKmp(annaArmy) + r.exchanged) << "home to the camp";
            EXPECT_EQ(s.CmpVeh(other, Jeep), 2) << "the jeep's freed prisoners are no prisoners";
        }
    }
}

} // namespace
