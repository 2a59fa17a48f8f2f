/*
 * Cross-checks a GameState and collects a text for each broken rule instead of stopping at the
 * first. A Checker runs the per-army checks for both armies, then compares the road squares with
 * the vehicles and mines of both. Facts that the state holds twice, such as a cargo in a picture
 * name and in a counter or mine list, are compared with each other, mostly in both directions.
 * checkInvariants returns the list, and checkInvariantsInDebug turns it into warnings.
 */
#include "board/invariants.h"

#include <QtDebug>

namespace board {

namespace {

class Checker {
public:
    explicit Checker(const GameState& s) : s_(s) {}

    QStringList run()
    {
        for (Leger a : {Geregeld, Rebellen}) {
            vehicles(a);
            companies(a);
            flags(a);
            mines(a);
            hq(a);
        }
        // Runs once, outside the army loop, because a road square can be claimed by vehicles of
        // either army.
        occupancy();
        if (!isArmy(s_.ZichtLeger))
            fail(QStringLiteral("ZichtLeger is %1, not an army").arg(armyNumber(s_.ZichtLeger)));
        return violations_;
    }

private:
    void fail(const QString& text) { violations_ << text; }

    static QString name(Leger a, int v) { return QStringLiteral("army %1 vehicle %2").arg(armyNumber(a)).arg(v); }

    // Where a vehicle may stand: out of play, a road square but the enemy's reserve, its own
    // camp (never the jeep), its own HQ, its own prison island (only the jeep).
    static bool allowedPosition(Leger a, int v, Vak p)
    {
        const ArmySquares& own = armySquares(a);
        const bool jeep = v == Jeep;
        // The refused reserve differs per army: army 1 may stand on 69 but not on 2, army 2 on 2
        // but not on 69.
        return p == Arsenaal || (isRoadSquare(p) && p != own.enemyReserve) ||
               (p == own.camp && !jeep) || p == own.hq || (p == own.island && jeep);
    }

    void vehicles(Leger a)
    {
        for (int v = 0; v < VehicleCount; ++v) {
            const Vak pos = s_.VehPos(a, v);
            const QString& tag = s_.Tag(a, v);
            if (!allowedPosition(a, v, pos))
                fail(QStringLiteral("%1 stands on square %2").arg(name(a, v)).arg(pos));
            if (!isHeading(s_.DirVeh(a, v)))
                fail(QStringLiteral("%1 faces %2").arg(name(a, v)).arg(s_.DirVeh(a, v)));
            if (s_.CmpVeh(a, v) < 0 || s_.CmpVeh(a, v) > capacity(kindOf(v)))
                fail(QStringLiteral("%1 carries %2 companies").arg(name(a, v)).arg(s_.CmpVeh(a, v)));
            if (!isValidTag(tag, v, a)) {
                fail(QStringLiteral("%1 has picture name \"%2\"").arg(name(a, v), tag));
                // The comparisons below read companies and heading out of the picture name, which
                // only makes sense for a valid one.
                continue;
            }
            if (tagCompanies(tag, v) != s_.CmpVeh(a, v))
                fail(QStringLiteral("%1 carries %2 companies but its picture name says %3")
                         .arg(name(a, v)).arg(s_.CmpVeh(a, v)).arg(tag));
            // Off the road the heading in the picture name may differ from DirVeh without being
            // reported.
            if (isRoadSquare(pos) && tagHeading(tag) != s_.DirVeh(a, v))
                fail(QStringLiteral("%1 faces %2 but its picture name says %3")
                         .arg(name(a, v)).arg(s_.DirVeh(a, v)).arg(tag));
        }
    }

    void companies(Leger a)
    {
        // Companies move between these places but never leave the sum: a new game has 10 + 15 + 0
        // and nothing aboard, which is 25.
        int total = s_.KompRes(a) + s_.KompKmp(a) + s_.KompPrs(a);
        for (int v = 0; v < VehicleCount; ++v)
            total += s_.CmpVeh(a, v);
        // Tested apart from the total, since a negative counter can hide in a correct sum: 30 - 5
        // + 0 is also 25.
        if (s_.KompRes(a) < 0 || s_.KompKmp(a) < 0 || s_.KompPrs(a) < 0)
            fail(QStringLiteral("army %1 has a negative company counter").arg(armyNumber(a)));
        if (total != AlleKompagnies)
            fail(QStringLiteral("army %1 counts %2 companies, not %3").arg(armyNumber(a)).arg(total).arg(AlleKompagnies));
    }

