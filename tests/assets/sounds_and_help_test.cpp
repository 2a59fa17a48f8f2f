/*
 * Checks the installed sounds by parsing their bytes, and the installed help pages by following
 * their image references. readWave walks through the chunks of a file and fills a WaveInfo, which
 * the sound test holds against a length limit for each sound and a minimum loudness. A file that
 * cannot be parsed comes back with pcm16 false, so the reader needs no separate error result.
 */
#include "tests/assets/installed_data.h"

#include <QFile>
#include <QRegularExpression>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

struct WaveInfo {
    bool pcm16 = false;
    int channels = 0;
    int rate = 0;
    double seconds = 0;
    int peak = 0;
};

// Reads a RIFF WAVE file as a sound player does: chunks in order, the format, then the data.
WaveInfo readWave(const QString& path)
{
    WaveInfo info;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return info;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return info;
    int bitsPerSample = 0, format = 0;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 length = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        const char* body = bytes.constData() + at + 8;
        // A chunk that claims more bytes than the file holds ends the reading with pcm16 still
        // false, even when the format was already read.
        if (at + 8 + static_cast<qsizetype>(length) > bytes.size())
            return info;
        if (id == "fmt ") {
            format = qFromLittleEndian<quint16>(body);
            info.channels = qFromLittleEndian<quint16>(body + 2);
            info.rate = static_cast<int>(qFromLittleEndian<quint32>(body + 4));
            bitsPerSample = qFromLittleEndian<quint16>(body + 14);
        } else if (id == "data" && info.rate > 0 && info.channels > 0) {
            // Samples are counted as two bytes each: 44100 bytes of mono sound at 22050 Hz are
            // 22050 samples, so 1 second. Data that comes before the format is skipped, because
            // rate and channels are divisors here.
            const qsizetype samples = length / 2;
            info.seconds = double(samples) / info.channels / info.rate;
            // Widening to int before taking the absolute value keeps the lowest sample, -32768, in
            // range.
            for (qsizetype i = 0; i < samples; ++i)
                info.peak = std::max(info.peak, std::abs(int(qFromLittleEndian<qint16>(body + 2 * i))));
        }
        // The length leaves out the 8 header bytes and the pad byte after an odd-sized chunk, so a
        // length of 5 moves on by 14.
        at += 8 + length + (length & 1);
    }
    info.pcm16 = format == 1 && bitsPerSample == 16;
    return info;
}

TEST(InstalledSounds, AreAudible16BitPcmWithinTheirPauses)
{
    // The program pauses 5800 ms after the intro and 1800 ms after the dice sound.
    const struct {
        const char* file;
        double longest;
    } sounds[] = {{"intro.wav", 5.8}, {"rolldice.wav", 1.8}, {"message.wav", 1.5}};
    for (const auto& sound : sounds) {
        const WaveInfo info = readWave(installedData().filePath(QLatin1String(sound.file)));
        EXPECT_TRUE(info.pcm16) << sound.file;
        EXPECT_EQ(info.channels, 1) << sound.file;
        EXPECT_GT(info.seconds, 0.3) << sound.file;
        EXPECT_LT(info.seconds, sound.longest) << sound.file;
        EXPECT_GT(info.peak, 8000) << sound.file;
    }
}

// The help pages are there, in Dutch, and every picture the rules page shows is installed.
TEST(InstalledHelp, PagesAndThePicturesTheyShowAreInstalled)
{
    for (const char* page : {"help/rules.html", "help/sharebox.html"}) {
        QFile file(installedData().filePath(QLatin1String(page)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page;
        const QString html = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(html.contains(QStringLiteral("lang=\"nl\""))) << page;
        const QRegularExpression image(QStringLiteral("<img[^>]*src=\"([^\"]+)\""));
        for (auto match = image.globalMatch(html); match.hasNext();) {
            // The sources are looked up relative to the help folder; a page without images passes.
            const QString source = match.next().captured(1);
            EXPECT_FALSE(installedPicture(QStringLiteral("help/") + source).isNull()) << qPrintable(source);
        }
    }
}

} // namespace
