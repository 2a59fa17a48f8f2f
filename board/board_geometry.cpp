/*
 * Answers where pictures stand and which square a point hits. The rectangles are worked out at
 * compile time: wegRect derives those of the road squares from the piece table, and
 * maakRechthoeken adds the six areas written out by hand. At run time rectVan serves every
 * rectangle lookup, including hitSquare, while VakX and VakY read the piece table itself. Bad
 * numbers are met in two ways: a square lookup answers -1 or an empty rectangle, but a place index
 * outside its table ends in fatal_error.
 */
#include "board/board_geometry.h"

#include "base/fatal_error.h"

#include <algorithm>
#include <stdexcept>

namespace board {

namespace {

// Left and top of both pictures of a square. A pair of -1 means that the square has no picture in
// that direction; wegRect and hasPiecePlace read this mark from the x values, so changing a pair
// to or from -1 also changes the square's rectangle.
struct StukPlaats {
    qint16 x0, y0;  // horizontal picture (column 0)
    qint16 x1, y1;  // vertical picture (column 1)
};

// Piece positions of squares 1..118 (index s - 1).
constexpr std::array<StukPlaats, 118> stukPlaatsen{{
    /*   1 */ { 6565,  1110,    -1,    -1},
    /*   2 */ { 7385,  1110,  7805,  1110},
    /*   3 */ {   -1,    -1,  7820,  1950},
    /*   4 */ { 8225,  2370,    -1,    -1},
    /*   5 */ { 9065,  2370,    -1,    -1},
    /*   6 */ { 9905,  2385,    -1,    -1},
    /*   7 */ {   -1,    -1, 10340,  1525},
    /*   8 */ {10355,  1110,    -1,    -1},
    /*   9 */ {11195,  1110,    -1,    -1},
    /*  10 */ {12020,  1110,    -1,    -1},
    /*  11 */ {12845,  1095,    -1,    -1},
    /*  12 */ {   -1,    -1, 13280,  1500},
    /*  13 */ {13685,  1935,    -1,    -1},
    /*  14 */ {14540,  1935,    -1,    -1},
    /*  15 */ {15380,  1920,    -1,    -1},
    /*  16 */ {   -1,    -1, 16235,  1500},
    /*  17 */ {16235,  1110,    -1,    -1},
    /*  18 */ {17045,  1110,    -1,    -1},
    /*  19 */ { 6620,  4475,    -1,    -1},
    /*  20 */ { 7430,  4475,    -1,    -1},
    /*  21 */ { 8270,  4475,    -1,    -1},
    /*  22 */ { 9125,  4475,    -1,    -1},
    /*  23 */ { 9980,  4475,    -1,    -1},
    /*  24 */ {10805,  4475,    -1,    -1},
    /*  25 */ {   -1,    -1, 11645,  4040},
    /*  26 */ {   -1,    -1, 11645,  3210},
    /*  27 */ {12035,  3210,    -1,    -1},
    /*  28 */ {12860,  3210,    -1,    -1},
    /*  29 */ {13700,  3195,    -1,    -1},
    /*  30 */ {14525,  3210,    -1,    -1},
    /*  31 */ {   -1,    -1, 15380,  3210},
    /*  32 */ {15395,  4460, 15380,  4055},
    /*  33 */ {16235,  4460,    -1,    -1},
    /*  34 */ {17075,  4460,    -1,    -1},
    /*  35 */ { 7400,  8285,    -1,    -1},
    /*  36 */ {   -1,    -1,  8240,  7835},
    /*  37 */ { 8255,  7010,  8255,  7010},
    /*  38 */ { 9080,  7010,    -1,    -1},
    /*  39 */ { 9920,  7010,    -1,    -1},
    /*  40 */ {10760,  7010,    -1,    -1},
    /*  41 */ {11645,  7010,    -1,    -1},
    /*  42 */ {   -1,    -1, 12065,  6170},
    /*  43 */ {12455,  6155,    -1,    -1},
    /*  44 */ {13295,  6155,    -1,    -1},
    /*  45 */ {14135,  6155,    -1,    -1},
    /*  46 */ {14975,  6155,    -1,    -1},
    /*  47 */ {15830,  6155, 16250,  6155},
    /*  48 */ {   -1,    -1, 16250,  6980},
    /*  49 */ {16250,  7865,    -1,    -1},
    /*  50 */ {17075,  7865,    -1,    -1},
    /*  51 */ {17900,  7850,    -1,    -1},
    /*  52 */ { 7385, 11680,    -1,    -1},
    /*  53 */ { 8210, 11665,  8630, 11260},
    /*  54 */ {   -1,    -1,  8645, 10390},
    /*  55 */ { 9050, 10390,    -1,    -1},
    /*  56 */ { 9920, 10390,    -1,    -1},
    /*  57 */ {   -1,    -1, 10760, 10390},
    /*  58 */ {10760, 11245,    -1,    -1},
    /*  59 */ {11615, 11245,    -1,    -1},
    /*  60 */ {12470, 11245,    -1,    -1},
    /*  61 */ {13295, 11245,    -1,    -1},
    /*  62 */ {   -1,    -1, 13730, 10375},
    /*  63 */ {   -1,    -1, 13730,  9560},
    /*  64 */ {14135,  9560,    -1,    -1},
    /*  65 */ {14960,  9560,    -1,    -1},
    /*  66 */ {15800,  9560,    -1,    -1},
    /*  67 */ {16625,  9560,    -1,    -1},
    /*  68 */ {   -1,    -1, 17075,  9925},
    /*  69 */ {17075, 11230, 17075, 10795},
    /*  70 */ {17900, 11230,    -1,    -1},
    /*  71 */ {   -1,    -1,  4665,  4625},
    /*  72 */ { 4230,  4025,  4665,  3800},
    /*  73 */ {   -1,    -1,  4665,  2940},
    /*  74 */ { 4680,  2535,    -1,    -1},
    /*  75 */ { 5505,  2520,  5925,  2520},
    /*  76 */ {   -1,    -1,  5925,  1710},
    /*  77 */ { 5715,  1110,  5925,   885},
    /*  78 */ {   -1,    -1,  5910,  3395},
    /*  79 */ { 5715,  4475,  5925,  4265},
    /*  80 */ {   -1,    -1, 22360,  8690},
    /*  81 */ {21910,  8285,    -1,    -1},
    /*  82 */ {21085,  8285,    -1,    -1},
    /*  83 */ {   -1,    -1,  5475,  7175},
    /*  84 */ {   -1,    -1,  5460,  8045},
    /*  85 */ {   -1,    -1,  5460,  8900},
    /*  86 */ { 5460,  9755,    -1,    -1},
    /*  87 */ { 6300,  9755,  6740,  9755},
    /*  88 */ {   -1,    -1,  6725, 10600},
    /*  89 */ { 6530, 11665,  6725, 11455},
    /*  90 */ {   -1,    -1,  6740,  8930},
    /*  91 */ { 6545,  8270,  6755,  8060},
    /*  92 */ {17915,  1110, 18140,   885},
    /*  93 */ {   -1,    -1, 18140,  1740},
    /*  94 */ {17930,  4460, 18140,  4235},
    /*  95 */ {   -1,    -1, 18140,  3395},
    /*  96 */ {18155,  2565, 18155,  2565},
    /*  97 */ {19000,  2550,    -1,    -1},
    /*  98 */ {   -1,    -1, 19435,  2955},
    /*  99 */ {   -1,    -1, 19420,  3815},
    /* 100 */ {   -1,    -1, 19420,  4655},
    /* 101 */ {18755,  7850, 18965,  7640},
    /* 102 */ {   -1,    -1, 18980,  8525},
    /* 103 */ {18755, 11230, 18965, 10990},
    /* 104 */ {   -1,    -1, 18965, 10180},
    /* 105 */ {18980,  9775, 18980,  9360},
    /* 106 */ {19810,  9775,    -1,    -1},
    /* 107 */ {   -1,    -1, 20245,  8900},
    /* 108 */ {20260,  8285, 20260,  8075},
    /* 109 */ {   -1,    -1, 20260,  7250},
    /* 110 */ { 3390,  4025,    -1,    -1},
    /* 111 */ { 2490,  4040,    -1,    -1},
    /* 112 */ {   -1,    -1,  2475,  3165},
    /* 113 */ {    0,     0,     0,     0},
    /* 114 */ {    0,     0,     0,     0},
    /* 115 */ {22170, 10840,     0,     0},
    /* 116 */ {    0,     0,     0,     0},
    /* 117 */ {    0,     0,     0,     0},
    /* 118 */ { 2310,  1230,     0,     0},
}};

// rechts and onder are the coordinates of the far edges, not a width and a height.
struct VakRect {
    qint16 links, boven, rechts, onder;
};

// The same 750 and 330 as HorizontalPiece and VerticalPiece, which makes the rectangle of a plain
// square exactly its picture; the sizes must change together.
constexpr qint16 Lang = 750;
constexpr qint16 Kort = 330;
constexpr qint16 Sprongrand = 430;  // how far a jump end's square reaches past its piece

constexpr bool isOneOf(std::initializer_list<int> list, int s)
{
    return std::find(list.begin(), list.end(), s) != list.end();
}

// The sums are int, and the braces refuse an unmarked narrowing, hence the casts. The board is
// 25300 wide, so its coordinates fit in a qint16.
constexpr VakRect maakRect(int x, int y, int w, int h)
{
    return {qint16(x), qint16(y), qint16(x + w), qint16(y + h)};
}

// The rectangle of road square s follows from its pieces: a plain square has the rectangle of
// its one piece; a jump end or a square that takes both pieces gets a square of 750 x 750.
constexpr VakRect wegRect(int s)
{
    const StukPlaats& p = stukPlaatsen[s - 1];
    const bool horizontaal = p.x0 != -1;
    const bool verticaal = p.x1 != -1;
    if (verticaal && !horizontaal) {
        // This jump end reaches out to the left of its piece: 13730 - 430 gives 13300, so the
        // square runs from 13300 to 14050 and from 9560 to 10310.
        if (s == 63)
            return maakRect(p.x1 - Sprongrand, p.y1, Lang, Lang);
        return maakRect(p.x1, p.y1, Kort, Lang);
    }
    if (horizontaal && !verticaal) {
        // These reach upward. Square 8 has its piece at top 1110, so its rectangle runs from 680
        // to 1430.
        if (isOneOf({8, 11, 17}, s))
            return maakRect(p.x0, p.y0 - Sprongrand, Lang, Lang);
        // These reach downward from the top of the piece: square 23 runs from 4475 to 5225 instead
        // of to 4805.
        if (isOneOf({23, 28, 41, 58}, s))
            return maakRect(p.x0, p.y0, Lang, Lang);
        return maakRect(p.x0, p.y0, Lang, Kort);
    }
    // For squares with both pieces the choice is which piece gives the left and which the top.
    // Here the vertical one gives both: square 32 starts at 15380, 4055.
    if (isOneOf({32, 69, 105, 108}, s))
        return maakRect(p.x1, p.y1, Lang, Lang);
    // Left from the horizontal piece, top from the vertical one. Square 53 becomes 8210 to 8960 by
    // 11260 to 12010, which just covers both pictures.
    if (isOneOf({53, 72, 77, 79, 89, 91, 92, 94, 101, 103}, s))
        return maakRect(p.x0, p.y1, Lang, Lang);
    // A square with two pieces that is in neither list above ends here, so a new one needs a look
    // at which corner fits it.
    return maakRect(p.x0, p.y0, Lang, Lang);  // 2, 37, 47, 75, 87, 96
}

constexpr std::array<VakRect, 118> maakRechthoeken()
{
    std::array<VakRect, 118> r{};
    for (int s = BordVakMin; s <= BordVakMax; ++s)
        r[s - 1] = wegRect(s);
    // Camps, HQs and islands hold several places or more room than one picture, so their
    // rectangles can't be derived from a piece.
    r[Kamp1 - 1] = {1905, 7630, 4785, 11775};
    r[HQ1 - 1] = {4200, 5525, 5805, 7100};
    r[Eiland1 - 1] = {21535, 9575, 23530, 11555};
    r[Kamp2 - 1] = {20245, 1050, 23545, 5210};
    r[HQ2 - 1] = {19030, 5495, 21010, 7160};
    r[Eiland2 - 1] = {1680, 1065, 3705, 3075};
    return r;
}

constexpr std::array<VakRect, 118> rechthoeken = maakRechthoeken();

// Must be checked before the tables are indexed with s - 1.
constexpr bool isVakMetPlaats(int s) { return s >= BordVakMin && s <= Eiland2; }

VakRect rectVan(int s)
{
    return isVakMetPlaats(s) ? rechthoeken[s - 1] : VakRect{0, 0, 0, 0};
}

// Both arrays share N, so an x table and a y table of different lengths do not compile. The
// negative test comes before the cast to an unsigned type, and indexOutOfRange never returns, so
// the reads below have a valid index.
template <std::size_t N>
Point placeFrom(const std::array<qint16, N>& xs, const std::array<qint16, N>& ys, int i)
{
    if (i < 0 || std::size_t(i) >= N)
        fatal_error::indexOutOfRange("place index outside the table");
    return {Twips(xs[std::size_t(i)]), Twips(ys[std::size_t(i)])};
}

} // namespace

qint16 VakX(int s, int c)
{
    if (!isVakMetPlaats(s) || (c != ColumnHorizontal && c != ColumnVertical))
        return -1;
    const StukPlaats& p = stukPlaatsen[s - 1];
    return c == ColumnHorizontal ? p.x0 : p.x1;
}

qint16 VakY(int s, int c)
{
    if (!isVakMetPlaats(s) || (c != ColumnHorizontal && c != ColumnVertical))
        return -1;
    const StukPlaats& p = stukPlaatsen[s - 1];
    return c == ColumnHorizontal ? p.y0 : p.y1;
}

// The road test is needed because camps and HQs hold 0 instead of -1 and would pass the last
// comparison. The heading test is needed because columnFor gives the horizontal column for any
// value other than n or z. Square 36 has only a vertical piece, so it takes n and z but not o and
// w.
bool hasPiecePlace(int s, Richting r)
{
    return isRoadSquare(s) && isHeading(r) && VakX(s, columnFor(r)) != -1;
}

qint16 VakLinks(int s) { return rectVan(s).links; }
qint16 VakBoven(int s) { return rectVan(s).boven; }
qint16 VakRechts(int s) { return rectVan(s).rechts; }
qint16 VakOnder(int s) { return rectVan(s).onder; }

Rect squareRect(int s)
{
    const VakRect r = rectVan(s);
    return {Twips(r.links), Twips(r.boven), Twips(r.rechts), Twips(r.onder)};
}

// The edges are added as int, so a sum such as 20245 + 23545 for Kamp2 does not overflow although
// it is too large for a qint16. Square 1 gives (6565 + 7315) / 2 = 6940 and (1110 + 1440) / 2 =
// 1275.
Point squareCentre(int s)
{
    const VakRect r = rectVan(s);
    return {Twips((r.links + r.rechts) / 2), Twips((r.boven + r.onder) / 2)};
}

Point campPlace(Leger a, int veh)
{
    return isArmyOne(a) ? placeFrom(Kamp1X, Kamp1Y, veh) : placeFrom(Kamp2X, Kamp2Y, veh);
}

Point hqPlace(Leger a, int slot)
{
    return isArmyOne(a) ? placeFrom(HQ1X, HQ1Y, slot) : placeFrom(HQ2X, HQ2Y, slot);
}

Point ownMineDepotPlace(Leger a, int i)
{
    return isArmyOne(a) ? placeFrom(MijnDepot1X, MijnDepot1Y, i)
                                        : placeFrom(MijnDepot2X, MijnDepot2Y, i);
}

// Here a is the army that holds the mines, not their owner. The places interlock with those of
// ownMineDepotPlace: in army 1's row the own mines stand at 2745, 3155 and so on, the captured
// ones at 2950, 3360 and so on. Neighbours are thus 205 apart, the width of DepotMine, and a full
// row of ten does not overlap.
Point capturedMineDepotPlace(Leger a, int i)
{
    return isArmyOne(a) ? placeFrom(MijnDepot12X, MijnDepot12Y, i)
                                        : placeFrom(MijnDepot21X, MijnDepot21Y, i);
}

// The lowest number wins if rectangles share a point, so the search order is part of the result.
// Square 1 begins at 6565: a point with that x misses it, one at 6566 can hit.
Vak hitSquare(Point p)
{
    for (int s = BordVakMin; s <= Eiland2; ++s)
        if (squareRect(s).containsStrictly(p))
            return Vak(s);
    return GeenVak;
}

} // namespace board
