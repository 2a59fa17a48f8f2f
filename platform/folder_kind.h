#pragma once

#include <QString>
#include <optional>

// Whether the system tells this copy when a folder changes. A folder on a local file system
// does: every file made, renamed or deleted in it comes as a change notice, also when a sync
// engine on this machine writes it. A network or FUSE file system may not (a change made on
// another machine, or inside the FUSE daemon, comes without one), nor may a file system this
// program does not know: those folders are looked into at the game's poll tick.
namespace platform {

enum class FolderKind {
    Watched,    // its changes come as notices
    Polled,     // a network, FUSE or unknown file system, or a folder that cannot be examined
};

// The kind of the file system `folder` lies on (statfs), unless a ScopedFolderKind holds one.
FolderKind folderKind(const QString& folder);

// A test's kind for every folder, for the life of the object (so that a test can make a local
// folder count as one that cannot be watched); afterwards the kind it replaced holds again.
class [[nodiscard]] ScopedFolderKind {
public:
    explicit ScopedFolderKind(FolderKind kind);
    ~ScopedFolderKind();

    ScopedFolderKind(const ScopedFolderKind&) = delete;
    ScopedFolderKind& operator=(const ScopedFolderKind&) = delete;

private:
    std::optional<FolderKind> before_;
};

} // namespace platform
