#pragma once

#include "board/board_geometry.h"
#include "board/game_state.h"
#include "board/invariants.h"
#include "turn/mines.h"
#include "turn/piece_pictures.h"
#include "turn/side_results.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

// A game state that tests arrange piece by piece, keeping every count of the game in step, and
// a record of the pictures that the rules move, in army-1 twips.
namespace rules_test {

using namespace board;

struct VehiclePicture {
    turn::PicturePlace place;
    QString name;
    bool inStock = false;
    bool inStockFrame = false;
};

struct MinePicture {
    turn::PicturePlace place;
    QString file;
    bool visible = false;
};

class RecordedPictures : public turn::PiecePictures {
public:
    std::map<std::pair<board::Leger, int>, VehiclePicture> vehicles;
    std::map<std::pair<board::Leger, int>, MinePicture> mines;
    std::map<std::pair<board::Leger, int>, bool> captured;  // (captor, mine) shown
    std::map<board::Leger, int> counterRedraws;              // per army

    void setVehiclePicture(Leger a, int v, const QString& name) override { vehicles[{a, v}].name = name; }
    void placeVehicle(Leger a, int v, turn::PicturePlace place) override { vehicles[{a, v}].place = place; }
    void resizeVehicle(Leger a, int v, Size size) override { vehicles[{a, v}].place.size = size; }
    void vehicleToStock(Leger a, int v, bool inFrame, Point place) override
    {
        VehiclePicture& p = vehicles[{a, v}];
        p.inStock = true;
        p.inStockFrame = inFrame;
        p.place = {place, HorizontalPiece};
    }
    void placeMine(Leger owner, int i, turn::PicturePlace place) override { mines[{owner, i}].place = place; }
    void setMinePicture(Leger owner, int i, const QString& file) override { mines[{owner, i}].file = file; }
    void setMineVisible(Leger owner, int i, bool visible) override { mines[{owner, i}].visible = visible; }
    void showCapturedMine(Leger captor, int i) override { captured[{captor, i}] = true; }
    void countersChanged(Leger a) override { ++counterRedraws[a]; }
};

inline turn::PicturePlace roadPlace(Vak sq, Richting dir)
{
    const int c = columnFor(dir);
    return {{double(VakX(sq, c)), double(VakY(sq, c))}, pieceSize(dir)};
}

inline turn::PicturePlace depotPlace(Leger owner, int i)
{
    return {ownMineDepotPlace(owner, i), DepotMine};
}

class Board {
public:
    GameState s = newGameState();
    turn::SideResults r;
    qint16 cards = 0;  // KaartenTeTrekken
    RecordedPictures pictures;

    Board()
    {
        for (Leger a : {Geregeld, Rebellen}) {
            for (int v = 0; v < VehicleCount; ++v) {
                const Vak pos = s.VehPos(a, v);
                const Point at = v == Jeep ? Point{double(VakX(pos, 0)), double(VakY(pos, 0))} : campPlace(a, v);
                pictures.vehicles[{a, v}] = {{at, HorizontalPiece}, s.Tag(a, v)};
            }
            for (int i = 0; i < MineCount; ++i)
                pictures.mines[{a, i}] = {depotPlace(a, i), turn::minePictureFile(a, "top"), true};
        }
    }

    // Vehicle v of army a stands on road square sq facing dir, loaded from the camp.
    void put(Leger a, int v, Vak sq, Richting dir, int companies = 0)
    {
        load(a, v, companies, dir);
        s.VehPos(a, v) = sq;
        s.Bezetting(sq) = occupantCode(a, v);
        pictures.vehicles[{a, v}].place = roadPlace(sq, dir);
    }

    // Vehicle v of army a stands in HQ slot k of its army.
    void putInHq(Leger a, int v, int k, int companies = 0)
    {
        const Richting dir = a == Geregeld ? Oost : West;
        load(a, v, companies, dir);
        s.VehPos(a, v) = armySquares(a).hq;
        s.HQVrij(a, k) = false;
        s.HQAantal(a) += 1;
        s.HQPlek(a, v) = qint16(k);
        pictures.vehicles[{a, v}].place = {hqPlace(a, k), HorizontalPiece};
    }

    // The jeep of army a carries n of its army's companies, freed from the enemy's prison island.
    void freePrisoners(Leger a, int n)
    {
        s.KompKmp(a) -= qint16(n);
        s.CmpVeh(a, Jeep) += qint16(n);
        s.Tag(a, Jeep) = withCompanies(s.Tag(a, Jeep), Jeep, s.CmpVeh(a, Jeep));
    }

    // Mine i of army owner lies on road square sq.
    void layMine(Leger owner, int i, Vak sq)
    {
        s.mijnen(owner)(i) = sq;
        s.Bezetting(sq) = mineCode(owner);
        pictures.mines[{owner, i}].visible = true;
    }

    // Mine i of army owner is carried by vehicle v of army carrier (its own commando or genie, or
    // the enemy's genie); the carrier's cargo digit says so.
    void carryMine(Leger carrier, int v, Leger owner, int i)
    {
        const bool own = carrier == owner;
        s.mijnen(owner)(i) = own ? mineInOwnVehicle(v) : mineInEnemyGenie(v);
        s.Tag(carrier, v) = withCargo(s.Tag(carrier, v), v, own ? 1 : 2);
        pictures.mines[{owner, i}].visible = false;
    }

    // Infanterie v of army a carries a flag.
    void giveFlag(Leger a, int v)
    {
        s.VlagRes(a) -= 1;
        s.VlagVeh(a) += 1;
        s.Tag(a, v) = withCargo(s.Tag(a, v), v, 1);
    }

    void expectSound() const
    {
        const QStringList broken = checkInvariants(s);
        EXPECT_TRUE(broken.isEmpty()) << broken.join(u'\n').toStdString();
    }

private:
    void load(Leger a, int v, int companies, Richting dir)
    {
        s.KompKmp(a) -= qint16(companies - s.CmpVeh(a, v));
        s.CmpVeh(a, v) = qint16(companies);
        s.DirVeh(a, v) = dir;
        s.Tag(a, v) = Maak_Voertuig_Tag(qint16(v), a, qint16(companies), 0, dir);
        pictures.vehicles[{a, v}].name = s.Tag(a, v);
    }
};

} // namespace rules_test
