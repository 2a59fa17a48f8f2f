/*
 * Samples the ranges: cards 1 to 20 name raya pictures, 21 to 32 name pers pictures counted afresh
 * (21 gives 01), and numbers outside give an empty name.
 */
#include "board/kaart_bestand.h"

#include <gtest/gtest.h>

TEST(KaartBestand, NamesTheCardPicturesAndNothingOutsideTheDeck)
{
    struct Case { int card; const char* file; };
    const Case cases[] = {
        {1, "kompas/raya_01.gif"}, {9, "kompas/raya_09.gif"}, {20, "kompas/raya_20.gif"},
        {21, "kompas/pers_01.gif"}, {29, "kompas/pers_09.gif"}, {32, "kompas/pers_12.gif"},
        {0, ""}, {33, ""}, {-5, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(board::KaartBestand(c.card), QLatin1String(c.file)) << c.card;
}
