/*
 * Tables of board positions check which vehicles and squares may be picked for cards 21 to 32,
 * whether a card can be played at all, and which received values are acceptable. In the first
 * three tables a row's setup function arranges a fresh board, the position is checked for
 * soundness, and then a single rule function is asked. The table for received values shares one
 * board between its rows instead. Many rows come in near-equal pairs that differ in one fact, so a
 * failing row points at one rule. The last test ties the prompts to the picks a card asks for.
 */
#include "cards/personnel_picks.h"

#include "cards/personnel_effects.h"
#include "../turn/rules_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace board;
using rules_test::Board;
using namespace cards;

// Leaves the starting position untouched. Rows with this setup rely on that position having the
// vehicles in their camp and the jeep on its island.
const auto nothing = [](Board&) {};

// Where the vehicle stands decides the outcome. Card 23, for example, accepts vehicle 0 on harbour
// 58 and refuses the same vehicle one square away on 57.
TEST(PersonnelPicks, VehiclePicksPerCard)
{
    struct Case {
        const char* what;
        int card;
        Leger actor;
        std::function<void(Board&)> setup;
        // For card 25 this index counts in the enemy's army, because the ambush picks a victim;
        // for the other cards in this table it counts in the actor's own army.
        int veh;
        bool accepted;
    };
    const Case cases[] = {
        {"21: vehicle in the own HQ", Camouflage, Geregeld, [](Board& b) { b.putInHq(Geregeld, 2, 0); }, 2, true},
        {"21: jeep on a road square", Camouflage, Rebellen, [](Board& b) { b.put(Rebellen, Jeep, 40, Oost); }, Jeep, true},
        {"21: vehicle in the camp", Camouflage, Geregeld, nothing, 0, false},
        {"21: jeep on its island", Camouflage, Geregeld, nothing, Jeep, false},
        {"21: vehicle out of play", Camouflage, Geregeld, [](Board& b) { b.s.VehPos(Geregeld, 0) = Arsenaal; }, 0, false},
        {"23: vehicle on a harbour", Landingsvaartuigen, Geregeld, [](Board& b) { b.put(Geregeld, 0, 58, Oost); }, 0, true},
        {"23: vehicle beside the harbour", Landingsvaartuigen, Geregeld, [](Board& b) { b.put(Geregeld, 0, 57, Oost); }, 0, false},
        {"25: enemy in the own ambush zone", Hinderlaag, Geregeld, [](Board& b) { b.put(Rebellen, 3, 86, Oost); }, 3, true},
        {"25: enemy outside it", Hinderlaag, Geregeld, [](Board& b) { b.put(Rebellen, 3, 98, Oost); }, 3, false},
        {"25: army 2's zone", Hinderlaag, Rebellen, [](Board& b) { b.put(Geregeld, Jeep, 98, Oost); }, Jeep, true},
        {"26: road vehicle to a free HQ", Helikopter, Geregeld, [](Board& b) { b.put(Geregeld, 4, 30, Oost); }, 4, true},
        {"26: jeep from its island", Helikopter, Geregeld, nothing, Jeep, true},
        {"26: road vehicle, own HQ full", Helikopter, Geregeld,
         [](Board& b) {
             // The same vehicle on the same square is accepted in the row with a free HQ, so the
             // full HQ is the sole reason for this refusal.
             b.put(Geregeld, 4, 30, Oost);
             // Vehicles 0, 1 and 2 take slots 0, 1 and 2, which fills the HQ.
             for (int k = 0; k < 3; ++k)
                 b.putInHq(Geregeld, k, k);
         },
         4, false},
        {"26: from the HQ", Helikopter, Rebellen, [](Board& b) { b.putInHq(Rebellen, 5, 2); }, 5, true},
        {"26: vehicle in the own camp", Helikopter, Geregeld, nothing, 5, false},
        {"26: vehicle out of play", Helikopter, Geregeld, [](Board& b) { b.s.VehPos(Geregeld, 5) = Arsenaal; }, 5, false},
        {"27: vehicle on an airport", Luchtlandingstroepen, Rebellen, [](Board& b) { b.put(Rebellen, 1, 53, Oost); }, 1, true},
        {"27: vehicle on a harbour", Luchtlandingstroepen, Rebellen, [](Board& b) { b.put(Rebellen, 1, 58, Oost); }, 1, false},
        {"31: vehicle on a harbour", MarineLuchtvaartdienst, Geregeld, [](Board& b) { b.put(Geregeld, 7, 11, Oost); }, 7, true},
        {"32: vehicle in the own HQ", Verbindingsdienst, Geregeld, [](Board& b) { b.putInHq(Geregeld, 7, 1); }, 7, true},
        {"32: vehicle in the camp", Verbindingsdienst, Geregeld, nothing, 7, false},
        {"32: vehicle on a road square", Verbindingsdienst, Geregeld, [](Board& b) { b.put(Geregeld, 7, 8, Oost); }, 7, false},
        {"an index out of range", Camouflage, Geregeld, nothing, 11, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board b;
        c.setup(b);
        // A mistake in a setup should show up as an unsound board, not as a wrong answer from the
        // rule checked below.
        b.expectSound();
        // The index can be one that no vehicle has, as with 11 in the last row; the rule has to
        // refuse it like any other bad pick.
        EXPECT_EQ(vehiclePickAllowed(b.s, c.actor, c.card, qint16(c.veh)), c.accepted);
    }
}

// In these rows the vehicle already stands where its card wants it, such as on harbour 11 for
// cards 23 and 31 or in the HQ for card 32. That leaves the square as the only thing that can be
// refused.
TEST(PersonnelPicks, SquarePicksPerCard)
{
    struct Case {
        const char* what;
        int card;
        Leger actor;
        std::function<void(Board&)> setup;
        // Card 30 works without a vehicle, so its rows pass -1.
        int veh;
        Vak square;
        bool accepted;
    };
    // One position serves cards 23, 30 and 31: vehicle 8 on harbour 11, an enemy mine on 14, an
    // own mine on 5, an enemy vehicle on 16, and 12 left empty.
    const auto genieOn11 = [](Board& b) {
        b.put(Geregeld, 8, 11, Oost);
        b.layMine(Rebellen, 0, 14);
        b.layMine(Geregeld, 1, 5);
        b.put(Rebellen, 0, 16, Oost);
    };
    const auto loadedGenieOn11 = [&](Board& b) {
        genieOn11(b);
        // Mine 1 of this army already lies on square 5, so the carried one is number 2. With it on
        // board, square 14 turns from accepted to refused: an empty vehicle 8 may land on a mine,
        // a loaded one may not.
        b.carryMine(Geregeld, 8, Geregeld, 2);
    };
    const auto tankOn23 = [](Board& b) {
        b.put(Rebellen, 0, 23, Oost);
        // Occupies square 40, so that 40 and 41 differ only in being taken or free.
        b.put(Geregeld, 2, 40, Oost);
        // The index is shifted by three: vehicles 3, 4 and 5 fill slots 0, 1 and 2, while vehicle
        // 0 has to stay on square 23.
        for (int k = 0; k < 3; ++k)
            b.putInHq(Rebellen, k + 3, k);
    };
    // The HQ stays empty here. HQ2 is therefore accepted with this setup and refused with
    // tankOn23, where all three slots are in use.
    const auto jeepOn23 = [](Board& b) { b.put(Rebellen, Jeep, 23, Oost); };
    // Vehicle 2 is the one that leaves the HQ; vehicle 0 is there to make square 40 an occupied
    // target.
    const auto inHq = [](Board& b) {
        b.putInHq(Geregeld, 2, 0);
        b.put(Geregeld, 0, 40, Oost);
    };
    // Some setups hold references to genieOn11 or inHq. Those lambdas have to be declared before
    // the table and live as long as it does.
    const Case cases[] = {
        {"23: empty coast square", Landingsvaartuigen, Geregeld, genieOn11, 8, 12, true},
        {"23: coast square with an enemy mine, empty genie", Landingsvaartuigen, Geregeld, genieOn11, 8, 14, true},
        {"23: coast square with an own mine, empty genie", Landingsvaartuigen, Geregeld, genieOn11, 8, 5, true},
        {"23: coast square with a mine, loaded genie", Landingsvaartuigen, Geregeld, loadedGenieOn11, 8, 14, false},
        {"23: coast square with a vehicle", Landingsvaartuigen, Geregeld, genieOn11, 8, 16, false},
        {"23: the harbour it stands on", Landingsvaartuigen, Geregeld, genieOn11, 8, 11, false},
        {"23: army 1 on its reserve 69", Landingsvaartuigen, Geregeld, genieOn11, 8, 69, true},
        {"23: army 1 on army 2's reserve", Landingsvaartuigen, Geregeld, genieOn11, 8, 2, false},
        {"23: off the coast", Landingsvaartuigen, Geregeld, genieOn11, 8, 40, false},
        {"23: army 2 on its reserve 2", Landingsvaartuigen, Rebellen, [](Board& b) { b.put(Rebellen, 0, 58, Oost); }, 0, 2, true},
        {"23: army 2 on 69", Landingsvaartuigen, Rebellen, [](Board& b) { b.put(Rebellen, 0, 58, Oost); }, 0, 69, false},
        {"23: a mine for a tank", Landingsvaartuigen, Rebellen, [](Board& b) { b.put(Rebellen, 0, 58, Oost); b.layMine(Geregeld, 0, 60); }, 0, 60, false},
        {"27: own HQ while it holds three", Luchtlandingstroepen, Rebellen, tankOn23, 0, HQ2, false},
        {"27: own HQ with a slot free", Luchtlandingstroepen, Rebellen, jeepOn23, Jeep, HQ2, true},
        {"27: own island for the jeep", Luchtlandingstroepen, Rebellen, jeepOn23, Jeep, Eiland2, true},
        {"27: own island for a tank", Luchtlandingstroepen, Rebellen, tankOn23, 0, Eiland2, false},
        {"27: own camp", Luchtlandingstroepen, Rebellen, tankOn23, 0, Kamp2, true},
        {"27: the enemy's camp", Luchtlandingstroepen, Rebellen, tankOn23, 0, Kamp1, false},
        {"27: the enemy's HQ", Luchtlandingstroepen, Rebellen, jeepOn23, Jeep, HQ1, false},
        {"27: the enemy's island", Luchtlandingstroepen, Rebellen, jeepOn23, Jeep, Eiland1, false},
        {"27: the enemy's reserve", Luchtlandingstroepen, Rebellen, tankOn23, 0, 69, false},
        {"27: an occupied road square", Luchtlandingstroepen, Rebellen, tankOn23, 0, 40, false},
        {"27: an empty road square", Luchtlandingstroepen, Rebellen, tankOn23, 0, 41, true},
        {"26 from the HQ: empty road square", Helikopter, Geregeld, inHq, 2, 41, true},
        {"26 from the HQ: occupied road square", Helikopter, Geregeld, inHq, 2, 40, false},
        {"26 from the HQ: the own HQ", Helikopter, Geregeld, inHq, 2, HQ1, false},
        {"26 from the HQ: the own camp", Helikopter, Geregeld, inHq, 2, Kamp1, true},
        {"26 from the HQ: the enemy's HQ", Helikopter, Geregeld, inHq, 2, HQ2, false},
        {"30: enemy mine", Mijnopruimingsdienst, Geregeld, genieOn11, -1, 14, true},
        {"30: own mine", Mijnopruimingsdienst, Geregeld, genieOn11, -1, 5, false},
        {"30: empty square", Mijnopruimingsdienst, Geregeld, genieOn11, -1, 12, false},
        {"30: a vehicle", Mijnopruimingsdienst, Geregeld, genieOn11, -1, 16, false},
        {"30: a camp", Mijnopruimingsdienst, Geregeld, genieOn11, -1, Kamp2, false},
        {"31: the harbour it stands on", MarineLuchtvaartdienst, Geregeld, genieOn11, 8, 11, false},
        {"31: the other harbour", MarineLuchtvaartdienst, Geregeld, genieOn11, 8, 58, true},
        {"31: an airport", MarineLuchtvaartdienst, Geregeld, genieOn11, 8, 47, true},
        {"31: a camp", MarineLuchtvaartdienst, Geregeld, genieOn11, 8, Kamp1, false},
        {"31: a coast road", MarineLuchtvaartdienst, Geregeld, genieOn11, 8, 12, false},
        {"32: empty strategic point", Verbindingsdienst, Geregeld, inHq, 2, 63, true},
        {"32: occupied strategic point", Verbindingsdienst, Geregeld, [&](Board& b) { inHq(b); b.put(Rebellen, 1, 63, Noord); }, 2, 63, false},
        {"32: not a strategic point", Verbindingsdienst, Geregeld, inHq, 2, 42, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board b;
        c.setup(b);
        b.expectSound();
        EXPECT_EQ(squarePickAllowed(b.s, c.actor, c.card, qint16(c.veh), c.square), c.accepted);
    }
}

// From the road the helicopter has a single destination, the HQ of the vehicle's own army, so
// there is nothing to ask. From the HQ the destination is open and the player has to choose a
// square.
TEST(PersonnelPicks, HelicopterAsksForASquareOnlyFromTheHq)
{
    Board b;
    b.put(Geregeld, 4, 30, Oost);
    b.putInHq(Geregeld, 2, 0);
    EXPECT_FALSE(needsSquarePick(b.s, Geregeld, Helikopter, 4));
    EXPECT_TRUE(needsSquarePick(b.s, Geregeld, Helikopter, 2));
    EXPECT_EQ(helicopterTarget(Geregeld), HQ1);
    EXPECT_EQ(helicopterTarget(Rebellen), HQ2);
    EXPECT_FALSE(needsSquarePick(b.s, Geregeld, Camouflage, 4));
    // No vehicle belongs to this card, so the answer has to be yes with -1 as the index.
    EXPECT_TRUE(needsSquarePick(b.s, Geregeld, Mijnopruimingsdienst, -1));
}

// Fills every given square with a vehicle of army 2 (from index 0 up) and the rest with mines.
void fill(Board& b, std::initializer_list<Vak> squares)
{
    // Both counters start at 0, so a setup that calls this must not place vehicles or mines of
    // army 2 itself, or the same piece would be placed twice.
    int v = 0;
    int mine = 0;
    for (const Vak sq : squares) {
        // Once the vehicles run out, mines block the remaining squares. A list may thus be longer
        // than the number of vehicles in an army.
        if (v < VehicleCount)
            b.put(Rebellen, v++, sq, Oost);
        else
            b.layMine(Rebellen, mine++, sq);
    }
}

// The actor is Geregeld in all rows, which makes the pieces placed by fill() enemy pieces. Where a
// row is about squares, a fitting vehicle is put down first; otherwise the card would already fail
// for want of a vehicle.
TEST(PersonnelPicks, ACardWithoutAnyLegalPickCannotBePlayed)
{
    struct Case {
        const char* what;
        int card;
        std::function<void(Board&)> setup;
        bool playable;
    };
    const Case cases[] = {
        {"23 without a vehicle on a harbour", Landingsvaartuigen, nothing, false},
        {"31 with every other harbour and airport taken", MarineLuchtvaartdienst,
         [](Board& b) {
             b.put(Geregeld, 0, 11, Oost);
             // Square 11 is absent because the vehicle itself stands there, and its own harbour is
             // no target for card 31.
             fill(b, {17, 23, 47, 53, 58});
         },
         false},
        {"31 with one airport free", MarineLuchtvaartdienst,
         [](Board& b) {
             b.put(Geregeld, 0, 11, Oost);
             // The same list without 47: that one free airport is enough to make the card
             // playable.
             fill(b, {17, 23, 53, 58});
         },
         true},
        {"32 with every strategic point taken", Verbindingsdienst,
         [](Board& b) {
             // Card 32 needs a vehicle in the HQ. Without this one the row would say nothing about
             // the strategic points.
             b.putInHq(Geregeld, 0, 0);
             fill(b, {8, 11, 17, 23, 28, 32, 37, 41, 47, 53, 58, 63});
         },
         false},
        {"25 without an enemy in the ambush zone", Hinderlaag, nothing, false},
        {"21 with every vehicle in the camp", Camouflage, nothing, false},
        {"22 always", UitwisselingVanGevangenen, nothing, true},
        {"24 never", ContraSpionage, nothing, false},
        {"29 never", Vrijgeleide, nothing, false},
        {"28 with the enemy jeep on its island", MilitairePolitie, nothing, true},
        {"28 with the enemy jeep on the board", MilitairePolitie, [](Board& b) { b.put(Rebellen, Jeep, 50, Oost); }, true},
        {"28 with the enemy jeep in its HQ", MilitairePolitie, [](Board& b) { b.putInHq(Rebellen, Jeep, 0); }, false},
        {"28 with the enemy jeep out of play", MilitairePolitie, [](Board& b) { b.s.VehPos(Rebellen, Jeep) = Arsenaal; }, false},
        {"30 without an enemy mine laid", Mijnopruimingsdienst, [](Board& b) { b.layMine(Geregeld, 0, 50); }, false},
        {"30 with an enemy mine laid", Mijnopruimingsdienst, [](Board& b) { b.layMine(Rebellen, 0, 50); }, true},
        {"26: the jeep on its island may fly to the HQ", Helikopter, nothing, true},
        {"no such card", 33, nothing, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board b;
        c.setup(b);
        b.expectSound();
        EXPECT_EQ(hasLegalTarget(b.s, Geregeld, c.card), c.playable);
    }
}

// A code is the card number minus 20, so card 21 travels as 1 and card 32 as 12. Codes 0 and 13
// lie just outside that range at either end.
TEST(PersonnelFile, ReceivedValuesAreCheckedBeforeTheMirrorUsesThem)
{
    // The mirror's board: it plays army 1, the opponent (army 2) played the card.
    Board b;
    b.put(Rebellen, 0, 58, Oost);       // opponent's tank on a harbour
    b.put(Rebellen, 4, 30, Oost);       // opponent's infanterie on the road
    // Vehicle 3 is a valid ambush target on 98, while vehicle 6, still in the camp, gives the
    // refused counterpart.
    b.put(Geregeld, 3, 98, Oost, 2);    // our infanterie in his ambush zone
    // Squares 44, 45 and 46 hold our mine, his mine and nothing. Of these, mine clearing by the
    // opponent may name only 44.
    b.layMine(Geregeld, 1, 44);         // our mine
    b.layMine(Rebellen, 2, 45);         // his own mine
    b.expectSound();
    struct Case {
        const char* what;
        int code, v1, v2;
        bool valid;
    };
    const Case cases[] = {
        {"code 13", 13, 0, 1, false},
        {"code 0", 0, 0, 1, false},
        {"camouflage on his road vehicle", 1, 4, -1, true},
        {"camouflage with V1 99", 1, 99, -1, false},
        {"camouflage on a vehicle in his camp", 1, 5, -1, false},
        {"exchange ignores V1 and V2", 2, -1, 999, true},
        {"landing on the coast", 3, 0, 60, true},
        {"landing off the coast", 3, 0, 40, false},
        {"landing with V2 0", 3, 0, 0, false},
        {"landing with V2 200", 3, 0, 200, false},
        {"counter card announced", 4, -1, -1, true},
        {"ambush on our vehicle on the road", 5, 3, -1, true},
        {"ambush on our vehicle in the camp", 5, 6, -1, false},
        {"ambush with V1 -1", 5, -1, -1, false},
        {"helicopter to his HQ", 6, 4, HQ2, true},
        {"helicopter from the road elsewhere", 6, 4, 41, false},
        {"airdrop from no airport", 7, 4, 41, false},
        {"military police, our jeep on its island", 8, -1, -1, true},
        {"mine clearing on our mine", 10, -1, 44, true},
        {"mine clearing on his own mine", 10, -1, 45, false},
        {"mine clearing on a camp", 10, -1, Kamp1, false},
        {"mine clearing on an empty square", 10, -1, 46, false},
        {"naval air to an airport", 11, 0, 47, true},
        {"naval air to an occupied harbour", 11, 0, 58, false},
        {"signals from the road", 12, 4, 63, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The check returns a text with the objection, empty if the values are acceptable. The
        // second call puts that text in the failure output.
        EXPECT_EQ(checkPersonnelFile(b.s, Rebellen, c.code, c.v1, c.v2).isEmpty(), c.valid)
            << checkPersonnelFile(b.s, Rebellen, c.code, c.v1, c.v2).toStdString();
    }

    // Military police while our jeep is out of play is refused.
    b.s.VehPos(Geregeld, Jeep) = Arsenaal;
    EXPECT_FALSE(checkPersonnelFile(b.s, Rebellen, 8, 0, 0).isEmpty());
}

TEST(PersonnelPrompts, EveryPlayableCardHasItsStartPromptAndThePicksItAsksFor)
{
    for (int card = 21; card <= 32; ++card) {
        SCOPED_TRACE(card);
        const PersonnelPrompts p = personnelPrompts(card);
        // The two counter cards are the ones that must have no start prompt.
        const bool counter = card == ContraSpionage || card == Vrijgeleide;
        EXPECT_EQ(p.start == nullptr, counter);
        EXPECT_EQ(p.vehicle != nullptr, needsVehiclePick(card));
        // This goes by card, not by position: card 26 has a square prompt although a flight from
        // the road never shows it.
        EXPECT_EQ(p.square != nullptr, isMoveCard(card) || card == Mijnopruimingsdienst);
    }
}

} // namespace
