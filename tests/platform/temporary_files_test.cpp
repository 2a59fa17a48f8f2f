#include "platform/ini_file.h"
#include "platform/temporary_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

using platform::ScopedTemporaryFileOwner;

namespace {

constexpr const char* Anna = "001A2B3C4D5E";

// The names of the files created in `folder` while `act` runs, as the system reports them
// (also those that were gone again before `act` ended); a file renamed into place is no new one.
QStringList createdDuring(const QString& folder, const std::function<void()>& act)
{
    QStringList names;
    const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0)
        return names;
    inotify_add_watch(fd, QFile::encodeName(folder).constData(), IN_CREATE);
    act();
    alignas(inotify_event) char buffer[8192];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
        for (char* at = buffer; at < buffer + n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            if (event->len > 0)
                names << QFile::decodeName(event->name);
            at += sizeof(inotify_event) + event->len;
        }
    }
    close(fd);
    return names;
}

void touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

} // namespace

// A write killed halfway leaves its temporary file behind: the name it takes is this copy's,
// so the next start finds it; a copy with another identity does not.
TEST(TemporaryFiles, AWritesTemporaryFileIsFoundAgainOnlyByItsOwner)
{
    const struct {
        const char* owner;
        bool ownerInName;
    } owners[] = {
        {Anna, true},
        {"../../etc/x", false},  // an identity that is no plain name names no path
        {"anna bob", false},
    };
    for (const auto& o : owners) {
        SCOPED_TRACE(o.owner);
        const ScopedTemporaryFileOwner owner(QString::fromUtf8(o.owner));
        QTemporaryDir folder;
        const QString file = QDir(folder.path()).filePath(QStringLiteral("anna.wrp"));
        const QStringList created = createdDuring(folder.path(), [&] {
            ASSERT_TRUE(platform::writeProfileString(QStringLiteral("GENERAL"), QStringLiteral("D1"), QStringLiteral("3"), file));
        });
        ASSERT_EQ(created.size(), 1) << created.join(u' ').toStdString();
        const QString temporary = created.first();
        EXPECT_TRUE(temporary.startsWith(QStringLiteral(".tarvelon-")) && temporary.endsWith(QStringLiteral(".tmp")));
        EXPECT_EQ(temporary.contains(QString::fromUtf8(o.owner)), o.ownerInName) << temporary.toStdString();
        EXPECT_FALSE(temporary.contains(u'/'));

        // The same write, killed before its rename.
        touch(QDir(folder.path()).filePath(temporary));
        {
            const ScopedTemporaryFileOwner other(QStringLiteral("FFFFFFFFFFFF"));
            EXPECT_TRUE(platform::removeOwnTemporaryFiles(folder.path()).isEmpty());
        }
        EXPECT_EQ(platform::removeOwnTemporaryFiles(folder.path()),
                  QStringList{QDir(folder.path()).filePath(temporary)});
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("anna.wrp")});
    }
}

// Only regular files whose whole name is one of the own temporary names go; nothing is removed
// in a subfolder, through a link, or while no owner is known.
TEST(TemporaryFiles, OnlyTheOwnLeftoversGo)
{
    const ScopedTemporaryFileOwner owner(QString::fromLatin1(Anna));
    QTemporaryDir folder;
    const QDir dir(folder.path());
    const QString own = QStringLiteral(".tarvelon-001A2B3C4D5E-4711-3.tmp");
    touch(dir.filePath(own));
    const QStringList kept = {
        QStringLiteral(".tarvelon-0F0F0F0F0F0F-4711-3.tmp"),   // another copy's
        QStringLiteral(".tarvelon-4711-3.tmp"),                // nobody's: written before an owner was known
        QStringLiteral(".tarvelon-001A2B3C4D5E-4711-3.tmp.bak"),
        QStringLiteral("x.tarvelon-001A2B3C4D5E-4711-3.tmp"),
        QStringLiteral(".tarvelon-001a2b3c4d5e-4711-3.tmp"),
        QStringLiteral(".tarvelon-001A2B3C4D5E-4711-x.tmp"),
        QStringLiteral("anna.wrp"),
    };
    for (const QString& name : kept)
        touch(dir.filePath(name));
    ASSERT_TRUE(dir.mkdir(QStringLiteral(".tarvelon-001A2B3C4D5E-1-1.tmp")));
    ASSERT_TRUE(dir.mkdir(QStringLiteral("sub")));
    touch(dir.filePath(QStringLiteral("sub/") + own));
    QTemporaryDir elsewhere;
    const QString target = QDir(elsewhere.path()).filePath(QStringLiteral("notes.txt"));
    touch(target);
    ASSERT_TRUE(QFile::link(target, dir.filePath(QStringLiteral(".tarvelon-001A2B3C4D5E-2-2.tmp"))));

    {
        const ScopedTemporaryFileOwner nobody;
        EXPECT_TRUE(platform::removeOwnTemporaryFiles(folder.path()).isEmpty());
        EXPECT_TRUE(QFile::exists(dir.filePath(own)));
    }
    EXPECT_EQ(platform::removeOwnTemporaryFiles(folder.path()), QStringList{dir.filePath(own)});
    for (const QString& name : kept)
        EXPECT_TRUE(QFile::exists(dir.filePath(name))) << name.toStdString();
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral(".tarvelon-001A2B3C4D5E-1-1.tmp"))).isDir());
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("sub/") + own)));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral(".tarvelon-001A2B3C4D5E-2-2.tmp"))).isSymLink());
    EXPECT_TRUE(QFile::exists(target));
}
