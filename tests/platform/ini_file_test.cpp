#include "platform/ini_file.h"
#include "platform/windows1252.h"
#include "tests/support/process_cpu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::readProfileString;
using platform::writeProfileString;

namespace {

// A shared folder of its own for each test.
class IniFileTest : public ::testing::Test {
protected:
    QString path(const char* name = "anna.wrp") const { return QDir(dir.path()).filePath(QString::fromLatin1(name)); }

    QByteArray bytes(const char* name = "anna.wrp") const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    void put(const QByteArray& contents, const char* name = "anna.wrp") const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contents);
    }

    QTemporaryDir dir;
};

ino_t inode(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

} // namespace

TEST_F(IniFileTest, WritesExactlyWhatTheWindowsProfileCallsWrite)
{
    const QString file = path();
    ASSERT_TRUE(writeProfileString("GENERAL", "D1", "3", file));
    ASSERT_TRUE(writeProfileString("GENERAL", "D2", "5", file));
    EXPECT_EQ(bytes(), QByteArray("[GENERAL]\r\nD1=3\r\nD2=5\r\n"));

    // Rewriting a key keeps it on its own line; case is ignored in section and key.
    ASSERT_TRUE(writeProfileString("general", "d1", "-1", file));
    EXPECT_EQ(bytes(), QByteArray("[GENERAL]\r\nd1=-1\r\nD2=5\r\n"));

    // A second section is appended with no blank line; a new key joins the end of its section.
    ASSERT_TRUE(writeProfileString("GAME", "STATUS", "SAVE", file));
    ASSERT_TRUE(writeProfileString("GENERAL", "VEHTAG", "tank_1_0_o", file));
    EXPECT_EQ(bytes(), QByteArray("[GENERAL]\r\nd1=-1\r\nD2=5\r\nVEHTAG=tank_1_0_o\r\n[GAME]\r\nSTATUS=SAVE\r\n"));
}

TEST_F(IniFileTest, RewritingKeepsEveryOtherLineAsItWas)
{
    // A file written by hand or by another program: LF-only lines, comments, blanks around
    // "=", a blank line between sections and no line end after the last line.
    put("; saved by hand\n[general]\n  d1 = 7 \n; note\n\n[GAME]\nSTATUS=FAIL");
    const QString file = path();

    ASSERT_TRUE(writeProfileString("GENERAL", "D1", "3", file));
    EXPECT_EQ(bytes(), QByteArray("; saved by hand\n[general]\nD1=3\r\n; note\n\n[GAME]\nSTATUS=FAIL"));

    ASSERT_TRUE(writeProfileString("GENERAL", "D2", "5", file));
    EXPECT_EQ(bytes(), QByteArray("; saved by hand\n[general]\nD1=3\r\n; note\nD2=5\r\n\n[GAME]\nSTATUS=FAIL"));

    ASSERT_TRUE(writeProfileString("GAME", "TURN", "12", file));
    EXPECT_EQ(bytes(), QByteArray("; saved by hand\n[general]\nD1=3\r\n; note\nD2=5\r\n\n[GAME]\nSTATUS=FAIL\r\nTURN=12\r\n"));

    ASSERT_TRUE(writeProfileString("EXTRA", "A", "", file));
    EXPECT_TRUE(bytes().endsWith("TURN=12\r\n[EXTRA]\r\nA=\r\n"));
}

TEST_F(IniFileTest, ABareCarriageReturnEndsALineForAWriteToo)
{
    put("[GENERAL]\rD1=3\rD2=5");
    ASSERT_TRUE(writeProfileString("GENERAL", "D1", "4", path()));
    EXPECT_EQ(bytes(), QByteArray("[GENERAL]\rD1=4\r\nD2=5"));
    ASSERT_TRUE(writeProfileString("GENERAL", "VEHTAG", "jeep_1_0_n", path()));
    EXPECT_EQ(bytes(), QByteArray("[GENERAL]\rD1=4\r\nD2=5\r\nVEHTAG=jeep_1_0_n\r\n"));

    put("[GENERAL]\rD1=3\r");
    ASSERT_TRUE(writeProfileString("GAME", "STATUS", "SAVE", path()));
    EXPECT_EQ(bytes(), QByteArray("[GENERAL]\rD1=3\r[GAME]\r\nSTATUS=SAVE\r\n"));
}

