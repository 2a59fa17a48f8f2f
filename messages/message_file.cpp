/*
 * Builds the paths of message files, writes and reads them as profile files, and polls and deletes
 * them. Paths come from the current folder and names of the player list, and an empty path means
 * there is no usable file. A writer gathers its keys in memory until finish puts them in the
 * folder; for a pending kind finish then sets guards.PendingFile, on which the next
 * Wacht_Op_Tegenspeler waits. A reader keeps no values: each text or number call goes back to the
 * file, so remove has to come last.
 */
#include "messages/message_file.h"

#include "base/global.h"
#include "base/logboek.h"
#include "messages/opponent_wait.h"
#include "platform/clock.h"
#include "platform/ini_file.h"
#include "platform/folders.h"
#include "platform/wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <algorithm>

namespace message_file {
namespace {

// In game milliseconds: at a time scale of 2, finish lets 100 real milliseconds pass between two
// tries.
constexpr double PollMs = 50;

// A file deleted "until gone" gets this many tries, a short pause apart. The pause blocks
// rather than processing events: the deleting poll must not run again inside itself.
constexpr int DeleteTries = 10;
constexpr unsigned long DeletePauseMs = 10;

// Always: what a wait tests may change without a notice of the folder.
bool always() { return true; }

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
    return messagePath(global().ExtUsers.currentFolder(), global().LocalUser, extension(kind, suffix));
}

QString opponentFile(Kind kind, const QString& suffix)
{
    const PlayerList& players = global().ExtUsers;
    return messagePath(players.currentFolder(), players.currentName(), extension(kind, suffix));
}

void deleteGameFiles(Writer writer, std::initializer_list<Kind> keep)
{
    const PlayerList& players = global().ExtUsers;
    const QString name = writer == Writer::Own ? global().LocalUser : players.currentName();
    const QString folder = players.currentFolder();
    for (const message_kinds::KindInfo& kind : message_kinds::kinds()) {
        // The toss kind's extension in the table is a bare .d without its digits, so its files are
        // left to the folder scan below.
        if (!message_kinds::belongsToGame(kind.kind) || kind.kind == Kind::OpgooiBestand
            || std::find(keep.begin(), keep.end(), kind.kind) != keep.end())
            continue;
        const QString path = messagePath(folder, name, QString::fromLatin1(kind.extension));
        if (QFileInfo(path).isFile())
            QFile::remove(path);
    }
    // The toss files: the name, ".d" and two digits.
    if (messagePath(folder, name, QStringLiteral(".d")).isEmpty()
        || std::find(keep.begin(), keep.end(), Kind::OpgooiBestand) != keep.end())
        return;
    // QDir takes an empty path for the working directory, so without the check above this would
    // scan and delete there.
    const QDir dir(folder);
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString fileName = file.fileName();
        // For the name blue, blue.d07 fits with 4 + 4 = 8 characters, while blue2.d07 has 9 and
        // belongs to another name. The length test must stay ahead of the at calls, which need
        // those positions to exist.
        if (!file.isSymLink() && fileName.size() == name.size() + 4 && fileName.startsWith(name)
            && fileName.at(name.size()) == QLatin1Char('.') && fileName.at(name.size() + 1).toLower() == QLatin1Char('d')
            && message_kinds::isMessageFile(fileName))
            QFile::remove(file.filePath());
    }
}

void pollFile(const QString& path, const std::function<bool()>& done)
{
    if (!done())
        platform::waitForFolder(path.isEmpty() ? QString() : QFileInfo(path).path(), done, always,
                                platform::scaledInterval(PollMs));
}

bool Wacht_Op_Tegenspeler(Guards& guards)
{
    const GuardHold waiting(guards, &Guards::Wachten, GuardHold::LowerOnExit);
    // PendingFile is read anew at each test and is not cleared afterwards; a path whose file is
    // gone just lets the next call through.
    return waitForOpponent(guards, [&] { return !platform::File_Exists(guards.PendingFile); });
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

// Only stored: the order of the calls becomes the order of the writes in writeKeys.
void MessageWriter::write(const char* key, const QString& value)
{
    keys_.append({QString::fromLatin1(key), value});
}

void MessageWriter::write(const char* key, int value)
{
    write(key, QString::number(value));
}

// Whether every key went in is told by the writes themselves. The file's presence afterwards
// tells nothing: the opponent takes a complete message at once, often before this returns.
bool MessageWriter::writeKeys() const
{
    // Stopping at the first failure keeps a completion key added last out of the file, so the
    // reader goes on waiting; the next attempt starts again with the first key.
    for (const auto& [key, value] : keys_) {
        if (!platform::writeProfileString(QString::fromLatin1(kind_.section), key, value, path_))
            return false;
    }
    return true;
}

bool MessageWriter::finish(Guards& guards, const std::function<bool()>& stillWanted) const
{
    const auto wanted = [&] { return stillWanted ? stillWanted() : guards.SpelActief; };
    // A given stillWanted is not asked before the first attempt, only in the retry wait.
    if (!stillWanted && !guards.SpelActief)
        return false;
    if (path_.isEmpty()) {
        Logboek(QStringLiteral("no file to write a message of kind %1 in at ").arg(QString::fromLatin1(kind_.name)));
        return false;
    }
    if (!writeKeys()) {
        Logboek(QStringLiteral("could not write ") + path_ + QStringLiteral(" at "));
        // The clicks on the board wait with the turn until the file is in the folder. The
        // message is written again once a poll, not at every event of the window.
        const GuardHold waiting(guards, &Guards::Wachten);
        // At a time scale of 1 this is 50 * 1e6 = 50,000,000 ns.
        const qint64 pollNs = static_cast<qint64>(PollMs * platform::timeScale() * 1e6);
        qint64 nextTry = platform::monotonicNs() + pollNs;
        bool written = false;
        waitForOpponent(
            guards,
            [&] {
                // True here only ends the wait; written stays false and tells finish that the
                // message did not go in.
                if (!wanted())
                    return true;
                if (platform::monotonicNs() < nextTry)
                    return false;
                nextTry = platform::monotonicNs() + pollNs;
                return written = writeKeys();
            },
            always);
        if (!written)
            return false;
    }
    // Set only after a full write, so that a failed message does not become the file to wait for.
    if (kind_.pending)
        guards.PendingFile = path_;
    return true;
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
    // A missing key reads as the default and so fails the tests below: D1 as -1 is incomplete, D1
    // as 4 is complete.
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
    // A kind without completion keys passes even when its file is absent, so call exists first.
    for (const message_kinds::CompletionKey& key : kind_.completionKeys())
        if (!keyComplete(key))
            return false;
    return true;
}

bool MessageReader::awaitCompletion(const std::function<bool()>& stillWanted) const
{
    for (const message_kinds::CompletionKey& key : kind_.completionKeys()) {
        bool gaveUp = false;
        pollFile(path_, [&] {
            // Completeness is tested before giving up, so a key written at the last moment still
            // counts. Giving up also returns true to leave pollFile, and gaveUp tells the two
            // endings apart.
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
    // Counting starts at 1 because the deletion above was the first try.
    for (int tries = 1; tries < DeleteTries && platform::File_Exists(path_); ++tries) {
        QThread::msleep(DeletePauseMs);
        QFile::remove(path_);
    }
    if (platform::File_Exists(path_))
        Logboek(QStringLiteral("could not delete ") + path_ + QStringLiteral(" at "));
}

} // namespace message_file
