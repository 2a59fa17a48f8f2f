#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace art {

// Registers the Liberation fonts that every picture's text uses, so the pictures look the same
// on every build machine. Returns false when a font file is missing.
bool loadFonts();

enum class Face { Sans, Serif, Mono };

// A font of the given face and pixel size.
QFont font(Face face, double pixelSize, bool bold);

// Draws text wrapped into the box, shrinking the font until it fits (never below minimum);
// returns the pixel size used.
double drawFittedText(QPainter& p, const QRectF& box, const QString& text, Face face, double pixelSize,
                      bool bold, int flags, double minimum = 6.0);

} // namespace art
