/*
 * Maps a compass card number to its picture path.
 */
#include "board/kaart_bestand.h"

namespace board {

QString KaartBestand(int n)
{
    if (n < EersteKaart || n > LaatsteKaart)
        return {};
    const bool radioYambo = n <= LaatsteRadioYamboKaart;
    // Personnel numbering restarts at 1: card 25 becomes 5, padded to 05.
    const int number = radioYambo ? n : n - LaatsteRadioYamboKaart;
    return QStringLiteral("kompas/%1_%2.gif")
        .arg(radioYambo ? QStringLiteral("raya") : QStringLiteral("pers"))
        .arg(number, 2, 10, QLatin1Char('0'));
}

} // namespace board
