/*
 * Exercises the log through a real file in a temporary directory: one test opens it over an older
 * log, writes through the three logging calls and reads the bytes back while it is still open. The
 * other logs with the file closed. The open log is state shared by the free functions, so each
 * test puts it in the state it needs.
 */
#include "base/logboek.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty, which then fails the line count in the test.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(Logboek, RecreatesTheLogAndWritesTimedCrLfLines)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Tarvelon.log"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("a line of the previous run\r\n");
    }

    ASSERT_TRUE(logboek::open(path));
    Logboek(QStringLiteral("Showing splash screen at "));
    LogboekSeparator(53);
    LogboekRaw(QStringLiteral("next compas card is number 7"));
    // Flushed line by line: the file is complete before the log is closed.
    const QByteArray text = readAll(path);
    logboek::close();

    const QList<QByteArray> lines = text.split('\n');
    // Four lines, each ending in a line feed, split into five parts, the last one empty. The first
    // line comes from open itself, as the test writes only three.
    ASSERT_EQ(lines.size(), 5) << text.constData();
    EXPECT_TRUE(lines.last().isEmpty());
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(lines[i].endsWith('\r')) << "line " << i << " does not end in CR LF";
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Program Start at \\d\\d:\\d\\d:\\d\\d on \\S.*\r$"))
                    .match(QString::fromUtf8(lines[0])).hasMatch()) << lines[0].constData();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Showing splash screen at \\d\\d:\\d\\d:\\d\\d\r$"))
                    .match(QString::fromUtf8(lines[1])).hasMatch()) << lines[1].constData();
    EXPECT_EQ(lines[2], QByteArray(53, '-') + '\r');
    EXPECT_EQ(lines[3], QByteArray("next compas card is number 7\r"));
    EXPECT_FALSE(text.contains("previous run"));
}

TEST(Logboek, WritesNothingWhileClosed)
{
    // Closing first makes the test independent of whatever ran before it in the same process.
    logboek::close();
    Logboek(QStringLiteral("lost at "));
    EXPECT_FALSE(logboek::isOpen());
}
