/*
 * Registers a fixed set of font files and hands out fonts by face, so that all text is measured
 * and drawn with the same families. Registration needs a running QGuiApplication and must come
 * before text is drawn.
 */
#include "tools/fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>

namespace art {
namespace {

const char* const FontFolder = "/usr/share/fonts/truetype/liberation2/";
const char* const FontFiles[] = {
    "LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",  "LiberationSerif-Regular.ttf",
    "LiberationSerif-Bold.ttf",   "LiberationMono-Regular.ttf", "LiberationMono-Bold.ttf",
};

QString family(Face face)
{
    switch (face) {
    case Face::Serif: return QStringLiteral("Liberation Serif");
    case Face::Mono: return QStringLiteral("Liberation Mono");
    case Face::Sans: break;
    }
    return QStringLiteral("Liberation Sans");
}

} // namespace

bool loadFonts()
{
    bool ok = true;
    // The load stands before "&& ok", so every file is still tried after one has failed.
    for (const char* file : FontFiles)
        ok = QFontDatabase::addApplicationFont(QString::fromLatin1(FontFolder) + QString::fromLatin1(file)) >= 0 && ok;
    return ok;
}

QFont font(Face face, double pixelSize, bool bold)
{
    QFont f(family(face));
    // Rounds to the nearest whole pixel and keeps at least 1, because Qt rejects a pixel size of
    // zero or less.
    f.setPixelSize(std::max(1, static_cast<int>(pixelSize + 0.5)));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

double drawFittedText(QPainter& p, const QRectF& box, const QString& text, Face face, double pixelSize,
                      bool bold, int flags, double minimum)
{
    double size = pixelSize;
    // At the minimum the loop ends without measuring, and the text is drawn at that size even if
    // it overflows. Since font() rounds, 19 and 18.5 both measure as 19 pixels, and 18 is the
    // first smaller size.
    for (; size > minimum; size -= 0.5) {
        const QFontMetricsF metrics(font(face, size, bold));
        const QRectF needed = metrics.boundingRect(box, flags | Qt::TextWordWrap, text);
        if (needed.width() <= box.width() + 0.5 && needed.height() <= box.height() + 0.5)
            break;
    }
    p.setFont(font(face, size, bold));
    p.drawText(box, flags | Qt::TextWordWrap, text);
    return size;
}

} // namespace art
