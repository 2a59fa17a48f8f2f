/*
 * Reduces a picture to an indexed palette and writes it through giflib. A first pass over the
 * pixels counts the opaque colours, from which the palette and a colour-to-index map are made; a
 * second pass turns each row into indexes. Both passes must use the same alpha limit and the same
 * forced opaque alpha, because the second looks up only what the first counted. After the file is
 * opened, failures are gathered in one flag so that the colour map and the file handle are still
 * released.
 */
#include "tools/gif_writer.h"

#include <gif_lib.h>

#include <QFile>
#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace art {
namespace {

constexpr int MaxColours = 255; // index 255 is kept for transparency

struct Counted {
    QRgb colour;
    int count;
};

int channel(QRgb c, int ch)
{
    return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c);
}

// Median cut: split the box with the widest channel range at its weighted median until there
// are enough boxes; each box gives its weighted mean colour.
std::vector<QRgb> medianCut(std::vector<Counted> colours)
{
    using Box = std::pair<size_t, size_t>; // [begin, end) into colours
    std::vector<Box> boxes{{0, colours.size()}};
    // Gives the spread of one channel within a box. It is called only for boxes with at least two
    // colours, so lo and hi are always set from real values.
    auto range = [&](const Box& b, int ch) {
        int lo = 255, hi = 0;
        for (size_t i = b.first; i < b.second; ++i) {
            lo = std::min(lo, channel(colours[i].colour, ch));
            hi = std::max(hi, channel(colours[i].colour, ch));
        }
        return hi - lo;
    };
    // Each round replaces one box by two, so the count grows by one until the limit is reached or
    // no box can be split.
    while (static_cast<int>(boxes.size()) < MaxColours) {
        int best = -1, bestRange = 0, bestChannel = 0;
        for (size_t b = 0; b < boxes.size(); ++b) {
            if (boxes[b].second - boxes[b].first < 2)
                continue;
            for (int ch = 0; ch < 3; ++ch) {
                int r = range(boxes[b], ch);
                if (r > bestRange) {
                    bestRange = r;
                    best = static_cast<int>(b);
                    bestChannel = ch;
                }
            }
        }
        if (best < 0)
            break;
        Box box = boxes[static_cast<size_t>(best)];
        auto first = colours.begin() + static_cast<std::ptrdiff_t>(box.first);
        auto last = colours.begin() + static_cast<std::ptrdiff_t>(box.second);
        // Sorting only the box's own slice leaves the index ranges of the other boxes valid.
        std::sort(first, last, [&](const Counted& a, const Counted& b) {
            return channel(a.colour, bestChannel) < channel(b.colour, bestChannel);
        });
        long total = 0;
        for (auto it = first; it != last; ++it)
            total += it->count;
        long seen = 0;
        size_t split = box.first + 1;
        // Stopping one short of the end keeps both halves filled, so no mean is later divided by
        // zero. With counts 5, 1, 1 the total is 7 and the split comes after the first colour, as
        // 10 >= 7; with 1, 1, 5 half is never reached and the split comes before the last.
        for (size_t i = box.first; i + 1 < box.second; ++i) {
            seen += colours[i].count;
            split = i + 1;
            if (seen * 2 >= total)
                break;
        }
        boxes[static_cast<size_t>(best)] = {box.first, split};
        boxes.push_back({split, box.second});
    }
    std::vector<QRgb> palette;
    for (const Box& b : boxes) {
        double r = 0, g = 0, bl = 0, n = 0;
        for (size_t i = b.first; i < b.second; ++i) {
            const double w = colours[i].count;
            r += qRed(colours[i].colour) * w;
            g += qGreen(colours[i].colour) * w;
            bl += qBlue(colours[i].colour) * w;
            n += w;
        }
        palette.push_back(qRgb(int(r / n + 0.5), int(g / n + 0.5), int(bl / n + 0.5)));
    }
    return palette;
}

int nearest(const std::vector<QRgb>& palette, QRgb c)
{
    int best = 0;
    long bestDistance = -1;
    for (size_t i = 0; i < palette.size(); ++i) {
        const long dr = qRed(c) - qRed(palette[i]);
        const long dg = qGreen(c) - qGreen(palette[i]);
        const long db = qBlue(c) - qBlue(palette[i]);
        // The weights make a green difference count most and a blue one least: being 10 off costs
        // 400 in green, 300 in red and 200 in blue. On a tie the earlier entry wins.
        const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

} // namespace

bool writeGif(const QImage& picture, const QString& path)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();

    // Alpha is forced to opaque in the key, so pixels that differ only in partial transparency
    // count as one colour.
    std::map<QRgb, int> histogram;
    bool transparent = false;
    for (int y = 0; y < height; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (qAlpha(line[x]) < 128)
                transparent = true;
            else
                ++histogram[line[x] | 0xff000000u];
        }
    }
    std::vector<QRgb> palette;
    // With few enough colours the palette is the histogram itself, and nearest then finds each
    // colour at distance 0. A fully transparent picture leaves both empty.
    if (static_cast<int>(histogram.size()) <= MaxColours) {
        for (const auto& [colour, count] : histogram)
            palette.push_back(colour);
    } else {
        std::vector<Counted> colours;
        for (const auto& [colour, count] : histogram)
            colours.push_back({colour, count});
        palette = medianCut(std::move(colours));
    }
    // The match is worked out once per distinct colour, not once per pixel.
    std::map<QRgb, int> index;
    for (const auto& [colour, count] : histogram)
        index[colour] = nearest(palette, colour);

    std::array<GifColorType, 256> entries{};
    for (size_t i = 0; i < palette.size(); ++i)
        entries[i] = {GifByteType(qRed(palette[i])), GifByteType(qGreen(palette[i])), GifByteType(qBlue(palette[i]))};
    // The palette fills at most indexes 0 to 254, so this entry never overwrites a real colour.
    const int transparentIndex = 255;
    entries[transparentIndex] = {0xff, 0x00, 0xff};

    int error = 0;
    const QByteArray fileName = QFile::encodeName(path);
    GifFileType* gif = EGifOpenFileName(fileName.constData(), false, &error);
    if (!gif)
        return false;
    // The version must be set before the screen descriptor, because giflib writes the file header
    // along with it.
    EGifSetGifVersion(gif, true);
    ColorMapObject* map = GifMakeMapObject(256, entries.data());
    bool ok = map && EGifPutScreenDesc(gif, width, height, 8, 0, map) == GIF_OK;
    // The control block applies to the image that follows it, so it has to be written before the
    // image descriptor.
    if (ok && transparent) {
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
        gcb.UserInputFlag = false;
        gcb.DelayTime = 0;
        gcb.TransparentColor = transparentIndex;
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&gcb, extension);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) == GIF_OK;
    }
    ok = ok && EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
    std::vector<GifPixelType> row(static_cast<size_t>(width));
    for (int y = 0; ok && y < height; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            row[static_cast<size_t>(x)] = static_cast<GifPixelType>(
                qAlpha(line[x]) < 128 ? transparentIndex : index[line[x] | 0xff000000u]);
        ok = EGifPutLine(gif, row.data(), width) == GIF_OK;
    }
    // giflib keeps its own copy of the map for the screen descriptor, so this one is still ours to
    // free.
    if (map)
        GifFreeMapObject(map);
    // Closing writes the end of the file and can fail too, so its result counts towards success.
    const bool closed = EGifCloseFile(gif, &error) == GIF_OK;
    return ok && closed;
}

} // namespace art
