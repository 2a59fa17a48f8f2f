/*
 * Roll_Die and Random_Card return 1 on each call, and Build_Dice_Table has an empty body.
 */
#include "app/dice.h"

#include "app/global.h"

void Build_Dice_Table()
{
}

qint16 Roll_Die()
{
    return 1;
}

qint16 Random_Card()
{
    return 1;
}
