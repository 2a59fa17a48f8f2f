// A start that one side refuses, told to the other side, and the start files of a copy that
// does not say whether it continues the saved game; without a window.

#include "link_core.h"
#include "game_stop_fixture.h"

#include "messages/opponent_wait.h"
#include "platform/wait.h"
#include "turn/game_digest.h"

#include <QRegularExpression>

using message_kinds::Kind;
using platform::MsgResult;

namespace {

class StartRefusalTest : public GameStopFixture<LinkCore> {
protected:
    QByteArray savedBytes() const
    {
        QFile f(saved_game::BewaardSpel());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The digest of a saved game of Anna's in turn `beurt`.
    QString digestOfTurn(qint16 beurt)
    {
        saveGameForAnna(beurt);
        const QString digest = turn::gameDigest(saved_game::readSavedGame(saved_game::BewaardSpel())->spel);
        QFile::remove(saved_game::BewaardSpel());
        return digest;
    }


    void clearFolders()
    {
        QFile::remove(saved_game::BewaardSpel());
        for (const QString& name : gameFiles())
            QFile::remove(sharedFile(name));
        messageTitles.clear();
        messageTexts.clear();
        rolls = 0;
        attempt = 0;
        ownTurns.clear();
    }
};

const char* const Differ =
    "Uw bewaarde spel en dat van uw tegenstander zijn niet hetzelfde. Het spel wordt niet gestart; spreek af wat u wilt spelen en start opnieuw.";

} // namespace

// Anna refuses the start. Bob's copy may have accepted it already (his digest of her game may
// agree, or it reads only his own): her stop file CANCEL tells him, and he takes it. Or he
// refused too and wrote his own: she takes his, and neither file stays. Either way she ends in
// the idle window with the saved game she had, and her box tells her own reason.
TEST_F(StartRefusalTest, ARefusedStartIsToldToTheOtherCopy)
{
    struct Case {
        const char* name;
        bool annaHasSave;
        bool annaContinues;
        const char* bobContinues;
        QString bobsState;
        const char* text;
    };
    const QString otherTurn = digestOfTurn(6);
    const Case cases[] = {
        {"the saved positions differ", true, true, "1", otherTurn, Differ},
        {"a digest she cannot read", true, true, "1", QStringLiteral("zz-not-a-digest"), Differ},
        {"she continues, he starts anew", true, true, "0", {},
         "Uw tegenstander start een nieuw spel of heeft geen bewaard spel. Het spel wordt niet gestart; spreek af wat u wilt spelen en start opnieuw."},
        {"he continues, she has no saved game", false, false, "1", {},
         "Uw tegenstander wil het bewaarde spel verder spelen, maar hier is geen bewaard spel tegen hem. Het spel wordt niet gestart; start opnieuw en laat uw tegenstander 'Nee' antwoorden om een nieuw spel te beginnen."},
        {"he continues, she chose a new game", true, false, "1", {},
         "Uw tegenstander wil het bewaarde spel verder spelen, u startte een nieuw spel. Het spel wordt niet gestart; spreek af wat u wilt spelen en start opnieuw."},
    };
    bool bobRefusesToo = false;
    QString cancelTaken;
    inHerWaits([&] {
        // His copy reads her start file, then her stop file, or, refusing too, writes its own.
        QFile::remove(bob_.localFile(Kind::StartBestand));
        const QString hers = bob_.localFile(Kind::StopBestand);
        if (!QFile::exists(hers))
            return;
        if (bobRefusesToo) {
            if (!QFile::exists(bob_.ownFile(Kind::StopBestand)))
                bob_.send(Kind::StopBestand, {{"STATUS", "CANCEL"}});
            return;
        }
        cancelTaken = platform::readProfileString("GAME", "STATUS", "FAIL", hers);
        QFile::remove(hers);
    });
    for (const Case& c : cases) {
        for (const bool refusesToo : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (refusesToo ? ", he refuses too" : ", he had accepted"));
            clearFolders();
            bobRefusesToo = refusesToo;
            cancelTaken.clear();
            if (c.annaHasSave)
                saveGameForAnna(4);
            const QByteArray before = savedBytes();
            answers["Vorig spel verder zetten?"] = c.annaContinues ? MsgResult::Yes : MsgResult::No;
            FakeOpponent::Keys start{{"VORIG", c.bobContinues}};
            if (!c.bobsState.isEmpty())
                start.push_back({"STATE", c.bobsState});
            start.push_back({"SPEL", "Start"});
            bob_.send(Kind::StartBestand, start);
            play();

            EXPECT_TRUE(idleWindow());
            EXPECT_EQ(rolls, 0);
            EXPECT_FALSE(logTexts().contains("loading previous saved game at "));
            EXPECT_EQ(messageTitles.count("Spel niet gestart"), 1);
            EXPECT_TRUE(messageTexts.contains(QString::fromUtf8(c.text))) << qPrintable(messageTexts.join('\n'));
            EXPECT_EQ(savedBytes(), before);
            EXPECT_EQ(cancelTaken, refusesToo ? QString() : QStringLiteral("CANCEL"));
            EXPECT_EQ(gameFiles(), QStringList{});
        }
    }
}

