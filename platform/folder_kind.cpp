#include "platform/folder_kind.h"

#include <QFile>
#include <algorithm>
#include <array>

#ifdef Q_OS_LINUX
#include <sys/vfs.h>
#endif

namespace platform {
namespace {

// The local file systems, by the magic number statfs gives (f_type). Every other one is polled:
// NFS, SMB and CIFS, 9P, Ceph, AFS, FUSE (which also carries sshfs and the cloud drives mounted
// through it), and whatever this list does not know.
constexpr std::array<unsigned long, 17> LocalFileSystems = {
    0xEF53,     // ext2, ext3, ext4
    0x58465342, // xfs
    0x9123683E, // btrfs
    0x01021994, // tmpfs
    0x858458F6, // ramfs
    0xF2F52010, // f2fs
    0x794C7630, // overlayfs
    0x2FC12FC1, // zfs
    0x52654973, // reiserfs
    0x3153464A, // jfs
    0xCA451A4E, // bcachefs
    0x3434,     // nilfs2
    0x4D44,     // vfat, msdos
    0x2011BAB0, // exfat
    0x7366746E, // ntfs3
    0x482B,     // hfsplus
    0xF15F,     // ecryptfs, over a local file system
};

std::optional<FolderKind>& testKind()
{
    static std::optional<FolderKind> kind;
    return kind;
}

} // namespace

FolderKind folderKind(const QString& folder)
{
    if (testKind())
        return *testKind();
#ifdef Q_OS_LINUX
    struct statfs info {};
    if (folder.isEmpty() || statfs(QFile::encodeName(folder).constData(), &info) != 0)
        return FolderKind::Polled;
    const auto type = static_cast<unsigned long>(info.f_type) & 0xFFFFFFFFUL;
    return std::find(LocalFileSystems.begin(), LocalFileSystems.end(), type) != LocalFileSystems.end()
               ? FolderKind::Watched
               : FolderKind::Polled;
#else
    Q_UNUSED(folder);
    return FolderKind::Polled;
#endif
}

ScopedFolderKind::ScopedFolderKind(FolderKind kind)
    : before_(testKind())
{
    testKind() = kind;
}

ScopedFolderKind::~ScopedFolderKind()
{
    testKind() = before_;
}

} // namespace platform
