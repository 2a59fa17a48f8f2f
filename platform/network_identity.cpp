/*
 * Picks the hardware address that identifies this machine. networkIdentity reads the kernel's
 * route table, defaultRouteInterfaces reduces it to interface names, and those names filter Qt's
 * adapter list; macDigits then checks the address and strips its separators. An unreadable table
 * yields no names, so no adapter matches and the result is "".
 */
#include "platform/network_identity.h"

#include <QFile>
#include <QNetworkInterface>
#include <QRegularExpression>

namespace platform {
namespace {

const QString RouteTable = QStringLiteral("/proc/net/route");

constexpr uint RouteUp = 0x1;
constexpr uint RouteGateway = 0x2;

QString readRouteTable()
{
    QFile file(RouteTable);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromLatin1(file.readAll());
}

} // namespace

QStringList defaultRouteInterfaces(const QString& routeTable)
{
    QStringList names;
    const QStringList lines = routeTable.split(QLatin1Char('\n'));
    // The first line holds the column titles.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList fields = lines.at(i).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        // The mask is read at index 7, so a shorter line, such as the empty one after the last
        // newline, must be skipped first.
        if (fields.size() < 8)
            continue;
        bool flagsOk = false;
        const uint flags = fields.at(3).toUInt(&flagsOk, 16);
        // Both bits must be set: hex 0003 passes, while 0001, a route without a gateway, does not.
        if (!flagsOk || (flags & (RouteUp | RouteGateway)) != (RouteUp | RouteGateway))
            continue;
        if (fields.at(1) != QLatin1String("00000000") || fields.at(7) != QLatin1String("00000000"))
            continue;
        if (!names.contains(fields.at(0)))
            names.append(fields.at(0));
    }
    return names;
}

QString macDigits(const QString& hardwareAddress)
{
    if (hardwareAddress.size() != 17)
        return QString();
    QString digits;
    for (int group = 0; group < 6; ++group) {
        // Separators stand at 2, 5, 8, 11 and 14; any character but a letter or digit will do.
        if (group > 0 && hardwareAddress.at(group * 3 - 1).isLetterOrNumber())
            return QString();
        digits += hardwareAddress.mid(group * 3, 2);
    }
    for (const QChar c : digits) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F')))
            return QString();
    }
    if (digits == QLatin1String("000000000000"))
        return QString();
    return digits;
}

bool routeTableReadable()
{
    QFile file(RouteTable);
    return file.open(QIODevice::ReadOnly);
}

QString networkIdentity()
{
    const QStringList gatewayInterfaces = defaultRouteInterfaces(readRouteTable());
    QString identity;
    for (const QNetworkInterface& adapter : QNetworkInterface::allInterfaces()) {
        const auto flags = adapter.flags();
        if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning)
            || (flags & QNetworkInterface::IsLoopBack))
            continue;
        if (!gatewayInterfaces.contains(adapter.name()))
            continue;
        // A later match overwrites an earlier one, so the last decides, even when macDigits gives
        // "" for it.
        identity = macDigits(adapter.hardwareAddress());
    }
    return identity;
}

} // namespace platform
