#pragma once

#include "widgets/controls.h"
#include "widgets/sound.h"
#include "link/player_link.h"
#include "turn/spel.h"
#include "turn/dice_panel.h"
#include "turn/local_turn.h"
#include "cards/card_panel.h"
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
    // The stop button; while no game runs it brings the window into its idle state.
    void cmdStop_Click();

    // True when the screen cannot hold the game window.
    bool screenTooSmall() const;

    Controls ui;
    Sound sound;
    // What keeps handlers that run inside other handlers' waits out (docs/waits.md).
    Guards guards;
    PlayerLink players{ui, sound, guards, [this] { cmdStop_Click(); }};
    // The one game of this window.
    turn::Spel spel;
    // The own turn: the dice and turn buttons, the card panel and the turn machine.
    DicePanel dicePanel{ui, spel, sound};
    CardPanel cardPanel{ui, spel};
    LocalTurn localTurn{ui, spel, guards, dicePanel};

    // 0 while the window is the splash window; 25545 and 13800 in the game phase.
    qint16 MinBreedte = 0;
    qint16 MinHoogte = 0;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Init_Speelveld();
    void Init_ExternUsers();
    void connectTurn();
    void enforceScreenSize();
    void centreOnScreen();
    const QScreen* currentScreen() const;

    std::unique_ptr<platform::SingleInstance> instance_;
};
