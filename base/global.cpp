/*
 * Builds the one Global object on the first call.
 */
#include "base/global.h"

Global& global()
{
    static Global instance;
    return instance;
}
