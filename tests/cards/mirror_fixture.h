#pragma once

#include "base/global.h"
#include "base/logboek.h"
#include "cards/card_box_view.h"
#include "platform/message_box.h"
#include "tests/support/anna_against_bob.h"
#include "tests/support/dealt_deck.h"
#include "tests/support/fake_board_frames.h"
#include "tests/support/fake_card_boxes.h"
#include "tests/support/fake_turn_panel.h"
#include "tests/turn/rules_fixture.h"
#include "turn/spel.h"

#include <QFile>
#include <QTemporaryDir>
#include <initializer_list>

// Anna's copy receives Bob's Personnel cards and ambush questions. Both hold one board: Bob has
// his tank on a harbour, his kanon on an airport and an infanterie in his HQ; Anna her kanon on
// the road, a mine laid and her jeep on the road with two freed prisoners. The message boxes are
// answered by the test, which records what the copy showed while each box was open.
namespace mirror_test {

using namespace board;

struct ShownBox {
    QString title;
    QString text;
    FakeBoardFrames::Frame red;
    FakeBoardFrames::Frame blue;
    bool personnelBox = false;
    turn::KompasKaart personnelCard = 0;
};

class MirrorWindow : public AnnaAgainstBob {
protected:
    void SetUp() override
    {
        AnnaAgainstBob::SetUp();
        ASSERT_TRUE(logFolder.isValid());
        logboek::open(logFolder.filePath(QStringLiteral("test.log")));
        guards.SpelActief = true;
        platform::setMsgAnswerer([this](const QString& title, const QString& text) {
            boxes << ShownBox{title, text, frames.red, frames.blue, panel.shown(turn::PanelItem::Personnel),
                              cardBoxes.card(cards::Box::Personnel)};
            return yes ? platform::MsgResult::Yes : platform::MsgResult::Ok;
        });
    }

    void TearDown() override
    {
        platform::setMsgAnswerer({});
        logboek::close();
    }

    static Richting facing(Vak sq) { return hasPiecePlace(sq, Oost) ? Oost : Noord; }

    // The shared board with Anna playing `annaArmy`, shown in her view, and the deck dealt with
    // the two hands.
    void start(Leger annaArmy, std::initializer_list<turn::KompasKaart> annaHand,
               std::initializer_list<turn::KompasKaart> bobHand)
    {
        const Leger bobArmy = otherArmy(annaArmy);
        rules_test::Board b;
        b.put(bobArmy, 0, Haven[0], facing(Haven[0]), 2);
        b.put(bobArmy, 1, Luchthaven[0], facing(Luchthaven[0]), 1);
        b.putInHq(bobArmy, 3, 0, 1);
        b.put(annaArmy, 1, 40, facing(40), 3);
        b.put(annaArmy, Jeep, 42, facing(42));
        b.freePrisoners(annaArmy, 2);
        b.layMine(annaArmy, 2, 44);
        b.s.KompPrs(annaArmy) = 1;
        b.s.KompKmp(annaArmy) -= 1;
        b.s.KompPrs(bobArmy) = 3;
        b.s.KompKmp(bobArmy) -= 3;
        b.expectSound();

        spel = {};
        spel.Lok = annaArmy;
        spel.Ext = bobArmy;
        spel.state = b.s;
        spel.state.ZichtLeger = annaArmy;
        pictures = b.pictures;
        spel.deck = dealtDeck(annaArmy, annaHand, bobHand);
        frames = {};
        panel = {};
        cardBoxes = {};
        boxes.clear();
    }

    QString log() const
    {
        QFile f(logFolder.filePath(QStringLiteral("test.log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QTemporaryDir logFolder;
    turn::Spel spel;
    rules_test::RecordedPictures pictures;
    FakeTurnPanel panel;
    FakeBoardFrames frames;
    FakeCardBoxes cardBoxes;
    cards::CardViews views{panel, frames, cardBoxes};
    QList<ShownBox> boxes;
    bool yes = false;  // the player's answer to a question
};

} // namespace mirror_test
