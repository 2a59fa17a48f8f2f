#pragma once

#include "game_sequence_fixture.h"
#include "messages/message_kinds.h"

#include <QDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

// Anna's copy in the waits for Bob's copy, with the guards' hooks wired as in the game: the
// stop button offered, Bob's stop file watched. `Copy` is her copy, as for the game sequence.
template <typename Copy>
class GameStopFixture : public GameSequenceFixture<Copy> {
protected:
    using Base = GameSequenceFixture<Copy>;

    void SetUp() override
    {
        Base::SetUp();
        global().ExtUsers.player(1)->active = true;
        this->answers["Spel stoppen?"] = platform::MsgResult::Yes;
        this->answers["Spel Bewaren?"] = platform::MsgResult::Yes;
    }

    void TearDown() override
    {
        QDir(this->sharedFile("anna.wrp")).removeRecursively();
        Base::TearDown();
    }

    // Runs `action` a little after `ready()` first holds, from the event loop, within the
    // game that play() runs next.
    void onceReady(std::function<bool()> ready, std::function<void()> action)
    {
        QTimer* poll = keep.emplace_back(std::make_shared<QTimer>()).get();
        QObject::connect(poll, &QTimer::timeout, poll, [poll, ready, action] {
            if (!ready())
                return;
            poll->stop();
            QTimer::singleShot(50, poll, action);
        });
        poll->start(10);
    }

    // Starts the game on Anna's side; fails the test when the game has not ended after
    // `seconds`.
    void play(int seconds = 10)
    {
        bool late = false;
        const QObject thisGame;
        QTimer::singleShot(seconds * 1000, &thisGame, [&] {
            late = true;
            this->gameGuards().SpelActief = false;
        });
        this->startGame();
        EXPECT_FALSE(late) << "the wait did not end";
        keep.clear();  // nothing scripted for this game acts in the next
    }

    // The message files of a game in the shared folder (the presence files are none).
    QStringList gameFiles() const
    {
        QStringList files;
        for (const QString& name : QDir(this->shared.path()).entryList(QDir::Files))
            if (message_kinds::isMessageFile(name) && !name.endsWith(QLatin1String(".xid")))
                files << name;
        return files;
    }

    bool idleWindow()
    {
        return !this->gameGuards().SpelActief && this->startUsable() && !this->stopUsable();
    }

    using Keys = FakeOpponent::Keys;
    bool inWait = false;
    std::vector<std::shared_ptr<QTimer>> keep;
};
