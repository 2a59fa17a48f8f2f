/*
 * Checks, on real files in temporary folders, which names count as message files and what deleting
 * them removes. The first test asks about bare names only; the other two create files with touch,
 * run the deletion and compare what is left on disk. The last test also moves the working folder
 * of the whole process, so it has to put that back.
 */
#include "messages/message_kinds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void touch(const QString& path)
{
    QFile f(path);
    // A failed assertion returns from touch only: the calling test is marked as failed but runs
    // on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

} // namespace

TEST(MessageKinds, RecognisesMessageExtensionsOnly)
{
    struct Case { const char* name; bool message; };
    const Case cases[] = {
        {"anna.wrp", true}, {"x.D07", true}, {"p.xid", true}, {"BOB.ACT", true}, {"b.ans", true},
        {"notes.doc", false}, {"a.dat", false}, {"a.d1", false}, {"a.d123", false},
        {"r.docx", false}, {"readme.txt", false}, {"wrp", false}, {"a.dx7", false},
        {"anna.wrp.tmp", false}, {"anna.tvl", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(message_kinds::isMessageFile(QString::fromLatin1(c.name)), c.message) << c.name;
}

TEST(MessageKinds, DeletesOnlyMessageFilesInTheFolderItself)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir d(dir.path());
    for (const char* name : {"anna.wrp", "x.D07", "p.xid", "notes.doc", "a.dat", "a.d1", "a.d123", "r.docx", "readme.txt"})
        touch(d.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(d.mkdir(QStringLiteral("sub.act")));
    touch(d.filePath(QStringLiteral("sub.act/inner.wrp")));

    message_kinds::deleteMessageFiles(dir.path());

    // QDir::Name gives a fixed order, so the list can be compared whole. Three of the nine files
    // are gone, and the folder sub.act stays although its name ends like a message file.
    QStringList left = d.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    EXPECT_EQ(left, (QStringList{"a.d1", "a.d123", "a.dat", "notes.doc", "r.docx", "readme.txt", "sub.act"}));
    EXPECT_TRUE(QFile::exists(d.filePath(QStringLiteral("sub.act/inner.wrp"))));
}

// No folder names no folder: neither the working folder (which an empty path would be to QDir)
// nor anything is touched, and a missing folder is not made.
TEST(MessageKinds, AMissingOrEmptyFolderTouchesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir d(dir.path());
    touch(d.filePath(QStringLiteral("anna.wrp")));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));

    message_kinds::deleteMessageFiles(QString());
    message_kinds::deleteMessageFiles(d.filePath(QStringLiteral("gone")));

    // Put back before the destructor of dir removes the folder the process is standing in.
    QDir::setCurrent(previous);
    EXPECT_TRUE(QFile::exists(d.filePath(QStringLiteral("anna.wrp"))));
    EXPECT_FALSE(QFileInfo::exists(d.filePath(QStringLiteral("gone"))));
}
