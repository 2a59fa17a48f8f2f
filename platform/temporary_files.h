#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

// The temporary files of an atomic write (a new file renamed over the old one) carry the name of
// the copy that wrote them, so that a copy killed in the middle of a write can find its own
// leftovers at its next start, in its data folder and in every shared folder, and never touches
// another copy's: ".tarvelon-<owner>-<pid>-<n>.tmp". The owner is the player's identity, set at
// start-up once it is known; before that the name carries no owner and no start removes it.
namespace platform {

// The owner every later temporary name carries: `owner` itself when it is 1 to 32 letters or
// digits, otherwise 16 hexadecimal digits derived from it, so that the name stays one plain file
// name in the folder whatever the identity holds. An empty owner takes the tag away.
void setTemporaryFileOwner(const QString& owner);
// The owner as it was given (not the tag made of it).
QString temporaryFileOwner();

// A new temporary file name in `folder`, unique in this process: its owner's tag, this process's
// id and a serial number.
QString temporaryFileName(const QDir& folder);

// Removes this copy's leftover temporary files in `folder`: regular files whose whole name is
// one of this owner's temporary names; no other file, no link, nothing in a subfolder. Nothing
// while no owner is set. One copy per user runs at a time, so at start-up every file of the own
// owner is a leftover. Returns the paths removed.
QStringList removeOwnTemporaryFiles(const QString& folder);

// A test's own owner for the life of the object; afterwards the owner it replaced holds again.
class [[nodiscard]] ScopedTemporaryFileOwner {
public:
    explicit ScopedTemporaryFileOwner(const QString& owner = QString());
    ~ScopedTemporaryFileOwner();

    ScopedTemporaryFileOwner(const ScopedTemporaryFileOwner&) = delete;
    ScopedTemporaryFileOwner& operator=(const ScopedTemporaryFileOwner&) = delete;

private:
    QString before_;
};

} // namespace platform
