#pragma once

#include <QSize>

// Sizes of the main window in pixels (15 twips per pixel): client areas as Qt sizes them.
namespace window_sizes {

inline constexpr QSize SplashBoard{775, 381};   // 11630 x 5720 twips: the title picture
inline constexpr QSize Splash{775, 381};        // the splash window's client area
inline constexpr QSize GameMinimum{1687, 881};  // 25300 x 13210 twips: the board
inline constexpr QSize ScreenMinimum{1703, 920}; // 25545 x 13800 twips: the game window with its frame

// The size the window must take: the splash size before the game phase; afterwards each
// dimension below its minimum snaps back, the other stays as the user made it.
QSize enforced(QSize current, bool gamePhase);

} // namespace window_sizes
