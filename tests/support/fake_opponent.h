#pragma once

#include "messages/message_kinds.h"

#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <utility>

// The other copy of the game, played by a test. It shares one folder with the copy under test
// and speaks the message-file convention through the same INI layer a real copy uses: it writes
// its own files under the opponent's name, key by key with the completion key last; it waits for
// the local copy's files by kind, reads them when they are complete, records them in the order
// it read them and deletes them, at once or after a delay that runs on the event loop, so that
// the game's waits (Wacht_Op_Tegenspeler) see the deletion while they process events.
class FakeOpponent {
public:
    using Keys = QList<std::pair<QString, QString>>;

    // One message of the local copy, as it was read.
    struct Message {
        message_kinds::Kind kind;
        QString fileName; // without the folder: "anna.wrp"
        Keys keys;        // every key of the kind's section, in the file's order

        // The value of `key` (any case), or "<missing>".
        QString value(const QString& key) const;
    };

    // `folder` is the shared folder, `opponentName` the name this fake writes under, and
    // `localName` the name of the copy under test.
    FakeOpponent(QString folder, QString opponentName, QString localName);

    // The file of `kind` each side writes; `suffix` follows the extension (a toss's digits).
    QString ownFile(message_kinds::Kind kind, const QString& suffix = {}) const;
    QString localFile(message_kinds::Kind kind, const QString& suffix = {}) const;

    // Writes one message of the opponent, one profile write per key in the order given: give
    // the kind's completion key last. False when a key could not be written.
    bool send(message_kinds::Kind kind, const Keys& keys, const QString& suffix = {}) const;

    // Waits, processing events, until the local copy's file of `kind` exists and its completion
    // keys hold valid values, then reads and records it. Nothing after `timeoutMs` (real time).
    std::optional<Message> receive(message_kinds::Kind kind, int timeoutMs = 5000, const QString& suffix = {});

    // Deletes the local copy's file of `kind`: now, or after `delayMs` from the event loop (a
    // deletion still to come when this opponent ends is dropped).
    void consume(message_kinds::Kind kind, int delayMs = 0, const QString& suffix = {}) const;

    // Receives the local copy's file of `kind` and then deletes it (after `delayMs`), as the
    // other copy's reader does.
    std::optional<Message> take(message_kinds::Kind kind, int delayMs = 0, int timeoutMs = 5000);

    // Answers the local copy's question: receives its .ask, deletes it, and when `answer` is
    // given writes the answer file with ANSWER. A question that gets no answer is only deleted.
    std::optional<Message> answerQuestion(std::optional<qint16> answer, int timeoutMs = 5000);

    // Every message received so far, in the order it was read.
    const QList<Message>& received() const { return received_; }

    // True once the opponent's file of `kind` is gone: the local copy has read it.
    bool consumedByLocal(message_kinds::Kind kind, const QString& suffix = {}) const;

private:
    QString folder_;
    QString opponentName_;
    QString localName_;
    QList<Message> received_;
    std::unique_ptr<QObject> deletions_ = std::make_unique<QObject>();
};