TEST_F(IniFileTest, AWriteIntoALargeFileKeepsEveryByteButTheKeysLine)
{
    // Far past the part a reader looks at: the key written sits at the start, in the middle
    // and past the end of the section, and one more section follows the padding.
    const QByteArray padding = QByteArray("; filler line\r\n").repeated(20000);
    ASSERT_GT(padding.size(), 4 * 64 * 1024);
    const QByteArray before = "[GENERAL]\r\nD1=3\r\n" + padding + "D2=5\r\n" + padding + "[GAME]\r\nSTATUS=FAIL\r\n";
    put(before);

    ASSERT_TRUE(writeProfileString("GENERAL", "D2", "6", path()));
    QByteArray expected = before;
    expected.replace("D2=5", "D2=6");
    EXPECT_EQ(bytes(), expected);

    ASSERT_TRUE(writeProfileString("GAME", "STATUS", "LOSE", path()));
    expected.replace("STATUS=FAIL", "STATUS=LOSE");
    EXPECT_EQ(bytes(), expected);
    EXPECT_EQ(readProfileString("GENERAL", "D1", "-1", path()), "3");
}

TEST_F(IniFileTest, AWriteIntoAFileAboveTheLimitFailsAndLeavesItUntouched)
{
    const QByteArray huge = "[GENERAL]\r\nD1=3\r\n" + QByteArray(1024 * 1024, 'x') + "\r\n";
    put(huge);
    const ino_t before = inode(path());
    EXPECT_FALSE(writeProfileString("GENERAL", "D1", "4", path()));
    EXPECT_EQ(bytes(), huge);
    EXPECT_EQ(inode(path()), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"anna.wrp"});

    // Just below the limit the write goes through.
    put(huge.left(1024 * 1024 - 2) + "\r\n");
    EXPECT_TRUE(writeProfileString("GENERAL", "D1", "4", path()));
    EXPECT_EQ(readProfileString("GENERAL", "D1", "-1", path()), "4");
}

TEST_F(IniFileTest, WritesWindows1252AndKeepsAByteOrderMarkFile)
{
    const QString file = path();
    ASSERT_TRUE(writeProfileString("GENERAL", "NAME", QString::fromUtf8("Café € ✓ 😀"), file));
    EXPECT_EQ(bytes(), QByteArray("[GENERAL]\r\nNAME=Caf\xE9 \x80 ? ?\r\n"));
    EXPECT_EQ(readProfileString("GENERAL", "NAME", "", file), QString::fromUtf8("Café € ? ?"));

    // A file that declares UTF-8 stays UTF-8.
    put("\xEF\xBB\xBF[GENERAL]\r\nA=\xC3\xA9\r\n", "bom.ini");
    ASSERT_TRUE(writeProfileString("GENERAL", "B", QString::fromUtf8("é"), path("bom.ini")));
    EXPECT_EQ(bytes("bom.ini"), QByteArray("\xEF\xBB\xBF[GENERAL]\r\nA=\xC3\xA9\r\nB=\xC3\xA9\r\n"));
    EXPECT_EQ(readProfileString("GENERAL", "A", "", path("bom.ini")), QString::fromUtf8("é"));
}

TEST_F(IniFileTest, EveryWriteReplacesTheWholeFileAndLeavesNothingBehind)
{
    const QString file = path();
    ASSERT_TRUE(writeProfileString("GENERAL", "D1", "3", file));
    const ino_t first = inode(file);
    // A reader that opened the first version keeps reading it whole.
    QFile early(file);
    ASSERT_TRUE(early.open(QIODevice::ReadOnly));

    ASSERT_TRUE(writeProfileString("GENERAL", "D2", "5", file));
    EXPECT_NE(inode(file), first);
    EXPECT_EQ(early.readAll(), QByteArray("[GENERAL]\r\nD1=3\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"anna.wrp"});
}

TEST_F(IniFileTest, AWriteThatCannotBeDoneFailsQuietly)
{
    EXPECT_FALSE(writeProfileString("GENERAL", "D1", "3", path("gone/anna.wrp")));
    EXPECT_FALSE(QDir(path("gone")).exists()); // the folder is never created
    EXPECT_FALSE(writeProfileString("GENERAL", "D1", "3", QString()));

    ASSERT_TRUE(QDir(dir.path()).mkdir("anna.act")); // a folder where the file should be
    EXPECT_FALSE(writeProfileString("GENERAL", "D1", "3", path("anna.act")));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"anna.act"});
}

