// Benchmark, not a test: the processor time and the wake-ups of a copy while its turn waits for
// a click, while it waits for the opponent to delete its file and while it follows the
// opponent's turn before his first file, each with the message board hidden and, where a
// player sees it, with the board scrolling. Processor time as a share of one core; wake-ups
// of the window's thread per second, and what woke the waits for files: the folder's change
// notices, the poll tick, the slow poll behind the notices. Then how soon the opponent's turn
// takes his dice file, written from another thread as his copy writes it: from the file's
// completion to its deletion. The waits for his files run twice: on the shared folder as it is
// (a local folder, which the system watches) and on it taken for one it cannot watch (a network
// or FUSE folder, looked into at the poll tick).
// Run: build/tests/turn/turn_wait_benchmark [seconds per figure]   (offscreen, time scale 1)
#include "platform/dialogs.h"
#include "app/hoofdvenster.h"
#include "base/global.h"
#include "base/message_board.h"
#include "messages/message_file.h"
#include "platform/folder_kind.h"
#include "platform/folder_watch.h"
#include "platform/wait.h"
#include "tests/support/change_from_elsewhere.h"
#include "tests/support/process_cpu.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <random>
#include <thread>
#include <vector>

namespace {

// Measures from start() to report().
class Meter {
public:
    void start()
    {
        wall_.start();
        cpu_ = processCpuMs();
        wakeUps_ = threadWakeUps();
        folder_ = platform::folderWakeUps();
    }

    void report(const char* what) const
    {
        const double cpuMs = processCpuMs() - cpu_;
        const long wakeUps = threadWakeUps() - wakeUps_;
        const double wallMs = static_cast<double>(wall_.elapsed());
        const platform::FolderWakeUps folder = platform::folderWakeUps();
        std::printf("%-72s %6.1f ms of processor time in %6.0f ms = %5.2f%% of one core, %5.1f wake-ups/s "
                    "(notices %llu, ticks %llu, slow polls %llu)\n",
                    what, cpuMs, wallMs, 100.0 * cpuMs / wallMs, 1000.0 * static_cast<double>(wakeUps) / wallMs,
                    static_cast<unsigned long long>(folder.notices - folder_.notices),
                    static_cast<unsigned long long>(folder.ticks - folder_.ticks),
                    static_cast<unsigned long long>(folder.fallbacks - folder_.fallbacks));
        std::fflush(stdout);
    }

private:
    QElapsedTimer wall_;
    double cpu_ = 0;
    long wakeUps_ = 0;
    platform::FolderWakeUps folder_;
};

// Runs `wait` and, meanwhile, measures it first with the board hidden (the player clicked it
// away), then with a text scrolling on it, `seconds` each, from one second after each change;
// `end` ends the wait.
void measureWithAndWithoutBoard(const char* what, int seconds, const std::function<void()>& wait,
                                const std::function<void()>& end)
{
    Meter meter;
    const QObject measuring;
    const int ms = seconds * 1000;
    const QString name = QString::fromUtf8(what);
    QTimer::singleShot(500, Qt::PreciseTimer, &measuring, [] { msgBoard_Click(); });
    QTimer::singleShot(1500, Qt::PreciseTimer, &measuring, [&meter] { meter.start(); });
    QTimer::singleShot(1500 + ms, Qt::PreciseTimer, &measuring, [&meter, name] {
        meter.report(qPrintable(name + QStringLiteral(", board hidden")));
        global().BoardMessage = Format_Board_Message(QStringLiteral("een tekst op het bord, zoals het spel er toont"));
    });
    QTimer::singleShot(2500 + ms, Qt::PreciseTimer, &measuring, [&meter] { meter.start(); });
    QTimer::singleShot(2500 + 2 * ms, Qt::PreciseTimer, &measuring, [&meter, name, end] {
        meter.report(qPrintable(name + QStringLiteral(", board scrolling")));
        end();
    });
    wait();
    global().BoardMessage.clear();
}

using Clock = std::chrono::steady_clock;

// The opponent's copy writes his dice file `times` times at random moments, each time as soon as
// the last one is gone, then his end of turn; `reactions` gets, per file, the milliseconds from
// its completion to its deletion.
void opponentWritesDice(const QString& folder, int times, std::vector<double>& reactions)
{
    std::mt19937 random(33);
    std::uniform_int_distribution<int> pause(50, 300);
    const QString worp = QDir(folder).filePath(QStringLiteral("bob.wrp"));
    for (int i = 0; i < times; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(pause(random)));
        if (!writeWhole(worp, "[GENERAL]\r\nD1=2\r\nD2=5\r\n"))
            break;
        const Clock::time_point written = Clock::now();
        while (QFile::exists(worp) && Clock::now() - written < std::chrono::seconds(5))
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        reactions.push_back(std::chrono::duration<double, std::milli>(Clock::now() - written).count());
    }
    writeWhole(QDir(folder).filePath(QStringLiteral("bob.eot")), "[GENERAL]\r\nTURN=1\r\n");
}

