#pragma once

#include <QString>

namespace art {

// Writes the data installed beside the program into folder: groen_leger/, bruin_leger/ (board,
// vehicles, mines, companies), kompas/ (cards), dice1..6.gif, the three sounds and the small board
// picture of the rules page (help/bord.png). Returns false and names the file on the first failure.
bool writeInstalledData(const QString& folder, QString* failed);

// Writes the window's own pictures (PNG) into folder.
bool writeWindowPictures(const QString& folder, QString* failed);

} // namespace art
