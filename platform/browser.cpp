#include "platform/browser.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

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

// The first line a desktop query prints, or "" when the tool is missing or says nothing.
QString askDesktop(const QString& program, const QStringList& arguments)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return {};
    QProcess process;
    process.setProgram(path);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForFinished(QueryTimeoutMs)) {
        process.kill();
        process.waitForFinished(QueryTimeoutMs);
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0).trimmed();
}

bool desktopNamesBrowser()
{
    if (!qEnvironmentVariableIsEmpty("BROWSER"))
        return true;
    if (!askDesktop(QStringLiteral("xdg-settings"), {QStringLiteral("get"), QStringLiteral("default-web-browser")}).isEmpty())
        return true;
    return !askDesktop(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/html")}).isEmpty();
}

} // namespace

bool browserFound()
{
    return finder() ? finder()() : desktopNamesBrowser();
}

bool openInBrowser(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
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
