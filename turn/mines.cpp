/*
 * Finds mines by position code and brings them into a camp, changing code and picture in the same
 * call so that the two agree.
 */
#include "turn/mines.h"

#include "board/board_geometry.h"

namespace turn {

using namespace board;

int findMine(const MineList& mines, Vak code)
{
    for (int i = 0; i < MineCount; ++i)
        if (mines(i) == code)
            return i;
    return -1;
}

QString minePictureFile(Leger a, const char* style)
{
    return QStringLiteral("mijn_%1_%2.gif").arg(armyNumber(a)).arg(QLatin1String(style));
}

void returnMineToCamp(GameState& s, PiecePictures& pictures, Leger owner, int i)
{
    s.mijnen(owner)(i) = armySquares(owner).camp;
    pictures.setMinePicture(owner, i, minePictureFile(owner, "top"));
    pictures.placeMine(owner, i, {ownMineDepotPlace(owner, i), DepotMine});
    pictures.setMineVisible(owner, i, true);
}

void captureMine(GameState& s, PiecePictures& pictures, Leger captor, int i)
{
    // The list is the enemy's but the code is the captor's camp: a captured mine keeps its owner
    // and index, and only its place changes.
    s.mijnen(otherArmy(captor))(i) = armySquares(captor).camp;
    pictures.showCapturedMine(captor, i);
}

} // namespace turn
