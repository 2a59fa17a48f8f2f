#include "platform/folder_watch.h"

#include "platform/folder_kind.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileSystemWatcher>
#include <QHash>
#include <QPointer>

namespace platform {

struct FolderWatch::Shared {
    QString key;
    int users = 0;
    quint64 changes = 0;
    // The system watch took the folder.
    bool added = false;
};

namespace {

// The folders watched now, by their clean absolute path.
QHash<QString, FolderWatch::Shared*>& watched()
{
    static QHash<QString, FolderWatch::Shared*> folders;
    return folders;
}

// The program's one system watch, made at its first use and kept until the program ends:
// closing one blocks the thread for a moment while the system lets go of it, which a wait
// that ends must not pay. While it holds no folder it costs nothing.
QFileSystemWatcher* systemWatch()
{
    static QPointer<QFileSystemWatcher> watcher;
    if (!watcher && QCoreApplication::instance()) {
        watcher = new QFileSystemWatcher(QCoreApplication::instance());
        QObject::connect(watcher, &QFileSystemWatcher::directoryChanged, watcher, [](const QString& path) {
            if (FolderWatch::Shared* shared = watched().value(path))
                ++shared->changes;
        });
    }
    return watcher;
}

QString keyOf(const QString& folder)
{
    return folder.isEmpty() ? QString() : QDir::cleanPath(QDir(folder).absolutePath());
}

} // namespace

FolderWatch::FolderWatch(const QString& folder)
{
    const QString key = keyOf(folder);
    if (key.isEmpty())
        return;
    Shared*& shared = watched()[key];
    if (!shared) {
        shared = new Shared;
        shared->key = key;
        if (folderKind(key) == FolderKind::Watched) {
            QFileSystemWatcher* watcher = systemWatch();
            shared->added = watcher && watcher->addPath(key);
        }
    }
    ++shared->users;
    shared_ = shared;
}

FolderWatch::~FolderWatch()
{
    if (!shared_ || --shared_->users > 0)
        return;
    if (QFileSystemWatcher* watcher = systemWatch(); shared_->added && watcher)
        watcher->removePath(shared_->key);
    watched().remove(shared_->key);
    delete shared_;
}

bool FolderWatch::watching() const
{
    // A folder deleted or moved away drops out of the system watch.
    const QFileSystemWatcher* watcher = shared_ && shared_->added ? systemWatch() : nullptr;
    return watcher && watcher->directories().contains(shared_->key);
}

quint64 FolderWatch::changes() const
{
    return shared_ ? shared_->changes : 0;
}

quint64 folderChanges(const QString& folder)
{
    const FolderWatch::Shared* shared = watched().value(keyOf(folder));
    return shared ? shared->changes : 0;
}

} // namespace platform
