#pragma once

#include "link/game_sequence.h"
#include "link/saved_game.h"
#include "platform/ini_file.h"
#include "tests/support/fake_opponent.h"
#include "tests/support/rewire.h"
#include "tests/support/test_opponent_wait.h"
#include "tests/turn/rules_fixture.h"

#include <QDir>
#include <QFile>
#include <QTimer>
#include <map>
#include <memory>
#include <vector>

// Anna's copy against Bob's fake copy in a shared folder, with a data folder for the saved
// games, the dice of the toss scripted and the boxes answered by their titles. `Copy` is her
// copy without a window: LinkCore, or LinkCoreOpponent where she follows his turn too.
template <typename Copy>
class GameSequenceFixture : public Copy {
protected:
    void SetUp() override
    {
        Copy::SetUp();
        Global& g = global();
        g.LocalUser = QStringLiteral("anna");
        g.ExtUsers.append({shared.path(), QStringLiteral("bob")});
        g.ExtUsers.CurExtUser = 1;
        g.DataFolder = data.path() + QLatin1Char('/');
        platform::setMsgAnswerer([this](const QString& title, const QString& text) {
            this->messageTitles.push_back(title);
            this->messageTexts.push_back(text);
            const auto it = answers.find(title);
            return it != answers.end() ? it->second : MsgResult::Ok;
        });
        GameSequence& seq = this->gameSequence();
        // Each roll of the toss: Anna's dice from the script, Bob's sum written as his toss file.
        rewire(&seq, &GameSequence::Init_Gooien, [this] {
            ++rolls;
            ++attempt;
            frDicesEnabledAtRoll.push_back(this->dicePanelUsable());
            if (tosses.isEmpty())
                return;
            const auto [anna, bob] = tosses.takeFirst();
            if (bob > 0)  // 0: Bob never rolls
                bob_.send(Kind::OpgooiBestand, {{"GOOI", QString::number(bob)}}, twoDigitSuffix(attempt));
            this->game().beurt.D1 = qint16(anna / 2);
            this->game().beurt.D2 = qint16(anna - anna / 2);
        });
        // The turns: recorded, then the game is stopped unless the test says otherwise.
        rewire(&seq, &GameSequence::Eigen_Beurt, [this] {
            ownTurns.push_back(this->game().beurt.Beurt);
            if (onOwnTurn)
                onOwnTurn();
            else
                this->gameGuards().SpelActief = false;
        });
        rewire(&seq, &GameSequence::Beurt_Tegenspeler, [this] {
            opponentTurns.push_back(this->game().beurt.Beurt);
            wachtenInOpponentTurn = this->gameGuards().Wachten;
            this->gameGuards().SpelActief = false;
        });
        this->setStartUsable(true);
    }

    using Kind = message_kinds::Kind;
    using MsgResult = platform::MsgResult;

    QString twoDigitSuffix(int n) const { return QString::number(n + 100).right(2); }
    QString sharedFile(const QString& name) const { return QDir(shared.path()).filePath(name); }

    void bobStarts(bool resumes = false, const QString& state = QString())
    {
        attempt = 0;
        FakeOpponent::Keys keys{{"VORIG", resumes ? "1" : "0"}};
        if (!state.isEmpty())
            keys.push_back({"STATE", state});
        keys.push_back({"SPEL", "Start"});
        bob_.send(Kind::StartBestand, keys);
    }

    // What Bob's copy does while Anna waits for him: `onWatch` runs at every look of her waits
    // (the watch of every wait for the other copy), before what her waits reached before.
    void inHerWaits(std::function<void()> onWatch)
    {
        Guards& guards = this->gameGuards();
        OpponentWait& before = guards.opponentWait();
        TestOpponentWait& bob = *herWaits.emplace_back(std::make_unique<TestOpponentWait>());
        bob.onOfferStop = [&before](bool usable) { return before.offerStop(usable); };
        bob.onWatch = [onWatch, &before](bool waiting) {
            onWatch();
            before.watch(waiting);
        };
        guards.setOpponentWait(bob);
    }

    // Bob takes Anna's file of `kind` as his copy does while she waits for him: at the first
    // look of her waits that finds it, after `onTaken` has seen it.
    void bobTakesInHerWaits(Kind kind, std::function<void(const QString& path)> onTaken = {})
    {
        inHerWaits([this, kind, onTaken] {
            const QString path = bob_.localFile(kind);
            if (!QFile::exists(path))
                return;
            if (onTaken)
                onTaken(path);
            QFile::remove(path);
        });
    }

    QList<qint16> deckOf(const QString& path) const
    {
        QList<qint16> cards;
        for (int i = 1; i <= 32; ++i)
            cards << platform::readProfileNumber("GENERAL", QStringLiteral("Kaart") + twoDigitSuffix(i), -1, path);
        return cards;
    }

    QList<qint16> stack()
    {
        QList<qint16> cards;
        for (int i = 1; i <= 32; ++i)
            cards << this->game().deck.Stack(i);
        return cards;
    }

    // Anna's saved game against Bob: army 2, turn 4 (or `beurt`), two vehicles in her HQ.
    void saveGameForAnna(qint16 beurt = 4)
    {
        rules_test::Board b;
        b.putInHq(board::Rebellen, 0, 0, 1);
        b.putInHq(board::Rebellen, 4, 1);
        b.put(board::Geregeld, 1, 50, board::Oost, 2);
        turn::Spel saved;
        saved.state = b.s;
        saved.Lok = board::Rebellen;
        saved.Ext = board::Geregeld;
        saved.beurt.Beurt = beurt;
        for (int i = 1; i <= 32; ++i)
            saved.deck.Stack(i) = qint16(33 - i);
        saved.deck.StackPoint = 32;
        saved_game::Bewaar_Spel(saved, saved_game::BewaardSpel());
    }

    QTemporaryDir shared;
    QTemporaryDir data;
    FakeOpponent bob_{shared.path(), QStringLiteral("bob"), QStringLiteral("anna")};
    std::map<QString, MsgResult> answers;
    QList<std::pair<int, int>> tosses;  // (Anna's sum, Bob's sum or 0 for none) per roll
    int rolls = 0;
    int attempt = 0;  // the toss attempt of the game being started
    QList<bool> frDicesEnabledAtRoll;
    QList<int> ownTurns;
    QList<int> opponentTurns;
    bool wachtenInOpponentTurn = false;
    std::function<void()> onOwnTurn;
    // What Anna's waits reach once Bob takes her files in them (bobTakesInHerWaits).
    std::vector<std::unique_ptr<TestOpponentWait>> herWaits;
};
