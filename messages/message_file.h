#pragma once

#include "base/guards.h"
#include "messages/message_kinds.h"

#include <QList>
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>

// The convention every exchange with the opponent follows. The writer writes its message
// key by key into the shared folder, the completion key last; the reader finds the file, polls
// the completion key until it has been written, reads the other keys and deletes the file.
// A writer that must not run ahead of the opponent first waits until the opponent has deleted
// its previous file (Wacht_Op_Tegenspeler). A message that cannot be written (a read-only,
// missing or full folder) is logged and written again at every poll until it is in the folder
// or the game stops: the game goes on only once the other copy can read it.
//
// Each exchange keeps its own path in its own MessageWriter or MessageReader, and every value
// read comes back as its own string, so a handler that starts an exchange while another one
// waits (the stop button during the opponent's turn) cannot change what the waiting one polls.
// Only PendingFile is one field for the whole program: it lives in the main window's Guards.
//
// A writer:
//     if (!Wacht_Op_Tegenspeler(guards))
//         return;                          // the game stopped meanwhile
//     MessageWriter worp(Kind::WorpBestand);
//     worp.write("D1", D1);
//     worp.write("D2", D2);
//     worp.finish(guards);                 // in the folder; guards.PendingFile = the .wrp file
// A reader:
//     MessageReader worp(Kind::WorpBestand);
//     if (worp.exists()) {
//         worp.awaitCompletion();
//         ExtD1 = worp.number("D1"); ExtD2 = worp.number("D2");
//         worp.remove();
//     }
namespace message_file {

using message_kinds::Kind;

// The file `writer` + `extension` in `folder`. Empty (so that every write fails unnoticed and
// the file never exists) when the folder or the name is empty or the name holds a path
// separator, which would lead out of the shared folder.
QString messagePath(const QString& folder, const QString& writer, const QString& extension);

// This side's file of `kind` for the current opponent: LocalUser + extension in his shared
// folder (PlayerList::current()). `suffix` follows the extension: the two digits of a toss file.
// Empty while no opponent is selected.
QString ownFile(Kind kind, const QString& suffix = {});

// The current opponent's file of `kind`: his name + extension in his shared folder. Empty while
// no opponent is selected.
QString opponentFile(Kind kind, const QString& suffix = {});

// Whose message files.
enum class Writer { Own, Opponent };

// One side's files of a game in the current shared folder: start, toss, deck and every turn
// message, except the kinds in `keep`. The presence and invitation files stay, and so does
// every other file (a sync engine's conflict copy among them). Errors are ignored.
void deleteGameFiles(Writer writer, std::initializer_list<Kind> keep = {});

// Tests `done`, a condition on the file `path` that lies in the folder unfinished, until it
// holds, processing window events meanwhile: at every change the system reports in the file's
// folder and at the game's poll tick (50 game milliseconds), as a file written in place (a sync
// engine may write one so) comes without a notice. Returns at once, without processing
// events, when it holds already.
void pollFile(const QString& path, const std::function<bool()>& done);

// Waits until the opponent has deleted `guards.PendingFile`, as every wait for the other copy
// does (waitForOpponent: the stop usable, his stop file watched). `guards.Wachten`, which holds
// the clicks on vehicles, mines and the board back, is True while waiting and always False
// afterwards, whatever it was before. Window events are processed meanwhile, without burning
// the processor. Returns true at once when PendingFile is empty or gone; false when the game
// stopped (then the caller writes nothing more).
bool Wacht_Op_Tegenspeler(Guards& guards);

// One message: its keys in the order of the calls, the kind's completion key last; finish puts
// them into the folder, one profile write per key. Make it after Wacht_Op_Tegenspeler, so that
// the path is that of the opponent selected when the message is written.
class MessageWriter {
public:
    // This side's file of `kind` for the current opponent (ownFile).
    explicit MessageWriter(Kind kind);
    MessageWriter(Kind kind, QString path);

    const QString& path() const { return path_; }

    // Adds one key to the message.
    void write(const char* key, const QString& value);
    void write(const char* key, int value);

    // Writes the message into the folder while the game runs; a writer that gives `stillWanted`
    // (the stop file of a game that is ending) writes it in any case. A write that fails is
    // logged ("could not write <path> at ") and tried again, every key from the first, at every
    // poll of a wait for the other copy until it succeeds, the game stops or `stillWanted`
    // gives up. For the kinds the writer awaits, the file written becomes
    // `guards.PendingFile`. True when every key went in (the opponent may have taken the file
    // already).
    bool finish(Guards& guards, const std::function<bool()>& stillWanted = {}) const;

private:
    bool writeKeys() const;

    const message_kinds::KindInfo& kind_;
    QString path_;
    QList<std::pair<QString, QString>> keys_;
};

// Reads one message of the opponent.
class MessageReader {
public:
    // The current opponent's file of `kind` (opponentFile).
    explicit MessageReader(Kind kind);
    MessageReader(Kind kind, QString path);

    const QString& path() const { return path_; }

    bool exists() const;

    // True when every completion key of the kind holds a valid value.
    bool isComplete() const;

    // Polls the completion keys in the kind's order (pollFile), each until it holds a valid
    // value; window events are processed meanwhile. The game sets no time-out; a caller may
    // give `stillWanted`, tested before every pause, to give up (then the result is false).
    bool awaitCompletion(const std::function<bool()>& stillWanted = {}) const;

    // One key, read once from the file as it is now.
    QString text(const char* key, const QString& defaultValue = QStringLiteral("-1")) const;
    qint16 number(const char* key, qint16 defaultValue = -1) const;

    // Deletes the file, errors ignored. For the kinds deleted until gone the deletion is
    // repeated a few times; a file that still stays is logged and left.
    void remove() const;

private:
    bool keyComplete(const message_kinds::CompletionKey& key) const;

    const message_kinds::KindInfo& kind_;
    QString path_;
};

} // namespace message_file
