/*
 * Gives out one shared Global, built on the first call.
 */
#include "app/global.h"

Global& global()
{
    static Global instance;
    return instance;
}
