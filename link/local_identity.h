#pragma once

#include <QString>
#include <functional>

// The local machine's identity, LocalID: fixed for the life of the settings. The presence
// poll tells its own presence file from the peer's by it, so two machines that play each
// other must never share one.

// True when the network adapters can be queried (the routing table can be read).
bool WMI_Aanwezig();

// Sets LocalID to the hardware address of the adapter that has the default gateway (12
// hexadecimal digits), or to empty.
void Haal_WMI_Info();

// Asks the adapters for the identity when they can be queried: WMI_Aanwezig, then Haal_WMI_Info.
void queryNetworkAdapters();

// 12 hexadecimal digits (upper case) from the system's random source.
QString randomIdentity();

// LocalID from the setting "LocalID"; when it has none, from `queryAdapters` (which sets
// LocalID or leaves it empty), else 12 random digits, and stored at once. A stored identity is
// never rebuilt.
void establishLocalID(const std::function<void()>& queryAdapters);
