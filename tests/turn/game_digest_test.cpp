/*
 * Checks the digest by which two copies of a game can be compared. differingParts takes one side's
 * game and the other side's digest and names the parts that differ; differenceReport puts the
 * result into words. The tests start from gameUnderWay and change copies of it: first fields that
 * must count, one at a time, then fields that must not, and finally digests of a wrong form and
 * the text of the report.
 */
#include "turn/game_digest.h"

#include "tests/turn/rules_fixture.h"

#include <functional>

using namespace board;

namespace {

// A game under way: vehicles on the road and in the HQ, a mine laid and one carried, a flag
// aboard, prisoners, cards in both hands.
turn::Spel gameUnderWay()
{
    rules_test::Board b;
    b.put(Geregeld, 0, 40, Oost, 2);
    b.put(Geregeld, 3, 60, Noord, 1);
    b.giveFlag(Geregeld, 3);
    b.put(Rebellen, 6, 44, West, 1);
    b.carryMine(Rebellen, 6, Rebellen, 1);
    b.putInHq(Rebellen, 1, 0, 2);
    b.layMine(Geregeld, 2, 30);
    b.s.KompPrs(Rebellen) = 2;
    // The two prisoners are taken off this army's own count, so that no company is gained before
    // the soundness check below.
    b.s.KompKmp(Rebellen) -= 2;
    b.expectSound();
    turn::Spel spel;
    spel.state = b.s;
    spel.beurt.Beurt = 9;
    for (int i = 1; i <= turn::KaartenTotaal; ++i)
        spel.deck.Stack(i) = qint16(i);
    spel.deck.StackPoint = turn::KaartenTotaal;
    // The draws come off the top of an ordered pile: army 1 gets card 32, army 2 gets 31, and 30
    // cards remain.
    spel.deck.takeTopCard(Geregeld);
    spel.deck.takeTopCard(Rebellen);
    return spel;
}

} // namespace

// Each part of the game counts: one change in it names that part and no other.
TEST(GameDigest, EveryPartOfTheGameCounts)
{
    // Each change must really alter the game: the turn goes from 9 to 11, vehicle 0 from 40 to 41.
    // Swapping two places keeps the same set of cards, so that row shows that their order counts.
    const struct Row {
        const char* part;
        std::function<void(turn::Spel&)> change;
    } rows[] = {
        {"turn", [](turn::Spel& g) { g.beurt.Beurt += 2; }},
        {"vehicles", [](turn::Spel& g) { g.state.VehPos(Geregeld, 0) = 41; }},
        {"vehicles", [](turn::Spel& g) { g.state.DirVeh(Rebellen, 6) = Oost; }},
        {"vehicles", [](turn::Spel& g) { g.state.CmpVeh(Geregeld, 0) = 3; }},
        {"vehicles", [](turn::Spel& g) { g.state.Tag(Geregeld, 3) = withCargo(g.state.Tag(Geregeld, 3), 3, 0); }},
        {"companies", [](turn::Spel& g) { g.state.KompKmp(Rebellen) -= 1; }},
        {"companies", [](turn::Spel& g) { g.state.KompPrs(Geregeld) += 1; }},
        {"flags", [](turn::Spel& g) { g.state.VlagKmp(Geregeld) += 1; }},
        {"mines", [](turn::Spel& g) { g.state.MijnReb(4) = 50; }},
        {"deck", [](turn::Spel& g) { std::swap(g.deck.Stack(1), g.deck.Stack(2)); }},
        {"deck", [](turn::Spel& g) { g.deck.StackPoint -= 1; }},
        {"hands", [](turn::Spel& g) { g.deck.CardCrd(Rebellen, 1) = 5; }},
    };
    const turn::Spel game = gameUnderWay();
    const QString digest = turn::gameDigest(game);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.part);
        // A fresh copy for each row, so that changes do not add up.
        turn::Spel changed = game;
        row.change(changed);
        EXPECT_NE(turn::gameDigest(changed), digest);
        // The list must hold just this one name; a change that also altered another part's digest
        // would fail here.
        EXPECT_EQ(turn::differingParts(game, turn::gameDigest(changed)), QStringList{QString::fromLatin1(row.part)});
    }
}

// What only one copy knows, or shows its own way, does not count.
TEST(GameDigest, TheViewTheSidesAndTheDrawersOwnFieldsDoNotCount)
{
    const turn::Spel game = gameUnderWay();
    turn::Spel other = game;
    other.state.ZichtLeger = Rebellen;
    other.Lok = Rebellen;
    other.Ext = Geregeld;
    other.Brandstof(Geregeld) = 2;
    other.Tsetse(Rebellen) = 1;
    other.TsetseVeh = 7;
    // The HQ slots as a resume rebuilds them, in another order.
    other.state.HQPlek(Rebellen, 1) = 2;
    other.state.HQVrij(Rebellen, 0) = true;
    other.state.HQVrij(Rebellen, 2) = false;
    // The turn number in the same struct does count, as the first test shows, but the state within
    // the turn does not.
    other.beurt.BeurtStatus = turn::KompasTrekken1;
    other.beurt.ExtD1 = 4;
    EXPECT_EQ(turn::gameDigest(other), turn::gameDigest(game));
    EXPECT_TRUE(turn::differingParts(other, turn::gameDigest(game)).isEmpty());
    EXPECT_TRUE(turn::differingParts(game, turn::gameDigest(game).toUpper()).isEmpty()) << "hexadecimal in any case";
}

TEST(GameDigest, ADigestOfAnotherFormDiffersInEveryPartAndTheReportSaysWhat)
{
    const turn::Spel game = gameUnderWay();
    // The last form is a good digest with one piece too many. Comparing only the pieces both have
    // would find no difference, so the form itself has to be checked.
    for (const QString& theirs : {QStringLiteral("x"), QStringLiteral("-------"), turn::gameDigest(game) + "-00000000"})
        EXPECT_EQ(turn::differingParts(game, theirs).size(), turn::digestParts(game).size()) << theirs.toStdString();

    turn::Spel moved = game;
    // One company moves between two counts of the same part, so that part is named only once.
    moved.state.KompKmp(Geregeld) -= 1;
    moved.state.KompRes(Geregeld) += 1;
    const QStringList report = turn::differenceReport(game, turn::gameDigest(moved));
    EXPECT_EQ(report.value(0), "this side's digest: " + turn::gameDigest(game));
    EXPECT_EQ(report.value(1), "opponent's digest: " + turn::gameDigest(moved));
    EXPECT_EQ(report.value(2), "differing parts: companies");
    // These are the numbers of `game`, not of `moved`: the report receives the opponent's digest,
    // not his game. The closing 2 is the prisoners set in gameUnderWay.
    EXPECT_EQ(report.value(3), "this side's companies: 1:10,12,0 2:10,10,2");
    EXPECT_EQ(report.size(), 4);
}
