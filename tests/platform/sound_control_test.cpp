/*
 * Tests the sound code from the wave header check up to playing by number, on machines with or
 * without working sound. No test demands that initialise() succeeds; a load is expected to work
 * only where it returned 1. The files are made on the spot in temporary folders.
 */
#include "widgets/sound.h"
#include "platform/sound_control.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    // Closed when the function returns, so the bytes are on disk before the caller loads the file.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(SoundControl, PlayingAHandleItNeverGaveIsHarmless)
{
    platform::SoundControl control;
    // Nothing has been loaded yet, so even the plausible handle 1 must be refused.
    for (const qint32 handle : {0, -1, 1, 99})
        EXPECT_FALSE(control.play(handle, 0)) << handle;
    control.initialise();
    for (const qint32 handle : {0, -1, 99})
        EXPECT_FALSE(control.play(handle, 0)) << handle;
}

TEST(SoundControl, LoadsOnlyWaveFilesAfterASuccessfulInitialise)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString wave = QDir(dir.path()).filePath(QStringLiteral("message.wav"));
    // The length is given because the header contains zero bytes; without it the array would end
    // after "RIFF" and \x24, 5 bytes instead of 16.
    writeFile(wave, QByteArray("RIFF\x24\x00\x00\x00WAVEfmt ", 16));
    const QString text = QDir(dir.path()).filePath(QStringLiteral("rolldice.wav"));
    writeFile(text, "not a sound");

    platform::SoundControl control;
    EXPECT_LT(control.load(wave), 0) << "loaded before initialising";
    const bool usable = control.initialise() == 1;
    EXPECT_LT(control.load(text), 0);
    EXPECT_LT(control.load(QDir(dir.path()).filePath(QStringLiteral("missing.wav"))), 0);
    if (usable)
        EXPECT_GT(control.load(wave), 0);
    else
        EXPECT_LT(control.load(wave), 0);
}

TEST(SoundControl, RecognisesWaveFilesByTheirHeader)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case { const char* name; QByteArray bytes; bool wave; };
    // The AVI row shares the RIFF start and differs only in the type at byte 8. Its literal is
    // split because \x00 would otherwise take the "A" as another hex digit.
    const Case cases[] = {
        {"good.wav", QByteArray("RIFF\x24\x00\x00\x00WAVEfmt ", 16), true},
        {"short.wav", QByteArray("RIFF\x24\x00", 6), false},
        {"avi.wav", QByteArray("RIFF\x24\x00\x00\x00" "AVI LIST", 16), false},
        {"empty.wav", QByteArray(), false},
    };
    for (const Case& c : cases) {
        const QString path = QDir(dir.path()).filePath(QLatin1String(c.name));
        writeFile(path, c.bytes);
        EXPECT_EQ(platform::isWaveFile(path), c.wave) << c.name;
    }
    EXPECT_FALSE(platform::isWaveFile(QDir(dir.path()).filePath(QStringLiteral("missing.wav"))));
}

TEST(Sound, WithoutSoundFilesEverySoundIsSkipped)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Sound sound;
    sound.Init_Sound(dir.path() + QLatin1Char('/'));
    for (const qint32 handle : sound.SoundHandle)
        EXPECT_LE(handle, 0);
    std::vector<int> requested;
    // The hook is told of each request, even for -1 or a sound without a file.
    sound.onSpeel = [&](int s) { requested.push_back(s); };
    for (int s : {0, 1, 2, 3, -1})
        sound.Speel(s);
    EXPECT_EQ(requested, (std::vector<int>{0, 1, 2, 3, -1}));
}
