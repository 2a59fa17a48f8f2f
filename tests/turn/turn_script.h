#pragma once

#include "base/guards.h"
#include "messages/message_file.h"
#include "messages/message_kinds.h"
#include "platform/wait.h"
#include "turn/deck.h"
#include "turn/turn_fields.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

// An own turn of army 1 played by a script against a fake other copy, with or without a window.

// The player: each step waits until the turn has settled in its state (the panel set up, the
// turn waiting) and then acts once, in order. A script that gets stuck gives up after 20 s and
// stops the game (given the guards), so the turn ends and the test fails instead of hanging.
class ScriptedPlayer {
public:
    struct Step {
        turn::BeurtFase state;
        std::function<void()> act;
    };

    ScriptedPlayer(const turn::TurnFields& beurt, std::vector<Step> steps, Guards* guards = nullptr)
        : beurt_(beurt)
        , steps_(std::move(steps))
        , guards_(guards)
    {
        clock_.start();
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start();
    }

    bool done() const { return next_ == steps_.size(); }

private:
    void tick()
    {
        if (!done() && clock_.elapsed() > 20000 && guards_ && guards_->SpelActief) {
            ADD_FAILURE() << "the script got stuck before step " << next_;
            guards_->SpelActief = false;
        }
        if (done() || acting_)
            return;
        // The turn is still reporting the previous step while it waits for the opponent.
        if (beurt_.BeurtStatus != steps_[next_].state || (guards_ && guards_->Wachten)) {
            settled_ = 0;
            return;
        }
        if (++settled_ < 3)
            return;
        settled_ = 0;
        // A step's act may wait inside itself (the roll); the timer must not start the next one.
        acting_ = true;
        const std::function<void()> act = steps_[next_++].act;
        act();
        acting_ = false;
    }

    const turn::TurnFields& beurt_;
    std::vector<Step> steps_;
    Guards* guards_;
    std::size_t next_ = 0;
    int settled_ = 0;
    bool acting_ = false;
    QElapsedTimer clock_;
    QTimer timer_;
};

// Bob's copy as far as the turn needs it: it notices every file Anna's turn writes once it is
// complete, records its raw keys in order and deletes it after a pause. It also records whether
// two turn files ever lay in the folder together.
class FileConsumer {
public:
    struct Message {
        QString extension;
        QStringList lines;  // "KEY=value" in the file's order

        QString value(const QString& key) const
        {
            for (const QString& l : lines)
                if (l.startsWith(key + QLatin1Char('=')))
                    return l.mid(key.size() + 1);
            return QStringLiteral("<missing>");
        }
        QStringList keys() const
        {
            QStringList k;
            for (const QString& l : lines)
                k << l.section(QLatin1Char('='), 0, 0);
            return k;
        }
    };

    FileConsumer(QString folder, int delayMs)
        : folder_(std::move(folder))
        , delayMs_(delayMs)
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start();
    }

    std::vector<Message> received;
    bool twoAtOnce = false;
    // Told of every file as soon as it is complete, before it is deleted.
    std::function<void(const Message&)> onReceived;

private:
    void tick()
    {
        const QStringList present = QDir(folder_).entryList({QStringLiteral("anna.*")}, QDir::Files);
        if (present.size() > 1)
            twoAtOnce = true;
        for (const QString& name : present) {
            if (seen_.count(name))
                continue;
            const QString path = QDir(folder_).filePath(name);
            const auto* kind = kindOf(name);
            if (!kind || !message_file::MessageReader(kind->kind, path).isComplete())
                continue;
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            Message m{name.mid(name.indexOf(QLatin1Char('.'))), {}};
            for (const QByteArray& line : f.readAll().split('\n')) {
                const QString l = QString::fromLatin1(line).trimmed();
                if (l.contains(QLatin1Char('=')))
                    m.lines << l;
            }
            seen_.insert(name);
            received.push_back(m);
            if (onReceived)
                onReceived(m);
            QTimer::singleShot(delayMs_, &timer_, [this, path, name] {
                QFile::remove(path);
                seen_.erase(name);
            });
        }
    }

    static const message_kinds::KindInfo* kindOf(const QString& name)
    {
        for (const auto& k : message_kinds::kinds())
            if (name.endsWith(QString::fromLatin1(k.extension)))
                return &k;
        return nullptr;
    }

    QString folder_;
    int delayMs_;
    std::set<QString> seen_;
    QTimer timer_;
};

// A dealt deck: the cards of `hand` in army 1's hand, every other card in the deck with the
// cards of `top` on top (the last one drawn first).
inline void dealTurnDeck(turn::Deck& d, const std::vector<turn::KompasKaart>& hand,
                         const std::vector<turn::KompasKaart>& top = {})
{
    d = turn::Deck();
    std::vector<turn::KompasKaart> rest;
    for (int c = 1; c <= turn::KaartenTotaal; ++c)
        if (std::find(hand.begin(), hand.end(), c) == hand.end() && std::find(top.begin(), top.end(), c) == top.end())
            rest.push_back(turn::KompasKaart(c));
    for (auto it = top.rbegin(); it != top.rend(); ++it)
        rest.push_back(*it);
    for (std::size_t i = 0; i < rest.size(); ++i)
        d.Stack(int(i) + 1) = rest[i];
    d.StackPoint = qint16(rest.size());
    for (std::size_t i = 0; i < hand.size(); ++i)
        d.CardCrd(board::Geregeld, int(i) + 1) = hand[i];
    d.CardCnt(board::Geregeld) = qint16(hand.size());
}

// Processes events until `done()` holds or `ms` milliseconds have passed: a test's wait, with a
// time-out unlike the game's. True when `done()` holds.
inline bool eventually(const std::function<bool()>& done, int ms = 5000)
{
    QElapsedTimer clock;
    clock.start();
    platform::pollUntil([&] { return done() || clock.elapsed() > ms; }, 10);
    return done();
}