void reportReactions(const char* what, std::vector<double> reactions)
{
    if (reactions.empty())
        return;
    std::sort(reactions.begin(), reactions.end());
    std::printf("%-72s median %5.1f ms, longest %5.1f ms over %zu files\n", what, reactions[reactions.size() / 2],
                reactions.back(), reactions.size());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::useWidgetMessageBoxes();
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    QTemporaryDir shared;
    global().LocalUser = QStringLiteral("anna");
    // Bob counts as present, as in a game: no absence notice comes onto the board.
    global().ExtUsers.append({shared.path(), QStringLiteral("bob"), true});
    global().ExtUsers.CurExtUser = 1;

    Hoofdvenster window;
    window.show();
    window.startMessageBoard();  // as start-up does
    window.spel.beurt.Beurt = 1;
    window.spel.beurt.beurtStart();

    // The turn in state 0, waiting for "Gooien" or "Einde Beurt".
    window.guards.SpelActief = true;
    measureWithAndWithoutBoard("turn waiting for a click", seconds, [&] { window.localTurn.Eigen_Beurt(); },
                               [&] { window.guards.SpelActief = false; });
    platform::Wait(1000);

    for (const bool watched : {true, false}) {
        // A local folder as it is, or taken for a network folder.
        std::optional<platform::ScopedFolderKind> polled;
        if (!watched)
            polled.emplace(platform::FolderKind::Polled);
        const QString folder = watched ? QStringLiteral(", folder watched") : QStringLiteral(", folder polled");
        if (watched != platform::FolderWatch(shared.path()).watching())
            std::printf("the shared folder %s cannot be watched here: both figures are polled\n", qPrintable(shared.path()));

        // The dice file lying in the folder until the opponent deletes it.
        const QString pending = QDir(shared.path()).filePath(QStringLiteral("anna.wrp"));
        writeWhole(pending, "[GENERAL]\r\nD1=1\r\nD2=2\r\n");
        window.guards.PendingFile = pending;
        window.guards.SpelActief = true;
        global().BoardMessage.clear();
        platform::Wait(500);
        QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, &window, [&] { QFile::remove(pending); });
        Meter meter;
        meter.start();
        message_file::Wacht_Op_Tegenspeler(window.guards);
        meter.report(qPrintable(QStringLiteral("waiting for the opponent to delete the dice file, board hidden") + folder));
        window.guards.SpelActief = false;

        // The opponent's turn before his first file: a look into the folder every pass.
        window.guards.SpelActief = true;
        measureWithAndWithoutBoard(qPrintable(QStringLiteral("following the opponent's turn") + folder), seconds,
                                   [&] { window.opponentTurn.Beurt_Tegenspeler(); },
                                   [&] { window.guards.SpelActief = false; });

        // His dice files, with the board hidden and with it scrolling.
        for (const bool scrolling : {false, true}) {
            global().BoardMessage.clear();
            platform::Wait(200);
            if (scrolling)
                global().BoardMessage = Format_Board_Message(QStringLiteral("een tekst op het bord, zoals het spel er toont"));
            std::vector<double> reactions;
            window.guards.SpelActief = true;
            {
                const std::jthread opponent([&] { opponentWritesDice(shared.path(), 4 * seconds, reactions); });
                window.opponentTurn.Beurt_Tegenspeler();
            }
            reportReactions(qPrintable(QStringLiteral("reaction to his dice file, board ")
                                       + (scrolling ? QStringLiteral("scrolling") : QStringLiteral("hidden")) + folder),
                            reactions);
        }
    }
    return 0;
}
