#pragma once

#include "base/global.h"

// The program-wide flag the player link shares with the rest of the window: Busy keeps the
// presence and invitation polls out while the link's dialogs and list changes run. Every use
// in the presence and invitation code goes through here.
namespace link_guards {

inline bool& Busy()
{
    return global().Busy;
}

} // namespace link_guards
