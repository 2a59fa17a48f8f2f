/*
 * Pins down two path helpers: one makes a path end in a separator, the other tells whether a path
 * names something on disk.
 */
#include "platform/folders.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Folders, AddBackslashAddsOneSeparator)
{
    struct Case { const char* in; const char* out; };
    // A path that already ends in a separator comes back unchanged, so a second call adds nothing;
    // the empty path becomes "/".
    const Case cases[] = {
        {"", "/"}, {"/", "/"}, {"/home/anna", "/home/anna/"}, {"/home/anna/", "/home/anna/"},
        {"map met spatie", "map met spatie/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::Add_Backslash(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(Folders, FileExistsForFilesAndFoldersOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("anna.wrp"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Nothing was written: an empty file counts as existing too.
    f.close();
    EXPECT_TRUE(platform::File_Exists(file));
    EXPECT_TRUE(platform::File_Exists(dir.path()));
    EXPECT_FALSE(platform::File_Exists(QString()));
    EXPECT_FALSE(platform::File_Exists(dir.filePath(QStringLiteral("nobody.wrp"))));
    EXPECT_FALSE(platform::File_Exists(QStringLiteral("/no/such/drive/anna.wrp")));
}
