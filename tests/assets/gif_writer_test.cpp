/*
 * Writes pictures with art::writeGif into a temporary folder, loads them again through QImage and
 * compares them pixel by pixel in ARGB32, once demanding equality and once a bounded error.
 */
#include "tools/gif_writer.h"

#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A flat picture keeps its exact colours and its transparent pixels through a GIF file.
TEST(GifWriter, FlatPictureWithTransparencyReadsBackExactly)
{
    QImage picture(12, 7, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    // Rows 1 to 5 and columns 2 to 9 give 40 different opaque colours inside a transparent border,
    // few enough for the 256 palette entries of a GIF frame.
    for (int y = 1; y < 6; ++y)
        for (int x = 2; x < 10; ++x)
            picture.setPixel(x, y, qRgb(20 * x, 30 * y, 200));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("flat.gif"));
    ASSERT_TRUE(art::writeGif(picture, file));
    const QImage back = QImage(file).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(back.size(), picture.size());
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 12; ++x) {
            if (qAlpha(picture.pixel(x, y)) == 0)
                EXPECT_EQ(qAlpha(back.pixel(x, y)), 0) << x << ',' << y;
            else
                EXPECT_EQ(back.pixel(x, y), picture.pixel(x, y)) << x << ',' << y;
        }
}

// A picture with more colours than a GIF holds comes back close to the original.
TEST(GifWriter, ManyColoursAreReducedCloselyAndAnUnwritableFileFails)
{
    QImage picture(64, 64, QImage::Format_ARGB32);
    // Red and green alone make each of the 4096 pixels a different colour, while the channels stay
    // at or below 252.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            picture.setPixel(x, y, qRgb(x * 4, y * 4, (x + y) * 2));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("many.gif"));
    ASSERT_TRUE(art::writeGif(picture, file));
    const QImage back = QImage(file).convertToFormat(QImage::Format_ARGB32);
    long worst = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const QRgb a = picture.pixel(x, y), b = back.pixel(x, y);
            worst = std::max<long>(worst, std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)));
        }
    EXPECT_LT(worst, 40);
    // Nothing creates these folders in the temporary directory, so the file cannot be opened and
    // the writer has to report that.
    EXPECT_FALSE(art::writeGif(picture, dir.filePath(QStringLiteral("missing/folder/x.gif"))));
}

} // namespace