    void flags(Leger a)
    {
        if (s_.VlagRes(a) < 0 || s_.VlagVeh(a) < 0 || s_.VlagKmp(a) < 0)
            fail(QStringLiteral("army %1 has a negative flag counter").arg(armyNumber(a)));
        const int total = s_.VlagRes(a) + s_.VlagVeh(a) + s_.VlagKmp(a);
        if (total != AlleVlaggen)
            fail(QStringLiteral("army %1 counts %2 flags, not %3").arg(armyNumber(a)).arg(total).arg(AlleVlaggen));
        // VlagVeh is only a count; which infanterie has a flag is known from cargo 1 in its
        // picture name, so the two must agree.
        int aboard = 0;
        for (int v = 0; v < VehicleCount; ++v)
            if (kindOf(v) == VoertuigSoort::Infanterie && tagCargo(s_.Tag(a, v), v) == 1)
                ++aboard;
        if (aboard != s_.VlagVeh(a))
            fail(QStringLiteral("army %1 has VlagVeh %2 but %3 infanterie carry a flag")
                     .arg(armyNumber(a)).arg(s_.VlagVeh(a)).arg(aboard));
    }

    // How many of army a's mines have position code p.
    int minesAt(Leger a, Vak p) const
    {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (int i = 0; i < MineCount; ++i)
            n += s_.mijnen(a)(i) == p;
        return n;
    }

    void mines(Leger a)
    {
        const Leger enemy = otherArmy(a);
        for (int i = 0; i < MineCount; ++i) {
            const Vak p = s_.mijnen(a)(i);
            const QString mine = QStringLiteral("mine %1 of army %2 (position %3)").arg(i).arg(armyNumber(a)).arg(p);
            if (isRoadSquare(p)) {
                // Bezetting holds one code per square, so a laid mine whose square shows a vehicle
                // is reported as well.
                if (s_.Bezetting(p) != mineCode(a))
                    fail(mine + QStringLiteral(" is not on the board there"));
            } else if (p == Kamp1 || p == Kamp2) {
                // in the own camp, or captured into the enemy's
            } else if (p == mineInOwnVehicle(6) || p == mineInOwnVehicle(7) ||
                       p == mineInOwnVehicle(8) || p == mineInOwnVehicle(9)) {
                // Negating the code gives the vehicle back: -6 is vehicle 6. Cargo 1 stands for a
                // mine of the carrier's own army.
                if (tagCargo(s_.Tag(a, -p), -p) != 1)
                    fail(mine + QStringLiteral(" is not aboard that vehicle"));
            } else if (p == mineInEnemyGenie(8) || p == mineInEnemyGenie(9)) {
                // Undoes mineInEnemyGenie: code -3 gives 5 + 3 = 8 and -4 gives 9. The carrier
                // belongs to the other army, and cargo 2 marks a mine that is not its own.
                if (tagCargo(s_.Tag(enemy, 5 - p), 5 - p) != 2)
                    fail(mine + QStringLiteral(" is not aboard the enemy genie"));
            } else {
                fail(mine + QStringLiteral(" has no valid position"));
            }
            // Negative codes are carriers, which hold one mine each; a camp has a positive code
            // and may hold several. Two mines in one carrier give two lines, one for each.
            if (p < 0 && minesAt(a, p) > 1)
                fail(mine + QStringLiteral(" shares its carrier with another mine"));
        }
        // Each carrier with a mine aboard holds exactly one mine.
        for (int v = 6; v <= 9; ++v) {
            // The loop above went from mine to carrier; this one goes from carrier to mine and
            // finds a cargo that no list mentions.
            const qint16 cargo = tagCargo(s_.Tag(a, v), v);
            if (cargo == 1 && minesAt(a, mineInOwnVehicle(v)) != 1)
                fail(QStringLiteral("%1 carries an own mine that is not listed").arg(name(a, v)));
            // The mine is in the list of the army that owns it, so the enemy's list is searched:
            // for genie 8 the code is 5 - 8 = -3.
            if (cargo == 2 && minesAt(enemy, mineInEnemyGenie(v)) != 1)
                fail(QStringLiteral("%1 carries an enemy mine that is not listed").arg(name(a, v)));
        }
    }

