#pragma once

#include <QImage>

namespace art {

// A die face with 1..6 pips, size x size pixels. The dice pictures are 40 x 40 (600 twips):
// the pips are large so that the face still reads when the small dice show it at half size.
inline constexpr int DieSize = 40;
QImage drawDie(int face, int size = DieSize);

// Two dice lying side by side, for the turn panel before the roll (88 x 44).
QImage drawBothDice();

} // namespace art
