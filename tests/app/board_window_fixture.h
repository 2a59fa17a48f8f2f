#pragma once

#include "widgets/controls.h"
#include "base/global.h"
#include "widgets/picture.h"
#include "widgets/twips.h"
#include "board/game_state.h"
#include "app/window_layout.h"
#include "tests/support/global_reset.h"

#include <QWidget>
#include <gtest/gtest.h>

// A main window's controls on a plain window, laid out as at start-up, with the game state of
// a new game. Pictures come from two folders that do not exist: every piece shows its
// placeholder and its picture path still names the file the game asked for.
class BoardWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        global().ArmyFolder = {QStringLiteral("groen/"), QStringLiteral("bruin/")};
        createControls(&window, ui);
        window_layout::applyDesign(ui);
        twips::place(ui.Speelveld, 0, 0, 25300, 13210);
        state = board::newGameState();
        window_layout::Init_Speelveld(ui, state);
    }

    static twips::Rect rect(const QWidget* w) { return twips::geometry(w); }
    static twips::Rect rect(double left, double top, double width, double height) { return {left, top, width, height}; }

    GlobalReset globals;
    QWidget window;
    Controls ui;
    board::GameState state;

private:
};

namespace twips {
// Prints a twips rectangle in a failed comparison.
inline void PrintTo(const Rect& r, std::ostream* os)
{
    *os << "(" << r.left << ", " << r.top << ", " << r.width << " x " << r.height << ")";
}
} // namespace twips
