#pragma once

#include <QImage>
#include <QString>

namespace art {

// Writes the picture as a GIF89a file with one frame. Pixels whose alpha is below one half become
// the transparent colour; the others are reduced to at most 255 colours (median cut, nearest
// match), so flat pictures keep their exact colours. Returns false when the file cannot be written.
bool writeGif(const QImage& picture, const QString& path);

} // namespace art