// Anna accepts the start and loads her saved game; Bob refuses it (his copy cannot read her
// digest) and tells her with his stop file CANCEL, which she finds in her first turn, or which
// already lies beside his start file when she reads that (his start is read first: her copy
// decides for itself). She writes the saved game back as she loaded it and is told.
TEST_F(StartRefusalTest, TheSideToldOfARefusedStartKeepsItsSavedGame)
{
    bool besideHisStart = false;
    inHerWaits([&] {
        const QString hers = bob_.localFile(Kind::StartBestand);
        if (!QFile::exists(hers))
            return;
        if (besideHisStart)
            bob_.send(Kind::StopBestand, {{"STATUS", "CANCEL"}});
        QFile::remove(hers);
    });
    for (const bool beside : {false, true}) {
        SCOPED_TRACE(beside ? "his cancel beside his start file" : "his cancel in her first turn");
        clearFolders();
        const qsizetype loads = logTexts().count("loading previous saved game at ");
        besideHisStart = beside;
        saveGameForAnna(4);  // Anna, brown, moves in turn 4
        const QByteArray before = savedBytes();
        answers["Vorig spel verder zetten?"] = MsgResult::Yes;
        bobStarts(true, turn::gameDigest(saved_game::readSavedGame(saved_game::BewaardSpel())->spel));
        onOwnTurn = [&] {
            if (!beside)
                bob_.send(Kind::StopBestand, {{"STATUS", "CANCEL"}});
            platform::pollUntil([&] {
                message_file::watchOpponent(guards, false);
                return !guards.SpelActief;
            });
        };
        play();

        EXPECT_EQ(logTexts().count("loading previous saved game at "), loads + 1);
        EXPECT_EQ(ownTurns, QList<int>{4});
        EXPECT_TRUE(idleWindow());
        EXPECT_EQ(messageTitles.filter(QRegularExpression("^(Spel niet gestart|Spel wordt)")), QStringList{"Spel niet gestart"});
        EXPECT_EQ(messageTexts.last(),
                  "Uw tegenstander heeft het spel niet gestart. Het bewaarde spel blijft bewaard; spreek af wat u wilt spelen en start opnieuw.");
        EXPECT_EQ(savedBytes(), before) << "the saved game is not the one she had";
        EXPECT_EQ(gameFiles(), QStringList{});
    }
}

// A copy that writes only SPEL=Start leaves the choice to each player: this side continues its
// saved game or starts anew as its own player chose, and refuses nothing for it.
TEST_F(StartRefusalTest, AStartFileWithoutVorigLeavesTheChoiceToThisSide)
{
    struct Case {
        const char* name;
        bool annaHasSave;
        MsgResult continues;
        bool resumed;
    };
    for (const Case& c : {Case{"she continues", true, MsgResult::Yes, true}, Case{"she has no saved game", false, MsgResult::No, false},
                          Case{"she chose a new game", true, MsgResult::No, false}}) {
        SCOPED_TRACE(c.name);
        clearFolders();
        const qsizetype loads = logTexts().count("loading previous saved game at ");
        if (c.annaHasSave)
            saveGameForAnna(4);
        answers["Vorig spel verder zetten?"] = c.continues;
        bob_.send(Kind::StartBestand, {{"SPEL", "Start"}});
        if (!c.resumed)
            tosses = {{9, 3}};
        play();

        EXPECT_FALSE(messageTitles.contains("Spel niet gestart"));
        EXPECT_EQ(logTexts().count("loading previous saved game at "), loads + (c.resumed ? 1 : 0));
        EXPECT_EQ(ownTurns, QList<int>{c.resumed ? 4 : 1});
        EXPECT_EQ(QFile::exists(saved_game::BewaardSpel()), c.annaHasSave && !c.resumed);
        QFile::remove(sharedFile("anna.mkk"));
    }
}
