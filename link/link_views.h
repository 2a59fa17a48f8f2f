#pragma once

#include "board/game_state.h"
#include "platform/message_box.h"

#include <QString>

#include <functional>

namespace turn { class TurnPanel; }

// What the player link and the game control show, in the game's terms. The main window
// implements these views on its controls; tests record them. The items keep the names of
// their controls.
namespace link_views {

// The frame "Lokale Speler": the name box, "Aanwezig" and "Verbonden".
class LocalPlayerView {
public:
    enum class Item { frLokaal, ShareStatus, Check1 };

    virtual ~LocalPlayerView() = default;

    virtual void setUsable(Item item, bool usable) = 0;
    // The text in the name box, as typed or as shown.
    virtual QString shownName() const = 0;
    virtual void showName(const QString& text) = 0;
    // The whole name is selected once the click that gave the box the focus has placed the
    // cursor, as long as the box still holds the focus.
    virtual void selectName() = 0;
    // The name box's colour: green while the player is present, red otherwise.
    virtual void showPresent(bool present) = 0;
    // "Aanwezig": ticked by the player or by the game; a change runs its click.
    virtual bool present() const = 0;
    virtual void setPresent(bool present) = 0;
    // "Verbonden": ticked while this copy is connected with a player.
    virtual void showConnected(bool connected) = 0;
    // Enter in the name box moves the focus on to "Map Toevoegen".
    virtual void moveFocusOn() = 0;
};

// The frame "Externe Spelers": the list of players (item 0 "Geen Speler", item i player i)
// and its buttons.
class PlayerListView {
public:
    enum class Item { frExtern, cmdRequestToPlay, Cmd_AddFolder, Cmd_RemoveFolder };

    virtual ~PlayerListView() = default;

    virtual void setUsable(Item item, bool usable) = 0;
    // Only "Geen Speler", selected; no selection change is told.
    virtual void showNoPlayers() = 0;
    virtual void addPlayer(const QString& name) = 0;
    // Removes item i; no selection change is told.
    virtual void removePlayer(int i) = 0;
    virtual void renamePlayer(int i, const QString& name) = 0;
    // Selects item i; a change of the selection runs the list's click.
    virtual void select(int i) = 0;
    // The selected item, -1 for none.
    virtual int selected() const = 0;
    // The list's colour: green while the selected player is present, red otherwise.
    virtual void showPresent(bool present) = 0;
};

// The dialogs of the player link, over the main window.
class LinkDialogs {
public:
    virtual ~LinkDialogs() = default;

    // A message box over the main window.
    virtual platform::MsgResult ask(const QString& text, platform::MsgButtons buttons, platform::MsgIcon icon,
                                    const QString& title) = 0;
    // The folder picker: the folder the player picks, "" when he cancels.
    virtual QString pickFolder() = 0;
    // "Verwijder Map": the player picks one of the shared folders; `remove` runs with its
    // player's number (1 or more) while the dialog is still open. Returns once it is closed.
    virtual void chooseFolderToRemove(const std::function<void(int player)>& remove) = 0;
};

// The buttons of "Spel Controle" and "Verbreken" that wait while a game runs. The stop button
// is the turn panel's.
class GameControlView {
public:
    enum class Button { cmdStart, cmdDisconnect, cmdSluiten };

    virtual ~GameControlView() = default;

    virtual void setUsable(Button button, bool usable) = 0;
};

// The board and the panels of a game as a game's start, its turns and its end set them up.
class GameBoardView {
public:
    virtual ~GameBoardView() = default;

    // Every piece and panel of a game out of sight: the turn panel, the Stock, reserve, camp
    // and prisoner boxes, the vehicles, the own mines and the flag covers; the rows of
    // captured mines too when `capturedMines`.
    virtual void hideGame(bool capturedMines) = 0;
    // The green view's board picture of a new game.
    virtual void showNewBoard() = 0;
    // The vehicles taken out of play in the last game back on the board, among the pieces.
    virtual void putVehiclesOnBoard() = 0;
    // The window of a new game in the view of `state` (new_game::Init_Interface).
    virtual void showNewGame(const board::GameState& state) = 0;
    // The whole board drawn from `state` in the view of army `zicht`; drawing sets ZichtLeger
    // and rebuilds the occupancy and the HQ slots from the positions.
    virtual void drawBoard(board::GameState& state, board::Leger zicht) = 0;
    // The board turned to the other view.
    virtual void turnBoard(board::GameState& state) = 0;
    // The company rows and the flag covers as the state counts them.
    virtual void showCounters(const board::GameState& state) = 0;
    // The turn panel's colour: the own turn's or the opponent's.
    virtual void showTurnOf(bool own) = 0;
    // The Radio Yambo card box out of sight.
    virtual void hideRadioYambo() = 0;
};

// The views the link and the game control reach, from the main window.
struct LinkViews {
    LocalPlayerView& local;
    PlayerListView& list;
    LinkDialogs& dialogs;
    GameControlView& control;
    GameBoardView& board;
    turn::TurnPanel& panel;
};

} // namespace link_views
