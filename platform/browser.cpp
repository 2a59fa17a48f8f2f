/*
 * Answers whether a browser is configured and hands local pages to the desktop. A search first
 * uses an installed replacement, then the BROWSER variable, and only then runs the query tools,
 * one process at a time, where each failure starts the next query from its own callback. The
 * replacements live in function-local statics that the setters overwrite, so a change takes effect
 * at the next call.
 */
#include "platform/browser.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>
#include <vector>

namespace platform {
namespace {

BrowserFinder& finder()
{
    static BrowserFinder current;
    return current;
}

UrlOpener& opener()
{
    static UrlOpener current;
    return current;
}

constexpr int QueryTimeoutMs = 3000;

struct DesktopQuery {
    QString program;
    QStringList arguments;
};

const std::vector<DesktopQuery>& browserQueries()
{
    static const std::vector<DesktopQuery> queries{
        {QStringLiteral("xdg-settings"), {QStringLiteral("get"), QStringLiteral("default-web-browser")}},
        {QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/html")}},
    };
    return queries;
}

// Asks query `next` and those after it in turn until one prints a first line that is not
// empty: a tool that is missing, fails, says nothing or takes longer than the time-out counts as
// no answer. The process runs beside the window's events and tells its end by a signal.
void askFrom(QObject* context, std::size_t next, std::function<void(bool)> done)
{
    const std::vector<DesktopQuery>& queries = browserQueries();
    QString path;
    // An uninstalled tool gives an empty path and is skipped without starting a process: with only
    // xdg-mime present, next goes from 0 to 1.
    while (next < queries.size() && (path = QStandardPaths::findExecutable(queries[next].program)).isEmpty())
        ++next;
    if (next == queries.size()) {
        done(false);
        return;
    }
    // As a child of the context, the process is destroyed with it, and its connections go too,
    // which is why done is then never called.
    auto* process = new QProcess(context);
    auto* limit = new QTimer(process);
    limit->setSingleShot(true);
    process->setProgram(path);
    process->setArguments(queries[next].arguments);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // Either the end or a failed start closes the query, once.
    const auto close = [context, process, limit, next, done](bool named) {
        // The mark sits on the process because each connection holds its own copy of this lambda,
        // so a captured flag would not be shared between them.
        if (process->property("closed").toBool())
            return;
        process->setProperty("closed", true);
        limit->stop();
        // Deletion is deferred because this runs inside a signal of the process itself; the timer
        // is its child and goes with it.
        process->deleteLater();
        if (named)
            done(true);
        else
            askFrom(context, next + 1, done);
    };
    QObject::connect(process, &QProcess::finished, process, [process, close](int code, QProcess::ExitStatus status) {
        const QString firstLine =
            QString::fromLocal8Bit(process->readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0).trimmed();
        close(status == QProcess::NormalExit && code == 0 && !firstLine.isEmpty());
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [close](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            close(false);
    });
    // Killing does not close the query here: finished follows with a crash status, and that
    // handler moves on to the next tool.
    QObject::connect(limit, &QTimer::timeout, process, [process] { process->kill(); });
    limit->start(QueryTimeoutMs);
    process->start();
}

} // namespace

void findBrowser(QObject* context, std::function<void(bool found)> done)
{
    if (finder()) {
        done(finder()());
        return;
    }
    if (!qEnvironmentVariableIsEmpty("BROWSER")) {
        done(true);
        return;
    }
    askFrom(context ? context : QCoreApplication::instance(), 0, std::move(done));
}

bool openInBrowser(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    // The path is made absolute because a relative one would give a URL that does not say where
    // the file is.
    const QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    return opener() ? opener()(url) : QDesktopServices::openUrl(url);
}

void setBrowserFinder(BrowserFinder newFinder)
{
    finder() = std::move(newFinder);
}

void setUrlOpener(UrlOpener newOpener)
{
    opener() = std::move(newOpener);
}

} // namespace platform
