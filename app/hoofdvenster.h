#pragma once

#include "widgets/controls.h"
#include "widgets/sound.h"
#include "link/player_link.h"
#include "link/game_buttons.h"
#include "link/game_sequence.h"
#include "opponent/opponent_turn.h"
#include "turn/spel.h"
#include "turn/move_pictures.h"
#include "turn/turn_mouse.h"
#include "turn/dice_panel.h"
#include "turn/local_turn.h"
#include "cards/card_panel.h"
#include "cards/card_boxes.h"
#include "cards/radio_yambo_show.h"
#include "cards/radio_yambo_choice.h"
#include "base/guards.h"

#include <QWidget>
#include <memory>

class QScreen;
namespace platform { class SingleInstance; }

// The main window: the one window of the game, owner of the game and of every control.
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
    // What keeps handlers that run inside other handlers' waits out (docs/waits.md).
    Guards guards;
    PlayerLink players{ui, sound, guards, [this] { cmdStop_Click(); }};
    // The one game of this window.
    turn::Spel spel;
    // The game's life from the start handshake to its end; the turns are wired to its hooks.
    GameSequence sequence{ui, spel, guards};
    // Starting and stopping a game.
    GameButtons gameButtons{ui, spel, guards, sound, sequence};
    // The vehicle and mine pictures as the moves and shots change them.
    MovePictures piecePictures{ui, spel.state};
    // The mouse in the own turn: the load of a camp vehicle, the board double-click, the
    // vehicle double-click and the click that tells the two apart.
    // (The shot's safe-conduct question is mouse.boardDblClick.vraagVrijgeleide; the turn
    // machine's first load of a camp vehicle is mouse.campLoading.Lading_Kampvoertuig.)
    turn::TurnMouse mouse{spel, guards, ui, piecePictures};
    // The opponent's turn, followed through his message files.
    OpponentTurn opponentTurn{ui, guards, spel, piecePictures};
    // The own turn: the dice and turn buttons, the card panel and the turn machine.
    DicePanel dicePanel{ui, spel, sound};
    CardPanel cardPanel{ui, spel};
    LocalTurn localTurn{ui, spel, guards, dicePanel};
    // The Radio Yambo and Personnel boxes' double-clicks; a drawn Radio Yambo card shown and
    // carried out.
    CardBoxes cardBoxes{ui};
    RadioYamboShow radioYamboShow{ui, spel, piecePictures, guards, cardBoxes};
    // The Radio Yambo cards with a choice: the drawer's picks and the mirror of the opponent's.
    cards::RadioYamboChoice radioYamboChoice{spel, guards, piecePictures};

    // 0 while the window is the splash window; 25545 and 13800 in the game phase.
    qint16 MinBreedte = 0;
    qint16 MinHoogte = 0;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Hands each part of the game the routines of the other parts it calls.
    void wireGame();
    void Init_Speelveld();
    void Init_ExternUsers();
    void connectTurn();
    void enforceScreenSize();
    void centreOnScreen();
    const QScreen* currentScreen() const;

    std::unique_ptr<platform::SingleInstance> instance_;
    bool boardRuns_ = false;
};
