// Benchmark, not a test: the processor time a copy uses while its turn waits for a click and
// while it waits for the opponent to delete its file, as a share of one core.
// Run: build/tests/turn/turn_wait_benchmark [seconds]   (offscreen, time scale 1)
#include "app/hoofdvenster.h"
#include "base/global.h"
#include "messages/message_file.h"
#include "tests/support/process_cpu.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {

void report(const char* what, double cpuMs, qint64 wallMs)
{
    std::printf("%s: %.1f ms of processor time in %lld ms = %.2f%% of one core\n", what, cpuMs,
                static_cast<long long>(wallMs), 100.0 * cpuMs / double(wallMs));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    QTemporaryDir shared;
    global().LocalUser = QStringLiteral("anna");
    global().Folder = QStringList{QString(), shared.path()};
    global().ExternalUser = QStringList{QString(), QStringLiteral("bob")};
    global().CurExtUser = 1;

    Hoofdvenster window;
    window.show();
    if (!qEnvironmentVariableIsSet("NO_SCROLL"))
        window.ui.Scroll_Timer->start();  // the message board scrolls meanwhile, as in the game
    window.spel.beurt.Beurt = 1;
    window.spel.beurt.beurtStart();
    window.guards.SpelActief = true;

    // The turn in state 0, waiting for "Gooien" or "Einde Beurt"; measured from one second in,
    // once the panel is set up and drawn.
    QElapsedTimer wall;
    double before = 0;
    QTimer::singleShot(1000, [&] {
        wall.start();
        before = processCpuMs();
    });
    QTimer::singleShot((seconds + 1) * 1000, [&] {
        report("turn waiting for a click", processCpuMs() - before, wall.elapsed());
        window.guards.SpelActief = false;
    });
    window.localTurn.Eigen_Beurt();

    // The dice file lying in the folder until the opponent deletes it.
    const QString pending = QDir(shared.path()).filePath(QStringLiteral("anna.wrp"));
    QFile f(pending);
    f.open(QIODevice::WriteOnly);
    f.write("[GENERAL]\r\nD1=1\r\nD2=2\r\n");
    f.close();
    window.guards.PendingFile = pending;
    QTimer::singleShot(seconds * 1000, [&] { QFile::remove(pending); });
    wall.restart();
    before = processCpuMs();
    message_file::Wacht_Op_Tegenspeler(window.guards);
    report("waiting for the opponent to delete the dice file", processCpuMs() - before, wall.elapsed());
    return 0;
}
