#pragma once

#include <QString>
#include <QtGlobal>

// The system's change notices of a shared folder, for the waits for files in it.
namespace platform {

// A watch on one folder for the life of the object. Where the folder can be watched
// (folder_kind.h), each change the system reports in it (a file made, renamed over another or
// deleted) comes as a window event that wakes the waits, and is counted. Every watch of one
// folder shares one system watch, made by the first and ended by the last, so that nothing
// watches a folder while no wait needs it.
class [[nodiscard]] FolderWatch {
public:
    explicit FolderWatch(const QString& folder);
    ~FolderWatch();

    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // True while the system reports the folder's changes. False for a folder that is polled, an
    // empty name, a folder that is missing or has gone, or when the system refused the watch.
    bool watching() const;

    // The notices counted since the first of the folder's watches began.
    quint64 changes() const;

    struct Shared;

private:
    Shared* shared_ = nullptr;
};

// The notices counted for `folder` while a FolderWatch holds it; 0 while none does.
quint64 folderChanges(const QString& folder);

} // namespace platform
