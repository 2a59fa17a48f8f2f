#pragma once

#include <QtGlobal>

// The random sources of the game: the shuffled dice table and the card draw.
void Build_Dice_Table();
qint16 Roll_Die();
qint16 Random_Card();