TEST_F(IniFileTest, WhatIsNotAPlainFileIsNeitherFollowedNorWaitedFor)
{
    // A pipe under a message's name: opening it to read would wait for a writer that never comes.
    const QString pipe = path("anna.act");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const auto quickly = [&](auto call) {
        auto result = std::async(std::launch::async, call);
        if (result.wait_for(std::chrono::seconds(2)) == std::future_status::timeout) {
            // Let the stuck open go on, so that the test can report instead of hanging.
            const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
            ADD_FAILURE() << "the call waited on the pipe";
        }
        return result.get();
    };
    EXPECT_EQ(quickly([&] { return readProfileString("GENERAL", "VEHTAG", "", pipe); }), "");
    EXPECT_FALSE(quickly([&] { return writeProfileString("GENERAL", "VEHTAG", "tank_1_0_o", pipe); }));

    // A link under a message's name, to a private file elsewhere: nothing of that file is read,
    // and a write never copies it into the shared folder nor changes it.
    QTemporaryDir home;
    const QString secret = QDir(home.path()).filePath("private.ini");
    const QByteArray secretBytes("[GENERAL]\r\nD1=4\r\nKEY=secret\r\n");
    {
        QFile f(secret);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(secretBytes);
    }
    ASSERT_TRUE(QFile::link(secret, path()));
    EXPECT_EQ(readProfileString("GENERAL", "D1", "-1", path()), "-1");
    EXPECT_FALSE(writeProfileString("GENERAL", "D2", "5", path()));
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    QFile target(secret);
    ASSERT_TRUE(target.open(QIODevice::ReadOnly));
    EXPECT_EQ(target.readAll(), secretBytes);
}

TEST_F(IniFileTest, AHugeFileIsReadQuicklyEnoughToPollIt)
{
    // A reader polls its file on the window's thread, so one read of a damaged or hostile file
    // (megabytes of empty lines, or of short keys) must take time in proportion to its size. A
    // read that went over its lines again for every line would take hours here; a linear one
    // takes some milliseconds (more under the sanitizers), far under the bound, which catches
    // the first and leaves a slow or busy machine alone.
    for (const QByteArray& line : {QByteArray("\n"), QByteArray("a=b\r\n")}) {
        put("[GENERAL]\r\n" + line.repeated((4 << 20) / line.size()) + "D1=3\r\n");
        const double start = processCpuMs();
        for (int poll = 0; poll < 20; ++poll)
            EXPECT_EQ(readProfileString("GENERAL", "D1", "-1", path()), "-1");
        EXPECT_LT(processCpuMs() - start, 20000.0) << line.size() << "-byte lines";
    }
}

TEST_F(IniFileTest, ReadsAsTheWindowsProfileCallsRead)
{
    struct Case {
        const char* contents;
        const char* section;
        const char* key;
        const char* defaultValue;
        QString expected;
    };
    const QString long1200(1200, QLatin1Char('x'));
    const QString cases1200 = QStringLiteral("[GENERAL]\r\nVEHTAG=") + long1200 + QStringLiteral("\r\n");
    const QByteArray long1200File = cases1200.toLatin1();
    const Case cases[] = {
        {"[GENERAL]\r\nD1=3\r\nD2=5\r\n", "GENERAL", "D2", "-1", "5"},
        {"[general]\r\nd1=3\r\n", "GENERAL", "D1", "-1", "3"},              // any case
        {"[ GENERAL ]\r\n\t D1 =  4 \t\r\n", "GENERAL", "D1", "-1", "4"},   // blanks around
        {"[GENERAL]\nD1=3\nD2=6", "GENERAL", "D2", "-1", "6"},              // LF only, no final end
        {"[GENERAL]\rD1=3\rD2=6\r", "GENERAL", "D2", "-1", "6"},           // bare CR
        {"[GENERAL]\rD1=3\r", "GENERAL", "D1", "-1", "3"},
        {"[GAME]\rD1=3\r[GENERAL]\r\nD1=4\n", "GENERAL", "D1", "-1", "4"}, // all three mixed
        {"\xEF\xBB\xBF[GENERAL]\r\nD1=2\r\n", "GENERAL", "D1", "-1", "2"}, // byte-order mark
        {"[GENERAL]\r\nD1=3\r\n\x1A", "GENERAL", "D1", "-1", "3"},          // end-of-file mark
        {"[GENERAL]\r\nD1=3\r\nd1=4\r\n", "GENERAL", "D1", "-1", "3"},      // first key wins
        {"[GENERAL]\r\nD1=3\r\n[GENERAL]\r\nD2=4\r\n", "GENERAL", "D2", "-1", "-1"}, // first section
        {"[GENERAL]\r\nD1=\r\n", "GENERAL", "D1", "-1", ""},                // empty, not default
        {"[GENERAL]\r\nV=\"a b\"\r\n", "GENERAL", "V", "", "a b"},          // quotes stripped
        {"[GENERAL]\r\nV=' x '\r\n", "GENERAL", "V", "", " x "},
        {"[GENERAL]\r\nV=\"x'\r\n", "GENERAL", "V", "", "\"x'"},            // unmatched quotes stay
        {"[GENERAL]\r\nV=\"\r\n", "GENERAL", "V", "", "\""},
        {"[GENERAL]\r\nV=a=b\r\n", "GENERAL", "V", "", "a=b"},              // first "=" splits
        {"[GENERAL]\r\n;D1=3\r\n", "GENERAL", "D1", "-1", "-1"},            // comment never matches
        {"[GENERAL]\r\nD1\r\n", "GENERAL", "D1", "-1", "-1"},               // no "="
        {"D1=3\r\n[GENERAL]\r\n", "GENERAL", "D1", "-1", "-1"},             // outside a section
        {"[GAME]\r\nD1=3\r\n", "GENERAL", "D1", "-1", "-1"},                // other section
        {"[GENERAL\r\nD1=3\r\n", "GENERAL", "D1", "-1", "-1"},              // no closing bracket
        {"[GENERAL]\r\nD2=3\r\n", "GENERAL", "D1", "FAIL  ", "FAIL"},       // default trimmed
        {"", "GENERAL", "D1", "-1", "-1"},
    };
    for (const Case& c : cases) {
        put(c.contents);
        EXPECT_EQ(readProfileString(c.section, c.key, c.defaultValue, path()), c.expected) << c.contents;
    }

    put(long1200File);
    EXPECT_EQ(readProfileString("GENERAL", "VEHTAG", "", path()), long1200.left(999));
    EXPECT_EQ(readProfileString("GENERAL", "X", long1200, path()).size(), 999);
}

