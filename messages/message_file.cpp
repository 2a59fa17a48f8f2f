#include "messages/message_file.h"

#include "base/global.h"
#include "base/logboek.h"
#include "platform/ini_file.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/wait.h"

#include <QDir>
#include <QFile>
#include <QThread>

namespace message_file {
namespace {

constexpr double PollMs = 50;

// A file deleted "until gone" gets this many tries, a short pause apart. The pause blocks
// rather than processing events: the deleting poll must not run again inside itself.
constexpr int DeleteTries = 10;
constexpr unsigned long DeletePauseMs = 10;

// The shared folder and the name of the current opponent; empty while none is selected.
QString currentFolder()
{
    const Global& g = global();
    return g.CurExtUser >= 1 && g.CurExtUser < g.Folder.size() ? g.Folder.at(g.CurExtUser) : QString();
}

QString currentOpponent()
{
    const Global& g = global();
    return g.CurExtUser >= 1 && g.CurExtUser < g.ExternalUser.size() ? g.ExternalUser.at(g.CurExtUser) : QString();
}

// Tests `done` at the game's poll tick until it holds, processing window events meanwhile;
// returns at once, without processing events, when it holds already.
void pollFolder(const std::function<bool()>& done)
{
    if (!done())
        platform::pollUntil(done, platform::scaledInterval(PollMs));
}

QString extension(Kind kind, const QString& suffix)
{
    return QString::fromLatin1(message_kinds::info(kind).extension) + suffix;
}

} // namespace

QString messagePath(const QString& folder, const QString& writer, const QString& extension)
{
    if (folder.isEmpty() || writer.isEmpty() || writer.contains(QLatin1Char('/'))
        || writer.contains(QChar(0)))
        return {};
    return QDir(folder).filePath(writer + extension);
}

QString ownFile(Kind kind, const QString& suffix)
{
    return messagePath(currentFolder(), global().LocalUser, extension(kind, suffix));
}

QString opponentFile(Kind kind, const QString& suffix)
{
    return messagePath(currentFolder(), currentOpponent(), extension(kind, suffix));
}

void Wacht_Op_Tegenspeler(Guards& guards)
{
    const GuardHold waiting(guards, &Guards::Wachten, GuardHold::LowerOnExit);
    pollFolder([&guards] { return !platform::File_Exists(guards.PendingFile); });
}

MessageWriter::MessageWriter(Kind kind)
    : MessageWriter(kind, ownFile(kind))
{
}

MessageWriter::MessageWriter(Kind kind, QString path)
    : kind_(message_kinds::info(kind))
    , path_(std::move(path))
{
}

bool MessageWriter::write(const char* key, const QString& value)
{
    return platform::writeProfileString(QString::fromLatin1(kind_.section), QString::fromLatin1(key),
                                        value, path_);
}

bool MessageWriter::write(const char* key, int value)
{
    return write(key, QString::number(value));
}

void MessageWriter::finish(Guards& guards) const
{
    if (kind_.pending)
        guards.PendingFile = path_;
}

MessageReader::MessageReader(Kind kind)
    : MessageReader(kind, opponentFile(kind))
{
}

MessageReader::MessageReader(Kind kind, QString path)
    : kind_(message_kinds::info(kind))
    , path_(std::move(path))
{
}

bool MessageReader::exists() const
{
    return platform::File_Exists(path_);
}

bool MessageReader::keyComplete(const message_kinds::CompletionKey& key) const
{
    const QString defaultValue = QString::fromLatin1(kind_.defaultValue);
    const QString value = text(key.key, defaultValue);
    switch (key.test) {
    case message_kinds::CompletionKey::TextDiffers:
        return value != defaultValue;
    case message_kinds::CompletionKey::NumberDiffers: {
        const std::optional<qint16> number = platform::parseProfileNumber(value);
        return number && number != platform::parseProfileNumber(defaultValue);
    }
    case message_kinds::CompletionKey::NumberEquals:
        return platform::parseProfileNumber(value) == key.target;
    }
    return false;
}

bool MessageReader::isComplete() const
{
    for (const message_kinds::CompletionKey& key : kind_.completionKeys())
        if (!keyComplete(key))
            return false;
    return true;
}

bool MessageReader::awaitCompletion(const std::function<bool()>& stillWanted) const
{
    for (const message_kinds::CompletionKey& key : kind_.completionKeys()) {
        bool gaveUp = false;
        pollFolder([&] {
            if (keyComplete(key))
                return true;
            gaveUp = stillWanted && !stillWanted();
            return gaveUp;
        });
        if (gaveUp)
            return false;
    }
    return true;
}

QString MessageReader::text(const char* key, const QString& defaultValue) const
{
    return platform::readProfileString(QString::fromLatin1(kind_.section), QString::fromLatin1(key),
                                       defaultValue, path_);
}

qint16 MessageReader::number(const char* key, qint16 defaultValue) const
{
    return platform::readProfileNumber(QString::fromLatin1(kind_.section), QString::fromLatin1(key),
                                       defaultValue, path_);
}

void MessageReader::remove() const
{
    if (path_.isEmpty())
        return;
    QFile::remove(path_);
    if (!kind_.deleteUntilGone)
        return;
    for (int tries = 1; tries < DeleteTries && platform::File_Exists(path_); ++tries) {
        QThread::msleep(DeletePauseMs);
        QFile::remove(path_);
    }
    if (platform::File_Exists(path_))
        Logboek(QStringLiteral("could not delete ") + path_ + QStringLiteral(" at "));
}

} // namespace message_file
