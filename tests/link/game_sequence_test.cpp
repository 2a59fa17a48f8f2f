/*
 * Plays games from the click on the start button until the idle window is back, with Bob's copy
 * replaced by files in the shared folder. The fixture puts its own functions in place of the toss
 * roll and both turns; the start files, the deck, the saved game and the end of turn run for real.
 * The click returns only when the start or the game is over, so Bob's files and the tosses must be
 * ready before it, or arrive through timers and wait hooks while it runs. Unless a test says
 * otherwise, the first turn clears SpelActief and so ends the game.
 */
#include "link_core.h"
#include "game_sequence_fixture.h"
#include "turn/game_digest.h"

using message_kinds::Kind;
using platform::MsgResult;

namespace {

using GameSequenceTest = GameSequenceFixture<LinkCore>;
using link_views::GameControlView;
using turn::PanelItem;

TEST_F(GameSequenceTest, TheTossWinnerRollsAgainAfterATieAndSendsTheShuffledDeck)
{
    bobStarts();
    // One pair is used per roll: 7 against 7 is a tie and asks for another roll, 12 against 5
    // makes Anna the winner. The decisive roll is the second, hence the suffix d02 below.
    tosses = {{7, 7}, {12, 5}};
    gameButtons.cmdStart_Click();

    EXPECT_EQ(rolls, 2);
    EXPECT_TRUE(logTexts().contains("same result from both players, must toss again at "));
    EXPECT_FALSE(QFile::exists(sharedFile("bob.d01")));
    EXPECT_FALSE(QFile::exists(sharedFile("bob.d02")));
    EXPECT_FALSE(QFile::exists(sharedFile("bob.goo")));
    EXPECT_EQ(platform::readProfileNumber("GENERAL", "GOOI", -1, sharedFile("anna.d02")), 12);

    // The deck Bob reads is the deck Anna plays with, every card once.
    const QList<qint16> sent = deckOf(sharedFile("anna.mkk"));
    EXPECT_EQ(sent, stack());
    // Sorting a copy and comparing it with 1 to 32 shows that no card is missing or doubled,
    // whatever the shuffle gave.
    QList<qint16> sorted = sent;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(sorted[i], i + 1);
    EXPECT_EQ(spel.deck.StackPoint, 32);

    // The winner of the toss plays Geregeld, and turn 1 is that army's, so Anna's own turn comes
    // first.
    EXPECT_EQ(spel.Lok, board::Geregeld);
    EXPECT_EQ(spel.Ext, board::Rebellen);
    EXPECT_EQ(ownTurns, QList<int>{1});
    EXPECT_TRUE(opponentTurns.isEmpty());
    EXPECT_FALSE(QFile::exists(sharedFile("anna.eot"))) << "a stopped turn writes no end of turn";
    // Back in the idle window.
    EXPECT_FALSE(guards.SpelActief);
    EXPECT_TRUE(fakes.control.usable(GameControlView::Button::cmdStart));
    EXPECT_FALSE(fakes.panel.isEnabled(PanelItem::cmdStop));
    EXPECT_TRUE(global().BoardMessage.text().contains("S P E L    S T A R T E N")) << qPrintable(global().BoardMessage);
}

TEST_F(GameSequenceTest, TheTossLoserTurnsTheBoardAndWaitsForACompleteSoundDeck)
{
    bobStarts();
    tosses = {{2, 9}};
    QList<qint16> order;
    // 5 and 32 share no factor, so i * 5 modulo 32 meets each remainder once and the result is a
    // sound deck: 6, 11, 16 and so on, ending with 1.
    for (int i = 1; i <= 32; ++i)
        order << qint16((i * 5) % 32 + 1);
    // Bob's deck file arrives in pieces: half of it, then a card twice (refused and deleted),
    // then the whole sound deck.
    const QString mkk = sharedFile("bob.mkk");
    auto writeCards = [mkk, this](const QList<qint16>& cards, int count) {
        for (int i = 1; i <= count; ++i)
            platform::writeProfileString("GENERAL", QStringLiteral("Kaart") + twoDigitSuffix(i), QString::number(cards[i - 1]), mkk);
    };
    QList<qint16> twice = order;
    // The fourth card, 21, is overwritten with the fifth, 26. The file then has all 32 keys, but
    // 26 is in it twice and 21 is missing.
    twice[3] = twice[4];
    QObject timers;
    // The timers must be set before the click, which does not return while Anna waits for the
    // deck; they fire inside that wait. They hang on a local object, so none can fire after the
    // test has left and its captured variables are gone.
    QTimer::singleShot(150, &timers, [&] { writeCards(order, 16); });
    QTimer::singleShot(300, &timers, [&] { writeCards(twice, 32); });
    QTimer::singleShot(600, &timers, [&] { writeCards(order, 32); });
    gameButtons.cmdStart_Click();

    EXPECT_EQ(stack(), order);
    EXPECT_EQ(spel.deck.StackPoint, 32);
    EXPECT_FALSE(QFile::exists(mkk));
    EXPECT_TRUE(logTexts().contains("refused a damaged deck of shuffled cards at "));
    EXPECT_EQ(spel.state.ZichtLeger, board::Rebellen);
    EXPECT_EQ(spel.Lok, board::Rebellen);
    EXPECT_EQ(opponentTurns, QList<int>{1});
    // Recorded inside the opponent's turn: Wachten is on while Bob moves and must be off again
    // once the click has returned.
    EXPECT_TRUE(wachtenInOpponentTurn);
    EXPECT_FALSE(guards.Wachten);
}

TEST_F(GameSequenceTest, ASecondGameStartsFreshAndItsTossCanBeRolled)
{
    bobStarts();
    tosses = {{10, 4}};
    // Leaves the game in a used state: dice panel off, fuel at 2, companies at 12. The second
    // start has to bring back a usable panel, 0 and 15.
    onOwnTurn = [this] {
        // The turn's end disables the turn panel; a card left the fuel short.
        fakes.panel.setEnabled(PanelItem::frDices, false);
        spel.Brandstof(board::Geregeld) = 2;
        spel.state.KompKmp(board::Geregeld) = 12;
        guards.SpelActief = false;
    };
    gameButtons.cmdStart_Click();
    ASSERT_EQ(rolls, 1);

    // The fake Bob does not take the deck file by himself, so the test removes it before the next
    // game.
    QFile::remove(sharedFile("anna.mkk"));
    // This also sets the attempt count back to 0, so Bob's toss file for the second game gets the
    // suffix d01 again.
    bobStarts();
    tosses = {{10, 4}};
    onOwnTurn = {};
    gameButtons.cmdStart_Click();
    ASSERT_EQ(rolls, 2);
    // Index 1 is the roll of the second game, sampled at the moment the roll was prepared.
    EXPECT_TRUE(frDicesEnabledAtRoll.at(1));
    EXPECT_EQ(spel.Brandstof(board::Geregeld), 0);
    EXPECT_EQ(spel.state.KompKmp(board::Geregeld), 15);
    EXPECT_EQ(ownTurns, (QList<int>{1, 1}));
}

TEST_F(GameSequenceTest, AResumedGameContinuesTheSavedTurnInTheSavedView)
{
    saveGameForAnna();
    answers["Vorig spel verder zetten?"] = MsgResult::Yes;
    bobStarts(true);
    int hqInTurn = -1;
    onOwnTurn = [&] {
        hqInTurn = spel.state.HQAantal(board::Rebellen);
        EXPECT_TRUE(fakes.panel.shown(PanelItem::frDices));
        EXPECT_TRUE(fakes.panel.isEnabled(PanelItem::frDices));
        guards.SpelActief = false;
    };
    gameButtons.cmdStart_Click();

    // No tosses are scripted, so the replaced roll only counts the call and returns without
    // setting dice.
    EXPECT_EQ(rolls, 1) << "the resume prepares the roll but does not toss";
    EXPECT_EQ(ownTurns, QList<int>{4});
    EXPECT_EQ(hqInTurn, 2);
    EXPECT_EQ(spel.state.HQAantal(board::Geregeld), 0);
    EXPECT_EQ(spel.state.ZichtLeger, board::Rebellen);
    // The saved deck holds 33 - i at place i, so 32 on the first place shows the saved order was
    // loaded.
    EXPECT_EQ(spel.deck.Stack(1), 32);
    // Once resumed, the saved game is gone from the disk.
    EXPECT_FALSE(QFile::exists(saved_game::BewaardSpel()));
    // Her start file tells Bob that she resumes too.
    EXPECT_EQ(platform::readProfileNumber("GENERAL", "VORIG", -1, sharedFile("anna.goo")), 1);
}

TEST_F(GameSequenceTest, AResumedGameOnTheOpponentsTurnLeavesTheDiceOutOfReach)
{
    // Turn 5 is the green army's: Bob moves first after the resume.
    saveGameForAnna(5);
    answers["Vorig spel verder zetten?"] = MsgResult::Yes;
    bobStarts(true);
    // Starts as true, so the test also fails if the opponent's turn is never reached.
    bool gooiUsable = true;
    // Replaces the fixture's version in order to sample the dice panel during Bob's turn;
    // afterwards it could have changed again.
    rewire(&sequence, &GameSequence::Beurt_Tegenspeler, [&] {
        opponentTurns.push_back(spel.beurt.Beurt);
        gooiUsable = fakes.panel.usable(PanelItem::frDices);
        guards.SpelActief = false;
    });
    gameButtons.cmdStart_Click();

    EXPECT_EQ(opponentTurns, QList<int>{5});
    EXPECT_FALSE(gooiUsable) << "Anna could roll during Bob's turn";
}

TEST_F(GameSequenceTest, OneSideResumingAndTheOtherNotEndsBothStarts)
{
    struct Case {
        bool annaHasSave;
        bool bobResumes;
        const char* text;
    };
    // Each round lets one side resume and the other start afresh: first Anna has a saved game and
    // Bob sends VORIG=0, then she has none and he sends VORIG=1.
    for (const Case& c : {Case{true, false, "Uw tegenstander start een nieuw spel"},
                          Case{false, true, "Uw tegenstander wil het bewaarde spel verder spelen"}}) {
        SCOPED_TRACE(c.text);
        messageTexts.clear();
        if (c.annaHasSave)
            saveGameForAnna();
        answers["Vorig spel verder zetten?"] = MsgResult::Yes;
        bobStarts(c.bobResumes);
        gameButtons.cmdStart_Click();
        EXPECT_EQ(rolls, 0);
        EXPECT_TRUE(ownTurns.isEmpty());
        ASSERT_FALSE(messageTexts.isEmpty());
        EXPECT_TRUE(messageTexts.last().startsWith(c.text)) << qPrintable(messageTexts.last());
        // Only the first round has a saved game, so this checks both that it survives and that the
        // second round does not create one.
        EXPECT_EQ(QFile::exists(saved_game::BewaardSpel()), c.annaHasSave) << "the saved game is kept";
        EXPECT_TRUE(fakes.control.usable(GameControlView::Button::cmdStart));
        // Both files would otherwise carry over into the next round.
        QFile::remove(saved_game::BewaardSpel());
        QFile::remove(sharedFile("anna.goo"));
    }
}

// Both resume: Bob's start file carries the digest of his saved position. Only one that agrees
// with Anna's (or none, from an older copy) lets the game go on; otherwise both keep their saved
// games and are back in the idle window.
TEST_F(GameSequenceTest, TheResumeComparesTheTwoSavedPositions)
{
    struct Case {
        const char* name;
        int bobsTurn;  // the turn of Bob's saved position; 0: his start file has no digest
        bool started;
    };
    // Bob takes Anna's start file as his copy does, in her wait for his.
    QByteArray annas;
    // Set once for all rounds, since the hook stays in her waits. It reads the bytes before the
    // fixture deletes the file.
    bobTakesInHerWaits(Kind::StartBestand, [&](const QString& path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        annas = f.readAll();
    });
    for (const Case& c : {Case{"the same position", 4, true}, Case{"a turn raised by hand", 6, false},
                          Case{"an older copy without a digest", 0, true}}) {
        SCOPED_TRACE(c.name);
        messageTitles.clear();
        opponentTurns.clear();
        annas.clear();
        // The same file serves both players: it is first written with Bob's turn to get his
        // digest, then overwritten with Anna's turn 4. Turns 4 and 4 agree, 6 and 4 do not, and
        // with 0 no digest is sent at all.
        saveGameForAnna(qint16(c.bobsTurn ? c.bobsTurn : 4));
        const QString bobsState =
            c.bobsTurn ? turn::gameDigest(saved_game::readSavedGame(saved_game::BewaardSpel())->spel) : QString();
        saveGameForAnna(4);
        answers["Vorig spel verder zetten?"] = MsgResult::Yes;
        bobStarts(true, bobsState);
        gameButtons.cmdStart_Click();

        // The two lists are added up so that a started game counts as exactly one turn, whoever
        // has it.
        EXPECT_EQ(opponentTurns.size() + ownTurns.size(), c.started ? 1 : 0);
        EXPECT_EQ(messageTitles.contains("Spel niet gestart"), !c.started);
        EXPECT_EQ(QFile::exists(saved_game::BewaardSpel()), !c.started) << "a refused resume keeps the saved game";
        EXPECT_TRUE(fakes.control.usable(GameControlView::Button::cmdStart));
        // Anna's start file told her digest before the key that completes it.
        const QByteArray state = annas.mid(annas.indexOf("STATE=") + 6, 62);
        // The digest starts 6 characters after the start of its key, at position 26: 11 for the
        // section line, 9 for VORIG and 6 for the key. If the key were missing, the cut would take
        // other text and this comparison would fail.
        EXPECT_TRUE(annas.startsWith("[GENERAL]\r\nVORIG=1\r\nSTATE=" + state + "\r\nSPEL=Start\r\n")) << annas.toStdString();
        EXPECT_EQ(state.size(), 62);
        QFile::remove(saved_game::BewaardSpel());
        ownTurns.clear();
    }
}

TEST_F(GameSequenceTest, ADamagedSavedGameIsRefusedAndANewGameIsTossed)
{
    saveGameForAnna();
    // Spoils a single vehicle name and leaves the rest of the saved game as it was; that is enough
    // to have the whole file refused.
    platform::writeProfileString("VEHTAG_LOK", "VEH00", "../tank", saved_game::BewaardSpel());
    answers["Vorig spel verder zetten?"] = MsgResult::Yes;
    // Bob starts afresh. Anna answers yes to resuming, but after the refusal she counts as a new
    // starter too, so the two starts agree and the toss follows.
    bobStarts();
    tosses = {{9, 3}};
    gameButtons.cmdStart_Click();
    EXPECT_TRUE(messageTitles.contains("Vorig spel beschadigd"));
    EXPECT_EQ(rolls, 1);
    EXPECT_EQ(ownTurns, QList<int>{1});
}

TEST_F(GameSequenceTest, TheStopButtonCancelsTheWaitForTheOpponentsStart)
{
    answers["Spel stoppen?"] = MsgResult::Yes;
    QObject timers;
    // Bob never sends a start file, so the click is still waiting when this timer presses the
    // stop.
    QTimer::singleShot(200, &timers, [this] {
        EXPECT_TRUE(QFile::exists(sharedFile("anna.goo")));
        EXPECT_TRUE(fakes.panel.isEnabled(PanelItem::cmdStop));
        clickStop();
    });
    gameButtons.cmdStart_Click();
    // Her start file is withdrawn, so Bob cannot find a start that she has already given up.
    EXPECT_FALSE(QFile::exists(sharedFile("anna.goo")));
    EXPECT_FALSE(messageTitles.contains("Spel Bewaren?"));
    EXPECT_FALSE(guards.SpelActief);
    EXPECT_TRUE(fakes.control.usable(GameControlView::Button::cmdStart));
}

TEST_F(GameSequenceTest, StoppingDuringTheOwnTurnSavesOrConcedes)
{
    struct Case {
        MsgResult save;
        const char* status;
    };
    // Saving sends SAVE, keeps a saved game and leaves Verloren off; refusing to save sends LOSE
    // and counts as a defeat, with its box.
    for (const Case& c : {Case{MsgResult::Yes, "SAVE"}, Case{MsgResult::No, "LOSE"}}) {
        SCOPED_TRACE(c.status);
        messageTitles.clear();
        QFile::remove(sharedFile("anna.mkk"));
        answers["Spel stoppen?"] = MsgResult::Yes;
        answers["Spel Bewaren?"] = c.save;
        bobStarts();
        tosses = {{11, 3}};
        QString status;
        // Bob reads the stop file and deletes it while Anna's stop waits for him to take it.
        bobTakesInHerWaits(Kind::StopBestand, [&](const QString& path) {
            status = platform::readProfileString("GAME", "STATUS", "FAIL", path);
        });
        // SpelActief is not cleared here: the stop itself has to end the game.
        onOwnTurn = [&] {
            fakes.panel.setEnabled(PanelItem::cmdStop, true);
            clickStop();
        };
        gameButtons.cmdStart_Click();
        EXPECT_EQ(status, c.status);
        EXPECT_FALSE(QFile::exists(sharedFile("anna.stp")));
        EXPECT_FALSE(QFile::exists(sharedFile("anna.eot")));
        const bool saved = c.save == MsgResult::Yes;
        EXPECT_EQ(QFile::exists(saved_game::BewaardSpel()), saved);
        EXPECT_EQ(spel.Verloren, !saved);
        EXPECT_EQ(messageTitles.contains("U heeft verloren!"), !saved);
        EXPECT_TRUE(messageTitles.contains("Spel Bewaren?"));
        QFile::remove(saved_game::BewaardSpel());
    }
}

TEST_F(GameSequenceTest, AnOwnTurnEndsWithTheEndOfTurnFileAndTheStopUsableInHisTurn)
{
    bobStarts();
    tosses = {{8, 6}};
    int turnsPlayed = 0;
    // Leaves SpelActief on, unlike the fixture's default, so the turn counts as finished and the
    // game goes on to the end of turn file and Bob's turn.
    onOwnTurn = [&] { fakes.panel.setEnabled(PanelItem::cmdStop, true); ++turnsPlayed; };
    // This version does not stop the game either; the loss on the board must end it, before Anna
    // gets a second turn.
    rewire(&sequence, &GameSequence::Beurt_Tegenspeler, [this] {
        EXPECT_TRUE(fakes.panel.isEnabled(PanelItem::cmdStop)) << "his whole turn is a wait for him";
        const std::optional<FakeOpponent::Message> eot = bob_.take(Kind::EindeBeurtBestand);
        ASSERT_TRUE(eot);
        EXPECT_EQ(eot->value("TURN"), "1");
        // The digest of her game after her turn 1, before the key that completes the file.
        turn::Spel afterTurn = spel;
        afterTurn.beurt.Beurt = 1;
        // The order of the keys counts: TURN has to come last, because it marks the file as
        // complete.
        EXPECT_EQ(eot->keys, (FakeOpponent::Keys{{"STATE", turn::gameDigest(afterTurn)}, {"TURN", "1"}}));
        spel.state.KompRes(board::Geregeld) = 25;  // Bob's turn takes Anna's last companies
    });
    gameButtons.cmdStart_Click();
    EXPECT_EQ(turnsPlayed, 1);
    EXPECT_TRUE(spel.Verloren);
    EXPECT_FALSE(spel.Gewonnen);
    EXPECT_FALSE(messageTitles.contains("U heeft verloren!")) << "a game lost on the board shows no box";
}

TEST(TossFiles, OnlyADotDAndTwoDigitsGo)
{
    QTemporaryDir dir;
    // The first two match, in either letter case. The others each miss the pattern in one way:
    // letters after the dot, one digit, three digits, or a letter as second digit.
    const QStringList names{"x.d07", "Y.D12", "notes.doc", "a.dat", "a.d1", "a.d123", "a.d0x"};
    for (const QString& name : names) {
        QFile f(QDir(dir.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    deleteTossFiles(dir.path());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name), (QStringList{"a.d0x", "a.d1", "a.d123", "a.dat", "notes.doc"}));
}

} // namespace

namespace {

using Button = link_views::GameControlView::Button;

// What the idle window offers: a new game, another player and the quit, but no stop.
void expectIdleButtons(const FakeLinkViews& fakes)
{
    EXPECT_TRUE(fakes.control.usable(Button::cmdStart));
    EXPECT_TRUE(fakes.control.usable(Button::cmdDisconnect));
    EXPECT_TRUE(fakes.control.usable(Button::cmdSluiten));
    EXPECT_TRUE(fakes.local.usable(link_views::LocalPlayerView::Item::frLokaal));
    EXPECT_FALSE(fakes.panel.isEnabled(PanelItem::cmdStop));
}

// From the start button to the game's end only the stop is usable of the game control, and
// the last game's pieces (the captured mines too) are out of sight before the new one is set up;
// the end brings the idle window back.
TEST_F(GameSequenceTest, AGameHoldsTheIdleButtonsUntilItEnds)
{
    bobStarts();
    tosses = {{9, 3}};
    // These checks have to run inside the turn, the moment at which the game is under way; after
    // the click the idle window is back.
    onOwnTurn = [this] {
        EXPECT_FALSE(fakes.control.usable(Button::cmdStart));
        EXPECT_FALSE(fakes.control.usable(Button::cmdDisconnect));
        EXPECT_FALSE(fakes.control.usable(Button::cmdSluiten));
        EXPECT_TRUE(fakes.board.capturedMinesHidden);
        EXPECT_TRUE(fakes.board.gameShown);
        // Anna won the toss with 9 against 3, so the board is set up from the Geregeld side.
        EXPECT_EQ(fakes.board.newGameView, board::Geregeld);
        EXPECT_TRUE(fakes.board.ownTurnColour);
        guards.SpelActief = false;
    };
    gameButtons.cmdStart_Click();
    // Proves that the turn was reached; without it the checks inside the turn could be skipped
    // unnoticed.
    ASSERT_EQ(ownTurns, QList<int>{1});
    expectIdleButtons(fakes);
    EXPECT_FALSE(fakes.board.gameShown);
    EXPECT_FALSE(fakes.board.capturedMinesHidden) << "the idle window leaves the captured mines as they are";
}

// The stop button while no game runs brings the idle window back, whatever the buttons were.
TEST_F(GameSequenceTest, TheStopWithoutAGameBringsTheIdleWindowBack)
{
    // Puts the window in the opposite state by hand, so that the checks below can pass only
    // through what the stop does.
    fakes.board.gameShown = true;
    fakes.panel.setEnabled(PanelItem::cmdStop, true);
    for (const Button button : {Button::cmdStart, Button::cmdDisconnect, Button::cmdSluiten})
        fakes.control.setUsable(button, false);
    // Any text will do: it only has to be gone after the click.
    global().BoardMessage = QStringLiteral("x");
    clickStop();
    expectIdleButtons(fakes);
    EXPECT_FALSE(fakes.board.gameShown);
    EXPECT_TRUE(global().BoardMessage.isEmpty());
    EXPECT_TRUE(messageTitles.isEmpty()) << "no question without a game";
}

} // namespace
