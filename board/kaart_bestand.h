#pragma once

#include <QString>

// The picture file of each compass card, relative to the program folder: the Radio Yambo cards
// 1..20 are "kompas/raya_01.gif" .. "kompas/raya_20.gif", the Personnel cards 21..32 are
// "kompas/pers_01.gif" .. "kompas/pers_12.gif". Readers load AppPath + KaartBestand(n).
namespace board {

inline constexpr int EersteKaart = 1;
inline constexpr int LaatsteRadioYamboKaart = 20;
inline constexpr int LaatsteKaart = 32;

// The file of card n; an empty text for any n outside 1..32, so that a number read from a file
// never names a picture of its own making.
QString KaartBestand(int n);

} // namespace board