    void hq(Leger a)
    {
        const Vak hq = armySquares(a).hq;
        int inHq = 0;
        for (int v = 0; v < VehicleCount; ++v)
            inHq += s_.VehPos(a, v) == hq;
        int taken = 0;
        for (int k = 0; k < HqSlotCount; ++k)
            taken += !s_.HQVrij(a, k);
        // Three records of the same number must agree: the counter, the vehicles whose position is
        // the HQ, and the slots not marked free.
        if (s_.HQAantal(a) != inHq || s_.HQAantal(a) != taken)
            fail(QStringLiteral("army %1 has HQAantal %2 with %3 vehicles in the HQ and %4 slots taken")
                     .arg(armyNumber(a)).arg(s_.HQAantal(a)).arg(inHq).arg(taken));
    }

    void occupancy()
    {
        // Starts at zero for every square, because Indexed value-initialises its array.
        Indexed<int, BordVakMin, BordVakMax> vehiclesOn;
        for (Leger a : {Geregeld, Rebellen})
            for (int v = 0; v < VehicleCount; ++v) {
                const Vak pos = s_.VehPos(a, v);
                if (!isRoadSquare(pos))
                    continue;
                ++vehiclesOn(pos);
                // From vehicle to square. Two vehicles on one square cannot both match its single
                // code, so at least one is reported here besides the count below.
                if (s_.Bezetting(pos) != occupantCode(a, v))
                    fail(QStringLiteral("%1 stands on square %2 but Bezetting there is %3")
                             .arg(name(a, v)).arg(pos).arg(s_.Bezetting(pos)));
            }
        for (int sq = BordVakMin; sq <= BordVakMax; ++sq) {
            const VakInhoud c = s_.Bezetting(sq);
            if (vehiclesOn(sq) > 1)
                fail(QStringLiteral("square %1 holds %2 vehicles").arg(sq).arg(vehiclesOn(sq)));
            if (isVehicleCode(c)) {
                // From square to vehicle, which catches a code left behind after a move. Code -3,
                // for example, names army 2 vehicle 2.
                if (s_.VehPos(occupantArmy(c), occupantVehicle(c)) != sq)
                    fail(QStringLiteral("Bezetting of square %1 names %2, which is not there")
                             .arg(sq).arg(name(occupantArmy(c), occupantVehicle(c))));
            } else if (c == Mijn1 || c == Mijn2) {
                const Leger owner = c == Mijn1 ? Geregeld : Rebellen;
                // Different from 1 covers both a mine shown but not listed and two mines listed on
                // the same square.
                if (minesAt(owner, Vak(sq)) != 1)
                    fail(QStringLiteral("square %1 shows a mine of army %2 that is not listed there").arg(sq).arg(armyNumber(owner)));
            } else if (c != Leeg) {
                fail(QStringLiteral("Bezetting of square %1 is %2").arg(sq).arg(c));
            }
        }
    }

    // Held by reference, so the state must outlive the Checker.
    const GameState& s_;
    // Filled by fail and not cleared by run, so each check uses a fresh Checker.
    QStringList violations_;
};

} // namespace

QStringList checkInvariants(const GameState& s)
{
    return Checker(s).run();
}

// With QT_NO_DEBUG defined the body is empty, which is why both parameters may go unused.
void checkInvariantsInDebug([[maybe_unused]] const GameState& s, [[maybe_unused]] const char* where)
{
#ifndef QT_NO_DEBUG
    // A violation is only logged; the program continues with the state as it is.
    for (const QString& v : checkInvariants(s))
        qWarning().noquote() << "game state after" << where << ":" << v;
#endif
}

} // namespace board
