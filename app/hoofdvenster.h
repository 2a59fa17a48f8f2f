#pragma once

#include "widgets/controls.h"
#include "app/board_frames_controls.h"
#include "app/card_box_controls.h"
#include "app/game_board_controls.h"
#include "app/link_controls.h"
#include "app/move_pictures.h"
#include "app/turn_panel_controls.h"
#include "widgets/sound.h"
#include "link/player_link.h"
#include "link/game_buttons.h"
#include "link/game_sequence.h"
#include "opponent/opponent_turn.h"
#include "turn/spel.h"
#include "turn/turn_mouse.h"
#include "turn/dice_panel.h"
#include "turn/local_turn.h"
#include "cards/card_panel.h"
#include "cards/card_boxes.h"
#include "cards/radio_yambo_show.h"
#include "cards/radio_yambo_choice.h"
#include "cards/stock_return.h"
#include "base/guards.h"

#include <QWidget>
#include <memory>

class QScreen;
namespace platform { class SingleInstance; }

// The main window: the one window of the game, owner of the game and of every control. It
// builds the parts of the game and connects what each hands on to the parts above it
// (app/game_wiring.cpp).
class Hoofdvenster : public QWidget {
    Q_OBJECT
public:
    explicit Hoofdvenster(QWidget* parent = nullptr);
    ~Hoofdvenster() override;

    // The program's start, in its fixed order of steps.
    void Form_Load();
    // Splash size before the game phase, minimum game size afterwards.
    void Form_Resize();
    // The quit button: asks, clears the shared folders of messages, ends the process.
    void cmdSluiten_Click();
    // The stop button: stops the running game (saving or conceding), or, while no game runs,
    // brings the window into its idle state.
    void cmdStop_Click();

    // Switches the message board on: from now on it scrolls whenever a text is stored, and its
    // timer rests while the board is hidden.
    void startMessageBoard();

    // True when the screen cannot hold the game window.
    bool screenTooSmall() const;

    Controls ui;
    Sound sound;
    // What keeps handlers that run inside other handlers' waits out (docs/waits.md). Its waits
    // for the other copy reach the stop of the game (gameButtons.stop), handed over once built.
    Guards guards;
    // The turn panel, as the turn, the cards, the replay and the game control show it.
    TurnPanelControls turnPanel{ui};
    // The player link and the game control as the controls show them.
    LocalPlayerControls localPlayer{ui};
    PlayerListControls playerList{ui};
    LinkDialogControls linkDialogs{ui};
    GameControlControls gameControl{ui};
    GameBoardControls gameBoard{ui};
    link_views::LinkViews linkViews{localPlayer, playerList, linkDialogs, gameControl, gameBoard, turnPanel};
    PlayerLink players{linkViews, sound, guards};
    // The one game of this window.
    turn::Spel spel;
    // The frames over the board, as the turn, the cards and the replay show them.
    BoardFramesControls boardFrames{ui, spel.state};
    // The card boxes, and what the cards and the opponent's turn show.
    CardBoxControls cardBoxView{ui};
    cards::CardViews cardViews{turnPanel, boardFrames, cardBoxView};
    // The game's life from the start handshake to its end; the turns are connected to its signals.
    GameSequence sequence{linkViews, spel, guards, this};
    // Starting and stopping a game.
    GameButtons gameButtons{linkViews, spel, guards, sound, sequence};
    // The vehicle and mine pictures as the moves and shots change them.
    MovePictures piecePictures{ui, spel.state};
    // The picks of a Radio Yambo card with a choice, carried out on this board.
    cards::BoardPicks choicePicks{spel.state, piecePictures};
    // The mouse in the own turn: the load of a camp vehicle, the board double-click, the
    // vehicle double-click and the click that tells the two apart.
    turn::TurnMouse mouse{spel, guards, turnPanel, boardFrames, piecePictures, choicePicks, this};
    // The opponent's turn, followed through his message files.
    OpponentTurn opponentTurn{cardViews, guards, spel, piecePictures, this};
    // The own turn: the dice and turn buttons, the card panel and the turn machine.
    DicePanel dicePanel{turnPanel, spel, sound};
    CardPanel cardPanel{cardViews, spel};
    LocalTurn localTurn{turnPanel, spel, guards, dicePanel, this};
    // The Radio Yambo and Personnel boxes' double-clicks; a drawn Radio Yambo card shown and
    // carried out.
    CardBoxes cardBoxes{cardViews};
    RadioYamboShow radioYamboShow{cardViews, spel, piecePictures, guards, cardBoxes, this};
    // The Radio Yambo cards with a choice: the drawer's picks and the mirror of the opponent's.
    cards::RadioYamboChoice radioYamboChoice{spel, guards, piecePictures};

    // 0 while the window is the splash window; 25545 and 13800 in the game phase.
    qint16 MinBreedte = 0;
    qint16 MinHoogte = 0;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Connects what each part of the game hands on to the parts that do it.
    void wireGame();
    // Connects the player link's controls to its routines.
    void wireLink();
    void Init_Speelveld();
    void Init_ExternUsers();
    void connectTurn();
    void enforceScreenSize();
    void centreOnScreen();
    const QScreen* currentScreen() const;

    std::unique_ptr<platform::SingleInstance> instance_;
    bool boardRuns_ = false;
};
