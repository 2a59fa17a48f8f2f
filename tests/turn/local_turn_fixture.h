#pragma once

#include "base/dice.h"
#include "base/global.h"
#include "base/logboek.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "tests/support/anna_against_bob.h"
#include "tests/support/fake_turn_panel.h"
#include "tests/support/recorded_sounds.h"
#include "tests/turn/turn_script.h"
#include "turn/spel.h"
#include "turn/dice_panel.h"
#include "turn/local_turn.h"

#include <QDir>
#include <QTemporaryDir>

// Anna's own turn as army 1 against Bob through their shared folder, without a window: the turn
// panel keeps what the player would see, every message box is answered OK and recorded. The
// game's waits run at a hundredth of their time for the life of the test.
class LocalTurnTest : public AnnaAgainstBob {
protected:
    void SetUp() override
    {
        AnnaAgainstBob::SetUp();
        ASSERT_TRUE(logDir.isValid());
        ASSERT_TRUE(logboek::open(logPath()));
        platform::setMsgAnswerer([this](const QString& title, const QString&) {
            messageTitles << title;
            return platform::MsgResult::Ok;
        });
        Build_Dice_Table();
        spel.Lok = board::Geregeld;
        spel.Ext = board::Rebellen;
        spel.beurt.Beurt = 1;
        spel.beurt.beurtStart();
        dealTurnDeck(spel.deck, {});
        guards.SpelActief = true;
        panel.showAndEnable(turn::PanelItem::frDices);
    }

    void TearDown() override
    {
        platform::setMsgAnswerer({});
        logboek::close();
    }

    QString logPath() const { return QDir(logDir.path()).filePath(QStringLiteral("Tarvelon.log")); }
    QStringList turnFiles() const { return QDir(shared.path()).entryList({QStringLiteral("anna.*")}, QDir::Files); }
    turn::TurnFields& beurt() { return spel.beurt; }

    // The player presses a button, double-clicks a die or clicks a card: only what he can reach
    // answers.
    template <typename Part>
    std::function<void()> press(turn::PanelItem item, Part& part, void (Part::*handler)())
    {
        return [this, item, &part, handler] {
            EXPECT_TRUE(panel.usable(item)) << "the player cannot reach item " << int(item);
            if (panel.usable(item))
                (part.*handler)();
        };
    }
    std::function<void()> press(turn::PanelItem item, void (DicePanel::*handler)()) { return press(item, dice, handler); }

    platform::ScopedTimeScale timeScale{0.01};
    QTemporaryDir logDir;
    QStringList messageTitles;
    turn::Spel spel;
    FakeTurnPanel panel;
    RecordedSounds sounds;
    DicePanel dice{panel, spel, sounds};
    LocalTurn localTurn{panel, spel, guards, dice};
};
