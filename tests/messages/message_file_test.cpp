#include "messages/message_file.h"

#include "base/global.h"
#include "base/logboek.h"
#include "platform/wait.h"
#include "tests/support/anna_against_bob.h"
#include "tests/support/change_from_elsewhere.h"
#include "tests/support/process_cpu.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using message_file::MessageReader;
using message_file::MessageWriter;
using message_kinds::Kind;

namespace {

using MessageFileTest = AnnaAgainstBob;

// Runs the wait for the opponent; returns how long it took in milliseconds.
qint64 timedWait(Guards& guards)
{
    QElapsedTimer clock;
    clock.start();
    message_file::Wacht_Op_Tegenspeler(guards);
    return clock.elapsed();
}

} // namespace

TEST_F(MessageFileTest, PathsStayInsideTheSharedFolder)
{
    struct Case { QString folder; QString writer; QString expected; };
    const Case cases[] = {
        {"/shared", "anna", "/shared/anna.wrp"},
        {"/shared/", "anna", "/shared/anna.wrp"},
        {"", "anna", ""},           // no folder: not the working folder
        {"/shared", "", ""},
        {"/shared", "../anna", ""}, // a name never leads elsewhere
        {"/shared", "/etc/anna", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(message_file::messagePath(c.folder, c.writer, ".wrp"), c.expected) << c.writer.toStdString();

    EXPECT_EQ(message_file::ownFile(Kind::WorpBestand), file("anna.wrp"));
    EXPECT_EQ(message_file::opponentFile(Kind::ActieBestand), file("bob.act"));
    EXPECT_EQ(message_file::ownFile(Kind::OpgooiBestand, "07"), file("anna.d07"));
    EXPECT_EQ(message_file::opponentFile(Kind::StopBestand), file("bob.stp"));

    for (const qint16 none : {0, 2, -1}) { // no opponent selected, or out of range
        global().ExtUsers.CurExtUser = none;
        EXPECT_EQ(message_file::ownFile(Kind::WorpBestand), QString()) << none;
        EXPECT_EQ(message_file::opponentFile(Kind::WorpBestand), QString()) << none;
    }
}

TEST_F(MessageFileTest, TheMessageGoesIntoTheFolderWholeAndAwaitedKindsBecomePending)
{
    guards.SpelActief = true;
    MessageWriter worp(Kind::WorpBestand);
    worp.write("D1", 3);
    worp.write("D2", 5);
    EXPECT_FALSE(QFile::exists(file("anna.wrp"))) << "only finish puts the message into the folder";
    EXPECT_TRUE(worp.finish(guards));
    EXPECT_EQ(bytes("anna.wrp"), QByteArray("[GENERAL]\r\nD1=3\r\nD2=5\r\n"));
    EXPECT_EQ(guards.PendingFile, file("anna.wrp"));

    // The same kind again before Bob read it: one file with the second message.
    MessageWriter again(Kind::WorpBestand);
    again.write("D1", 6);
    again.write("D2", 1);
    again.finish(guards);
    EXPECT_EQ(bytes("anna.wrp"), QByteArray("[GENERAL]\r\nD1=6\r\nD2=1\r\n"));

    MessageWriter stop(Kind::StopBestand);
    stop.write("STATUS", QStringLiteral("SAVE"));
    stop.finish(guards);
    EXPECT_EQ(bytes("anna.stp"), QByteArray("[GAME]\r\nSTATUS=SAVE\r\n"));

    // A game that has stopped writes nothing more, unless the writer says it still wants to
    // (the stop file of a game that is ending).
    guards.SpelActief = false;
    MessageWriter late(Kind::ActieBestand);
    late.write("VEHTAG", QStringLiteral("tank_1_0_o"));
    EXPECT_FALSE(late.finish(guards));
    EXPECT_FALSE(QFile::exists(file("anna.act")));
    EXPECT_EQ(guards.PendingFile, file("anna.stp"));
    EXPECT_TRUE(late.finish(guards, [] { return true; }));
    EXPECT_TRUE(QFile::exists(file("anna.act")));
}

TEST_F(MessageFileTest, OnlyTheAwaitedKindsBecomeThePendingFile)
{
    guards.SpelActief = true;
    const QList<Kind> awaited = {Kind::EindeBeurtBestand, Kind::StopBestand, Kind::WorpBestand,
                                 Kind::ActieBestand, Kind::RadioYamboBestand, Kind::PersonnelTrekBestand,
                                 Kind::PersonnelRuilBestand, Kind::RadioYamboKeuzeBestand,
                                 Kind::AntwoordBestand};
    for (const message_kinds::KindInfo& kind : message_kinds::kinds()) {
        guards.PendingFile = QStringLiteral("before");
        MessageWriter writer(kind.kind);
        writer.write("KEY", 1);
        writer.finish(guards);
        const bool pending = guards.PendingFile != QStringLiteral("before");
        EXPECT_EQ(pending, awaited.contains(kind.kind)) << kind.name;
    }
}

// A message the folder refuses (the folder missing, or the file's name taken by a folder) is
// logged once and written again, every key in order, until it is in the folder: only then does
// the game go on, with the file as the pending one. The board's clicks wait meanwhile and the
// stop is usable; a game that stops ends the retries without a file.
TEST_F(MessageFileTest, AMessageTheFolderRefusesIsWrittenAgainUntilItIsIn)
{
    QTemporaryDir logFolder;
    ASSERT_TRUE(logboek::open(QDir(logFolder.path()).filePath("tarvelon.log")));
    struct Case {
        const char* name;
        std::function<void()> refuse;
        std::function<void()> allow;
        bool gameStops;
    };
    const QString later = file("later");
    const Case cases[] = {
        {"the folder missing", [&] { global().ExtUsers.player(1)->folder = later; }, [&] { QDir().mkpath(later); }, false},
        {"the name taken by a folder", [&] { QDir().mkpath(file("anna.wrp/inside")); },
         [&] { QDir(file("anna.wrp")).removeRecursively(); }, false},
        {"the game stops", [&] { QDir().mkpath(file("anna.wrp/inside")); }, [&] { guards.SpelActief = false; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        global().ExtUsers.player(1)->folder = shared.path();
        guards.SpelActief = true;
        guards.PendingFile.clear();
        c.refuse();
        MessageWriter worp(Kind::WorpBestand);
        worp.write("D1", 3);
        worp.write("D2", 5);
        bool wachten = false;
        QElapsedTimer clock;
        clock.start();
        QObject timers;
        QTimer::singleShot(300, Qt::PreciseTimer, &timers, [&] {
            wachten = guards.Wachten;
            c.allow();
        });
        EXPECT_EQ(worp.finish(guards), !c.gameStops);
        EXPECT_GE(clock.elapsed(), 300);
        EXPECT_TRUE(wachten);
        EXPECT_FALSE(guards.Wachten);
        EXPECT_EQ(guards.PendingFile, c.gameStops ? QString() : worp.path());
        QFile written(worp.path());
        EXPECT_EQ(written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray("<none>"),
                  c.gameStops ? QByteArray("<none>") : QByteArray("[GENERAL]\r\nD1=3\r\nD2=5\r\n"));
        QDir(file("anna.wrp")).removeRecursively();
        QFile::remove(worp.path());
    }
    logboek::close();
    QFile log(QDir(logFolder.path()).filePath("tarvelon.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_EQ(text.count("could not write " + later + "/anna.wrp at "), 1) << text.toStdString();
    EXPECT_EQ(text.count("could not write " + file("anna.wrp") + " at "), 2) << text.toStdString();
}

TEST_F(MessageFileTest, EachKindIsCompleteOnlyWithItsCompletionKeys)
{
    struct Case { Kind kind; const char* contents; bool complete; };
    const Case cases[] = {
        {Kind::WorpBestand, "", false},
        {Kind::WorpBestand, "[GENERAL]\r\nD1=3\r\n", false}, // D2 still to come
        {Kind::WorpBestand, "[GENERAL]\r\nD1=3\r\nD2=-1\r\n", false},
        {Kind::WorpBestand, "[GENERAL]\r\nD1=3\r\nD2=x\r\n", false}, // garbage is not a value
        {Kind::WorpBestand, "[GENERAL]\r\nD1=3\r\nD2=5\r\n", true},
        {Kind::ActieBestand, "[GENERAL]\r\nDIRECT=1\r\nVEH=3\r\n", false},
        {Kind::ActieBestand, "[GENERAL]\r\nVEHTAG=\r\n", false},
        {Kind::ActieBestand, "[GENERAL]\r\nVEHTAG=tank_1_0_o\r\n", true},
        {Kind::StopBestand, "[GAME]\r\nSTATUS=FAIL\r\n", false},
        {Kind::StopBestand, "[GENERAL]\r\nSTATUS=SAVE\r\n", false}, // wrong section
        {Kind::StopBestand, "[GAME]\r\nSTATUS=SAVE\r\n", true},
        {Kind::PersonnelRuilBestand, "[GENERAL]\r\nCARDOUT=22\r\nCARDIN=25\r\n", false},
        {Kind::PersonnelRuilBestand, "[GENERAL]\r\nCARDOUT=22\r\nCARDIN=25\r\nCARDIND=1\r\n", true},
        {Kind::PersonnelTrekBestand, "[GENERAL]\r\nCARD=25\r\n", true},
        {Kind::RadioYamboKeuzeBestand, "[GENERAL]\r\nV1=4\r\nV3=99\r\n", false},
        {Kind::RadioYamboKeuzeBestand, "[GENERAL]\r\nV1=4\r\nV3=100\r\n", true},
        {Kind::EindeBeurtBestand, "[GENERAL]\r\nTURN=-1\r\n", false},
        {Kind::EindeBeurtBestand, "[GENERAL]\r\nTURN=7\r\n", true},
        {Kind::AntwoordBestand, "[GENERAL]\r\nANSWER=2\r\n", true},
        {Kind::StartBestand, "", true}, // acted on as soon as it exists
    };
    for (const Case& c : cases) {
        put("bob.msg", c.contents);
        EXPECT_EQ(MessageReader(c.kind, file("bob.msg")).isComplete(), c.complete)
            << message_kinds::info(c.kind).name << ": " << c.contents;
    }
}

// Bob's copy writes its keys from another process: no window event tells Anna's copy.
TEST_F(MessageFileTest, ReaderActsOnlyWhenTheLastKeyHasArrived)
{
    // Bob has written D1; his D2 follows later.
    put("bob.wrp", "[GENERAL]\r\nD1=3\r\n");
    QElapsedTimer clock;
    clock.start();

    MessageReader worp(Kind::WorpBestand);
    ASSERT_TRUE(worp.exists());
    {
        const ChangeFromElsewhere bob(250, [&] { writeWhole(file("bob.wrp"), "[GENERAL]\r\nD1=3\r\nD2=5\r\n"); });
        EXPECT_TRUE(worp.awaitCompletion());
    }
    EXPECT_GE(clock.elapsed(), 250);
    EXPECT_EQ(worp.number("D1"), 3);
    EXPECT_EQ(worp.number("D2"), 5);
    worp.remove();
    EXPECT_FALSE(QFile::exists(file("bob.wrp")));
    EXPECT_FALSE(MessageReader(Kind::WorpBestand).exists());

    // The action file: the other keys are read once the tag is there; a missing one is -1.
    put("bob.act", "[GENERAL]\r\nDIRECT=1\r\nDICE=3\r\n");
    MessageReader actie(Kind::ActieBestand);
    {
        const ChangeFromElsewhere bob(100, [&] { writeWhole(file("bob.act"), "[GENERAL]\r\nDIRECT=1\r\nDICE=3\r\nVEHTAG=jeep_2_0_o\r\n"); });
        EXPECT_TRUE(actie.awaitCompletion());
    }
    EXPECT_EQ(actie.text("VEHTAG", QString()), "jeep_2_0_o");
    EXPECT_EQ(actie.number("DIRECT"), 1);
    EXPECT_EQ(actie.number("TO"), -1);
}

// A sync engine may write Bob's file in place, not renamed over the old one: its completion key
// then comes without a notice of the folder, and is read at the poll tick, not left to the slow
// poll behind the folder's watch.
TEST_F(MessageFileTest, AFileWrittenInPlaceIsReadWhenItsLastKeyComes)
{
    QFile worp(file("bob.wrp"));
    ASSERT_TRUE(worp.open(QIODevice::WriteOnly));
    worp.write("[GENERAL]\r\nD1=3\r\n");
    worp.flush();
    const MessageReader reader(Kind::WorpBestand);
    const platform::FolderWakeUps before = platform::folderWakeUps();
    {
        const ChangeFromElsewhere bob(100, [&] {
            worp.write("D2=5\r\n");
            worp.flush();
        });
        EXPECT_TRUE(reader.awaitCompletion());
    }
    EXPECT_EQ(reader.number("D2"), 5);
    const platform::FolderWakeUps after = platform::folderWakeUps();
    EXPECT_EQ(after.fallbacks, before.fallbacks);
    EXPECT_GE(after.ticks - before.ticks, 1u);
}

TEST_F(MessageFileTest, APollingReaderCanBeCalledOff)
{
    put("bob.eot", "[GENERAL]\r\n");
    int polls = 0;
    EXPECT_FALSE(MessageReader(Kind::EindeBeurtBestand).awaitCompletion([&] { return ++polls < 3; }));
    EXPECT_EQ(polls, 3);
}

TEST_F(MessageFileTest, ADeletionThatFailsNeverHangsTheReader)
{
    QTemporaryDir logFolder;
    ASSERT_TRUE(logboek::open(QDir(logFolder.path()).filePath("tarvelon.log")));
    // A folder with the name of a message file cannot be deleted as a file.
    for (const char* name : {"bob.mkk", "bob.act"}) {
        ASSERT_TRUE(QDir(shared.path()).mkpath(QString::fromLatin1(name) + "/inside"));
    }
    QElapsedTimer clock;
    clock.start();
    MessageReader(Kind::KaartenBestand).remove(); // deleted until gone: bounded
    MessageReader(Kind::ActieBestand).remove();   // deleted once
    EXPECT_LT(clock.elapsed(), 2000);
    logboek::close();

    QFile log(QDir(logFolder.path()).filePath("tarvelon.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(text.contains("could not delete " + file("bob.mkk") + " at ")) << text.toStdString();
    EXPECT_FALSE(text.contains("bob.act")) << text.toStdString();
}

TEST_F(MessageFileTest, WaitingForNothingReturnsAtOnce)
{
    // A wait that finds nothing to wait for returns at its first test, before it offers the stop.
    guards.SpelActief = true;
    int offers = 0;
    opponentWait.onOfferStop = [&](bool) { ++offers; return false; };
    for (const QString& pending : {QString(), file("anna.act")}) { // none, or already consumed
        guards.PendingFile = pending;
        guards.Wachten = true;
        EXPECT_TRUE(message_file::Wacht_Op_Tegenspeler(guards));
        EXPECT_EQ(offers, 0) << pending.toStdString();
        EXPECT_FALSE(guards.Wachten);
        EXPECT_EQ(guards.PendingFile, pending); // never cleared
    }
}

TEST_F(MessageFileTest, WaitsUntilTheOpponentDeletedThePendingFileWithoutBurningACore)
{
    guards.SpelActief = true;
    MessageWriter actie(Kind::ActieBestand);
    actie.write("VEHTAG", QStringLiteral("tank_1_0_o"));
    actie.finish(guards);

    // Bob's copy, another process, reads and deletes Anna's file after a while.
    bool wachtenMeanwhile = false;
    QObject timers;
    QTimer::singleShot(100, &timers, [&] { wachtenMeanwhile = guards.Wachten; });
    const double cpuBefore = processCpuMs();
    qint64 elapsed = 0;
    {
        const ChangeFromElsewhere bob(600, [&] { QFile::remove(file("anna.act")); });
        elapsed = timedWait(guards);
    }
    const double cpu = processCpuMs() - cpuBefore;

    EXPECT_GE(elapsed, 590);  // the deletion came 600 ms after a moment just before the clock started
    EXPECT_FALSE(QFile::exists(file("anna.act")));
    EXPECT_TRUE(wachtenMeanwhile);
    EXPECT_FALSE(guards.Wachten);
    EXPECT_LT(cpu, 0.1 * elapsed) << cpu << " ms of processor in " << elapsed << " ms";
}

// Bob's copy takes a message the moment its completion key is in, often before Anna's copy has
// returned from writing it. The message is then his, once: a writer that took the file's
// absence afterwards for a failed write would put the message into the folder a second time,
// and Bob would follow the same action twice.
TEST_F(MessageFileTest, AMessageTakenAtOnceIsWrittenOnlyOnce)
{
    guards.SpelActief = true;
    constexpr int Messages = 300;
    std::atomic<int> taken = 0;
    std::atomic<bool> done = false;
    const QString path = file("anna.act");
    std::jthread bob([&] {
        while (!done) {
            if (MessageReader(Kind::ActieBestand, path).isComplete() && QFile::remove(path))
                ++taken;
        }
    });
    for (int i = 0; i < Messages; ++i) {
        MessageWriter actie(Kind::ActieBestand);
        actie.write("DICE", 1);
        actie.write("VEH", 3);
        actie.write("VEHTAG", QStringLiteral("tank_1_0_o"));
        ASSERT_TRUE(actie.finish(guards));
        QElapsedTimer clock;
        clock.start();
        while (taken < i + 1 && clock.elapsed() < 2000)
            std::this_thread::yield();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    done = true;
    bob.join();
    EXPECT_EQ(taken, Messages);
    EXPECT_FALSE(QFile::exists(path));
}
