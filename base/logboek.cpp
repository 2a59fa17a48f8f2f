/*
 * Keeps the log in one static QFile that all functions here share. The three free functions only
 * shape a line and pass it to write, which drops it while no log is open, so callers need no
 * check.
 */
#include "base/logboek.h"

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QTime>

namespace logboek {
namespace {

QFile& file()
{
    static QFile log;
    return log;
}

} // namespace

QString timeText()
{
    return QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
}

bool open(const QString& path)
{
    // QFile must not get a new name while it is open, so a log still open is closed first.
    close();
    QFile::remove(path);
    file().setFileName(path);
    if (!file().open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    LogboekRaw(QStringLiteral("Program Start at ") + timeText() + QStringLiteral(" on ")
               + QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    return true;
}

void close()
{
    if (file().isOpen())
        file().close();
}

bool isOpen()
{
    return file().isOpen();
}

void write(const QString& line)
{
    if (!file().isOpen())
        return;
    file().write((line + QStringLiteral("\r\n")).toUtf8());
    file().flush();
}

} // namespace logboek

void LogboekRaw(const QString& line)
{
    logboek::write(line);
}

void Logboek(const QString& text)
{
    logboek::write(text + logboek::timeText());
}

void LogboekSeparator(int dashes)
{
    logboek::write(QString(dashes, QLatin1Char('-')));
}
