#pragma once

#include <QString>
#include <QStringList>

// The machine's network identity: the hardware (MAC) address of the adapter that carries the
// default route, as 12 hexadecimal digits.
namespace platform {

// The interfaces that carry a default route (destination and mask 0, route up, via a gateway)
// in the text of /proc/net/route, in the table's order.
QStringList defaultRouteInterfaces(const QString& routeTable);

// "00:1A:2B:3C:4D:5E" as "001A2B3C4D5E", in the case given. Any other form, and the all-zero
// address that virtual adapters share, gives "".
QString macDigits(const QString& hardwareAddress);

// True when the routing table can be read.
bool routeTableReadable();

// The 12 digits of the last running adapter (in the system's order) that carries a default
// route; "" when there is none or anything fails.
QString networkIdentity();

} // namespace platform
