// Prints the board tables as JSON for the end-to-end harness, which clicks squares on the screen:
// each square's hit rectangle (twips of the army-1 view), the links between squares, the named
// squares of both armies, the kind of every vehicle and the board picture's size.
#include "board/board_geometry.h"
#include "board/board_graph.h"
#include "board/squares.h"
#include "board/vehicle_tag.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

using namespace board;

std::string list(std::initializer_list<int> values)
{
    std::string out = "[";
    for (int v : values)
        out += (out.size() > 1 ? "," : "") + std::to_string(v);
    return out + "]";
}

// Twips as whole numbers: the rectangles are whole twips.
std::string rectList(const Rect& r)
{
    const auto whole = [](Twips t) { return static_cast<int>(std::lround(t)); };
    return list({whole(r.left), whole(r.top), whole(r.right), whole(r.bottom)});
}

void printArmy(Leger a, bool last)
{
    const ArmySquares& s = armySquares(a);
    std::printf("  \"%d\": {\"camp\": %d, \"hq\": %d, \"island\": %d, \"reserve\": %d, \"hq_exits\": %s, "
                "\"outposts\": [%s, %s]}%s\n",
                armyNumber(a), s.camp, s.hq, s.island, s.reserve, list({s.hqExits[0], s.hqExits[1]}).c_str(),
                list({s.outposts[0].from, s.outposts[0].to}).c_str(),
                list({s.outposts[1].from, s.outposts[1].to}).c_str(), last ? "" : ",");
}

} // namespace

int main()
{
    std::printf("{\n\"width\": %d, \"height\": %d, \"twips_per_pixel\": 15,\n", SpeelveldBreedte, SpeelveldHoogte);
    std::printf("\"squares\": {\n");
    for (int s = BordVakMin; s <= Eiland2; ++s) {
        const Rect r = squareRect(s);
        std::printf("  \"%d\": {\"rect\": %s, \"links\": %s, \"mine_style\": %d}%s\n", s,
                    rectList(r).c_str(),
                    list({VakBuur(s, 0), VakBuur(s, 1), VakBuur(s, 2)}).c_str(), MijnBeeld(s),
                    s == Eiland2 ? "" : ",");
    }
    std::printf("},\n\"jump_links\": [");
    for (std::size_t i = 0; i < SprongVerbinding.size(); ++i)
        std::printf("%s%s", i ? "," : "", list({SprongVerbinding[i].a, SprongVerbinding[i].b}).c_str());
    std::printf("],\n\"armies\": {\n");
    printArmy(Geregeld, false);
    printArmy(Rebellen, true);
    std::printf("},\n\"kinds\": [");
    for (int v = 0; v < VehicleCount; ++v)
        std::printf("%s\"%s\"", v ? "," : "", kindWord(kindOf(v)).toUtf8().constData());
    std::printf("]\n}\n");
    return 0;
}
