/*
 * Plays the other side of a game that is exchanged as message files in one folder. It writes files
 * under the opponent's name and reads or deletes those under the local player's name. A message is
 * read by waiting for its complete file, then copying its keys; deleting that file is a separate
 * step, which tells the local copy it was taken.
 */
#include "tests/support/fake_opponent.h"

#include "messages/message_file.h"
#include "platform/folders.h"
#include "platform/ini_file.h"
#include "platform/wait.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTimer>

using message_kinds::Kind;

namespace {

QString extension(Kind kind, const QString& suffix)
{
    return QString::fromLatin1(message_kinds::info(kind).extension) + suffix;
}

// The names of the keys in `section` of `path`, in the file's order; the values are then read
// through the INI layer, as the game reads them.
QStringList keyNames(const QString& path, const QString& section)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList names;
    bool inSection = false;
    for (const QString& raw : QString::fromLatin1(file.readAll()).split(lineEnd)) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // In "[GENERAL]" the closing bracket is at 8, so the 7 characters from position 1 are
            // compared.
            inSection = line.mid(1, line.indexOf(QLatin1Char(']')) - 1).trimmed().compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (inSection && equals > 0 && !line.startsWith(QLatin1Char(';')))
            names.append(line.left(equals).trimmed());
    }
    return names;
}

} // namespace

QString FakeOpponent::Message::value(const QString& key) const
{
    // The first match wins; the marker returned at the end tells an absent key from one with an
    // empty value.
    for (const auto& [name, value] : keys)
        if (name.compare(key, Qt::CaseInsensitive) == 0)
            return value;
    return QStringLiteral("<missing>");
}

FakeOpponent::FakeOpponent(QString folder, QString opponentName, QString localName)
    : folder_(std::move(folder))
    , opponentName_(std::move(opponentName))
    , localName_(std::move(localName))
{
}

QString FakeOpponent::ownFile(Kind kind, const QString& suffix) const
{
    return message_file::messagePath(folder_, opponentName_, extension(kind, suffix));
}

QString FakeOpponent::localFile(Kind kind, const QString& suffix) const
{
    return message_file::messagePath(folder_, localName_, extension(kind, suffix));
}

bool FakeOpponent::send(Kind kind, const Keys& keys, const QString& suffix) const
{
    const QString path = ownFile(kind, suffix);
    const QString section = QString::fromLatin1(message_kinds::info(kind).section);
    // The write stands left of && so that a failed key does not keep the later ones from being
    // written. Each key is a write of its own, so a reader may meet the file with only the first
    // keys in it.
    bool written = true;
    for (const auto& [key, value] : keys)
        written = platform::writeProfileString(section, key, value, path) && written;
    return written;
}

std::optional<FakeOpponent::Message> FakeOpponent::receive(Kind kind, int timeoutMs, const QString& suffix)
{
    const message_file::MessageReader reader(kind, localFile(kind, suffix));
    QElapsedTimer clock;
    clock.start();
    const auto arrived = [&reader] { return reader.exists() && reader.isComplete(); };
    platform::pollUntil([&] { return arrived() || clock.elapsed() >= timeoutMs; });
    // Tested once more after the wait, so a message completed right at the time limit still
    // counts.
    if (!arrived())
        return std::nullopt;
    Message message{kind, QFileInfo(reader.path()).fileName(), {}};
    const QString section = QString::fromLatin1(message_kinds::info(kind).section);
    for (const QString& name : keyNames(reader.path(), section))
        message.keys.append({name, platform::readProfileString(section, name, QString(), reader.path())});
    // Receiving leaves the file in place: without a consume, a second receive reads and records
    // the same message again.
    received_.append(message);
    return message;
}

void FakeOpponent::consume(Kind kind, int delayMs, const QString& suffix) const
{
    const QString path = localFile(kind, suffix);
    // A delayed removal runs only while events are processed, and is dropped if its context object
    // is destroyed first.
    if (delayMs <= 0)
        QFile::remove(path);
    else
        QTimer::singleShot(delayMs, deletions_.get(), [path] { QFile::remove(path); });
}

std::optional<FakeOpponent::Message> FakeOpponent::take(Kind kind, int delayMs, int timeoutMs)
{
    std::optional<Message> message = receive(kind, timeoutMs);
    if (message)
        consume(kind, delayMs);
    return message;
}

std::optional<FakeOpponent::Message> FakeOpponent::answerQuestion(std::optional<qint16> answer, int timeoutMs)
{
    // The question's file is gone before the answer is written. Without an answer the question is
    // still consumed; after a timeout nothing is sent.
    std::optional<Message> question = take(Kind::VraagBestand, 0, timeoutMs);
    if (question && answer)
        send(Kind::AntwoordBestand, {{QStringLiteral("ANSWER"), QString::number(*answer)}});
    return question;
}

bool FakeOpponent::consumedByLocal(Kind kind, const QString& suffix) const
{
    // Also true before anything was sent, so it means something only after a successful send.
    return !platform::File_Exists(ownFile(kind, suffix));
}