TEST_F(IniFileTest, ReadsTheFileAfreshAndFallsBackToTheDefault)
{
    EXPECT_EQ(readProfileString("GENERAL", "D1", "-1", path()), "-1"); // no file yet
    put("[GENERAL]\r\nD1=3\r\n");
    EXPECT_EQ(readProfileString("GENERAL", "D1", "-1", path()), "3");
    put("[GENERAL]\r\nD1=4\r\n");
    EXPECT_EQ(readProfileString("GENERAL", "D1", "-1", path()), "4");
    QFile::remove(path());
    EXPECT_EQ(readProfileString("GENERAL", "D1", "-1", path()), "-1");

    ASSERT_TRUE(QDir(dir.path()).mkdir("anna.act"));
    EXPECT_EQ(readProfileString("GENERAL", "VEHTAG", "", path("anna.act")), "");
    EXPECT_EQ(readProfileString("GENERAL", "D1", "-1", QString()), "-1");
}

TEST(IniNumbers, OnlyPlainSixteenBitNumbersCount)
{
    struct Case { const char* text; std::optional<qint16> number; };
    const Case cases[] = {
        {"3", 3}, {"-1", -1}, {"+7", 7}, {"  12 ", 12}, {"007", 7}, {"100", 100},
        {"32767", 32767}, {"-32768", -32768}, {"-0", 0},
        {"32768", std::nullopt}, {"-32769", std::nullopt}, {"99999999999999999999", std::nullopt},
        {"", std::nullopt}, {"-", std::nullopt}, {" + ", std::nullopt}, {"3x", std::nullopt},
        {"1e3", std::nullopt}, {"0x10", std::nullopt}, {"3.0", std::nullopt}, {"- 3", std::nullopt},
        {"--3", std::nullopt}, {"tank_1_0_o", std::nullopt}, {"\xEF\xBC\x99", std::nullopt}, // full-width 9
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::parseProfileNumber(QString::fromUtf8(c.text)), c.number) << c.text;
}

TEST_F(IniFileTest, ANumberThatIsNotOneReadsAsTheDefault)
{
    put("[GENERAL]\r\nD1=4\r\nD2=abc\r\nCARD=70000\r\nV3=\"100\"\r\n");
    EXPECT_EQ(platform::readProfileNumber("GENERAL", "D1", -1, path()), 4);
    EXPECT_EQ(platform::readProfileNumber("GENERAL", "D2", -1, path()), -1);
    EXPECT_EQ(platform::readProfileNumber("GENERAL", "CARD", -1, path()), -1);
    EXPECT_EQ(platform::readProfileNumber("GENERAL", "V3", -1, path()), 100);
    EXPECT_EQ(platform::readProfileNumber("GENERAL", "TURN", -1, path()), -1);
}

TEST(Windows1252, EveryByteSurvivesARoundTrip)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = platform::fromWindows1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(platform::toWindows1252(text), all);

    EXPECT_EQ(text.at(0x80), QChar(0x20AC)); // euro sign
    EXPECT_EQ(text.at(0x8A), QChar(0x0160)); // S with caron
    EXPECT_EQ(text.at(0x96), QChar(0x2013)); // en dash
    EXPECT_EQ(text.at(0x9F), QChar(0x0178)); // Y with diaeresis
    EXPECT_EQ(text.at(0x81), QChar(0x0081)); // unassigned: itself
    EXPECT_EQ(text.at(0xE9), QChar(0x00E9)); // Latin-1 above 0x9F
    EXPECT_EQ(platform::toWindows1252(QString::fromUtf8("Ā€ž")), QByteArray("?\x80\x9E"));
}
