// Saves pictures of the main window for a person to look at: the window at start-up, a new
// game as the game set-up shows it, and a game in progress with pieces of every kind in both views (vehicles on the road in every
// heading, in the camps, HQs, on the islands and out of play; laid, captured and carried
// mines; companies, prisoners, reserve and flags home; the turn panel and the message board),
// and both card boxes.
//
//   board_screenshots <program folder with the pictures> <output folder>
//
// tests/screenshot_views.sh runs it under Xvfb.

#include "platform/dialogs.h"
#include "base/global.h"
#include "app/hoofdvenster.h"
#include "app/window_sizes.h"
#include "widgets/picture.h"
#include "widgets/twips.h"
#include "board/board_geometry.h"
#include "board/board_graph.h"
#include "app/board_views.h"
#include "app/counters_view.h"
#include "board/invariants.h"
#include "board/kaart_bestand.h"
#include "board/vehicle_tag.h"
#include "app/window_layout.h"
#include "link/new_game.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <cstdio>

using namespace board;

namespace {

// The n-th road square (counting from 0) whose piece place takes heading r and whose occupancy
// is still empty, searching from `from`.
Vak freeSquare(const GameState& s, Richting r, int from)
{
    for (int q = from; q <= BordVakMax; ++q)
        if (hasPiecePlace(q, r) && s.Bezetting(q) == Leeg && q != Reserve1 && q != Reserve2)
            return Vak(q);
    return GeenVak;
}

Vak freeMineSquare(const GameState& s, MijnStijl style, int from)
{
    for (int q = from; q <= BordVakMax; ++q)
        if (MijnBeeld(q) == style && s.Bezetting(q) == Leeg && q != Reserve1 && q != Reserve2)
            return Vak(q);
    return GeenVak;
}

void onRoad(GameState& s, Leger a, int v, Richting r, int from, int companies = 0, int cargo = 0)
{
    const Vak q = freeSquare(s, r, from);
    s.VehPos(a, v) = q;
    s.DirVeh(a, v) = r;
    s.CmpVeh(a, v) = qint16(companies);
    s.Tag(a, v) = Maak_Voertuig_Tag(qint16(v), a, qint16(companies), qint16(cargo), r);
    s.Bezetting(q) = occupantCode(a, v);
}

void layMine(GameState& s, Leger a, int i, MijnStijl style, int from)
{
    const Vak q = freeMineSquare(s, style, from);
    s.mijnen(a)(i) = q;
    s.Bezetting(q) = mineCode(a);
}

// A game some turns in: every kind of place and cargo is used at least once.
GameState gameInProgress()
{
    GameState s = newGameState();
    onRoad(s, Geregeld, 0, Noord, 20);
    onRoad(s, Geregeld, 1, Oost, 5, 2);
    s.VehPos(Geregeld, 2) = HQ1;
    onRoad(s, Geregeld, 3, Zuid, 60, 3, 1);       // an infanterie with a flag
    s.VehPos(Geregeld, 5) = Arsenaal;
    onRoad(s, Geregeld, 6, West, 40, 1, 1);      // a commando with its own mine
    s.MijnGer(3) = mineInOwnVehicle(6);
    s.VehPos(Geregeld, 7) = HQ1;
    onRoad(s, Geregeld, 8, Oost, 90, 0, 2);       // a genie with an enemy mine
    s.MijnReb(2) = mineInEnemyGenie(8);
    onRoad(s, Geregeld, 10, Noord, 75, 1);        // the jeep with a freed prisoner

    onRoad(s, Rebellen, 0, Zuid, 30);
    onRoad(s, Rebellen, 1, West, 50, 3);
    s.VehPos(Rebellen, 2) = Arsenaal;
    onRoad(s, Rebellen, 4, Noord, 95, 2);
    s.VehPos(Rebellen, 6) = HQ2;
    s.VehPos(Rebellen, 7) = HQ2;
    s.VehPos(Rebellen, 8) = HQ2;
    onRoad(s, Rebellen, 9, Oost, 100, 2);

    layMine(s, Geregeld, 0, StijlL, 10);
    layMine(s, Geregeld, 1, StijlU, 35);
    s.MijnGer(2) = Kamp2;                          // captured by army 2
    layMine(s, Rebellen, 0, StijlR, 70);
    s.MijnReb(1) = Kamp1;                          // captured by army 1

    s.VlagRes(Geregeld) = 2;
    s.VlagKmp(Geregeld) = 2;
    s.VlagVeh(Geregeld) = 1;
    s.VlagRes(Rebellen) = 3;
    s.VlagKmp(Rebellen) = 2;
    s.KompKmp(Geregeld) = 11;
    s.KompPrs(Geregeld) = 3;
    s.KompRes(Geregeld) = 25 - 11 - 3 - (2 + 3 + 1 + 1);
    s.KompKmp(Rebellen) = 7;
    s.KompPrs(Rebellen) = 6;
    s.KompRes(Rebellen) = 25 - 7 - 6 - (3 + 2 + 2);
    // The redraw fills the occupancy itself.
    s.Bezetting.fill(Leeg);
    return s;
}

// What the game shows during a turn, after the game set-up: the turn panel with thrown dice
// and two cards in the hand, and a message.
void showTurnPanel(Hoofdvenster& w, const QString& appPath)
{
    Controls& ui = w.ui;
    ui.frDices->show();
    ui.Dice_1->loadPicture(appPath + QStringLiteral("dice3.gif"));
    ui.MiniDice_1->loadPicture(appPath + QStringLiteral("dice3.gif"));
    ui.Dice_2->loadPicture(appPath + QStringLiteral("dice5.gif"));
    ui.MiniDice_2->loadPicture(appPath + QStringLiteral("dice5.gif"));
    ui.KK3->hide();
    ui.DiceKader->show();
    global().BoardMessage = QStringLiteral("********** K I E S   E E N   V O E R T U I G **********");
    ui.msgBoard->setText(global().BoardMessage);
    ui.msgBoard->show();
}

// The red frame on a vehicle and the blue one on a target, as the game lays them: over the
// vehicle's own place.
void markVehicles(Controls& ui)
{
    for (auto [frame, vehicle] : {std::pair{ui.Kader, ui.Voertuig_1[0]}, std::pair{ui.Kader2, ui.Voertuig_2[0]}}) {
        const twips::Rect r = twips::geometry(vehicle);
        twips::place(frame, r.left, r.top, r.width, r.height);
        frame->show();
    }
}

bool save(QWidget& w, const QString& file)
{
    QApplication::processEvents();
    const bool ok = w.grab().save(file);
    std::printf("%s %s\n", ok ? "saved" : "could not save", qPrintable(file));
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::useWidgetMessageBoxes();
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <program folder> <output folder>\n", argv[0]);
        return 2;
    }
    Global& g = global();
    g.AppPath = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + QLatin1Char('/');
    g.ArmyFolder = {g.AppPath + QStringLiteral("groen_leger/"), g.AppPath + QStringLiteral("bruin_leger/")};
    const QDir out(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(out.absolutePath());

    Hoofdvenster w;
    // The window's client area in the game: the board, nothing beside it.
    w.resize(window_sizes::GameMinimum);
    twips::place(w.ui.Speelveld, 0, 0, SpeelveldBreedte, SpeelveldHoogte);
    w.ui.Speelveld->loadPicture(g.ArmyFolder[0] + QStringLiteral("yambo_1.bmp"));
    window_layout::Init_Speelveld(w.ui, w.spel.state);
    w.show();
    bool ok = save(w, out.filePath(QStringLiteral("start.png")));

    // A new game set up as the start button and the game sequence set it up, then a game some
    // turns in drawn over it.
    new_game::Nieuw_Spel(w.gameBoard, w.spel, w.guards);
    new_game::Init_Interface(w.gameBoard, w.spel);
    ok = save(w, out.filePath(QStringLiteral("new_game.png"))) && ok;
    w.spel.state = gameInProgress();
    showTurnPanel(w, g.AppPath);
    board_view::Toon_Speelveld_Groen(w.ui, w.spel.state);
    for (Leger a : Legers) {
        counters_view::Toon_Kompagnies(w.ui, w.spel.state, a);
        counters_view::Toon_Vlagdekking(w.ui, w.spel.state, a);
    }
    markVehicles(w.ui);
    for (const QString& fault : checkInvariants(w.spel.state))
        std::fprintf(stderr, "state: %s\n", qPrintable(fault));
    ok = save(w, out.filePath(QStringLiteral("green.png"))) && ok;

    board_view::Draai_Speelveld(w.ui, w.spel.state);
    for (Leger a : Legers) {
        counters_view::Toon_Kompagnies(w.ui, w.spel.state, a);
        counters_view::Toon_Vlagdekking(w.ui, w.spel.state, a);
    }
    markVehicles(w.ui);
    ok = save(w, out.filePath(QStringLiteral("brown.png"))) && ok;

    // Both card boxes with a card each, over the brown view.
    w.ui.imgRaYaTekst->loadPicture(g.AppPath + KaartBestand(7));
    w.ui.imgPersTekst->loadPicture(g.AppPath + KaartBestand(29));
    w.ui.RadioYambo->show();
    w.ui.Personnel->show();
    ok = save(w, out.filePath(QStringLiteral("cards.png"))) && ok;
    return ok ? 0 : 1;
}
