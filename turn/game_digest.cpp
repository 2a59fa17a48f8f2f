/*
 * Condenses the game state into a short text by which two copies can tell whether they still
 * agree. digestParts writes the state as named texts, gameDigest hashes each one, and
 * differingParts compares the hashes by position. The order and format of the parts are therefore
 * shared by both sides: changing them in one copy makes equal games look different.
 */
#include "turn/game_digest.h"

#include <QCryptographicHash>

namespace turn {

using namespace board;

namespace {

// Seven parts of 8 digits and six separators make 62 characters. Hex digits contain no dash, so
// splitting is unambiguous.
constexpr int DigitsPerPart = 8;
const QChar PartSeparator = QLatin1Char('-');

// "1:a,b,c 2:d,e,f": one group per army, by army number.
template <typename Values>
QString perArmy(Values values)
{
    QStringList armies;
    for (Leger a : Legers)
        armies << QString::number(armyNumber(a)) + QLatin1Char(':') + values(a).join(QLatin1Char(','));
    return armies.join(QLatin1Char(' '));
}

QStringList numbers(std::initializer_list<int> values)
{
    QStringList texts;
    for (int v : values)
        texts << QString::number(v);
    return texts;
}

QString vehicles(const GameState& s)
{
    return perArmy([&](Leger a) {
        QStringList list;
        // The slashes keep neighbouring numbers apart: without them 1 and 12 would read the same
        // as 11 and 2.
        for (int v = 0; v < VehicleCount; ++v)
            list << QStringLiteral("%1/%2/%3/%4").arg(s.VehPos(a, v)).arg(s.DirVeh(a, v)).arg(s.CmpVeh(a, v)).arg(s.Tag(a, v));
        return list;
    });
}

QString mines(const GameState& s)
{
    return perArmy([&](Leger a) {
        QStringList list;
        for (int i = 0; i < MineCount; ++i)
            list << QString::number(s.mijnen(a)(i));
        return list;
    });
}

QString deck(const Deck& d)
{
    QStringList places;
    // Places above StackPoint are listed too, so a number left behind in an emptied place counts
    // as a difference.
    for (int i = 1; i <= KaartenTotaal; ++i)
        places << QString::number(d.Stack(i));
    return QString::number(d.StackPoint) + QLatin1Char(':') + places.join(QLatin1Char(','));
}

QString partDigest(const QString& text)
{
    const QByteArray hash = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QString::fromLatin1(hash.left(DigitsPerPart));
}

} // namespace

QList<DigestPart> digestParts(const Spel& spel)
{
    const GameState& s = spel.state;
    const Deck& d = spel.deck;
    // Of the turn fields only Beurt is included, so copies with a different BeurtStatus or other
    // dice can still match.
    return {
        {QStringLiteral("turn"), QString::number(spel.beurt.Beurt)},
        {QStringLiteral("vehicles"), vehicles(s)},
        {QStringLiteral("companies"),
         perArmy([&](Leger a) { return numbers({s.KompRes(a), s.KompKmp(a), s.KompPrs(a)}); })},
        {QStringLiteral("flags"), perArmy([&](Leger a) { return numbers({s.VlagRes(a), s.VlagVeh(a), s.VlagKmp(a)}); })},
        {QStringLiteral("mines"), mines(s)},
        {QStringLiteral("deck"), deck(d)},
        {QStringLiteral("hands"),
         perArmy([&](Leger a) { return numbers({d.CardCnt(a), d.CardCrd(a, 1), d.CardCrd(a, 2)}); })},
    };
}

QString gameDigest(const Spel& spel)
{
    QStringList digests;
    for (const DigestPart& part : digestParts(spel))
        digests << partDigest(part.text);
    return digests.join(PartSeparator);
}

QStringList differingParts(const Spel& spel, const QString& theirs)
{
    const QList<DigestPart> parts = digestParts(spel);
    const QStringList ours = gameDigest(spel).split(PartSeparator);
    // Our digits are lower case, so the other text is brought to the same form before comparing.
    const QStringList other = theirs.trimmed().toLower().split(PartSeparator);
    QStringList names;
    // With another number of parts nothing can be lined up, so each part is named; an empty text,
    // which splits into one piece, ends up here. Testing the size first also keeps at(i) in range.
    for (qsizetype i = 0; i < parts.size(); ++i)
        if (other.size() != ours.size() || other.at(i) != ours.at(i))
            names << parts.at(i).name;
    return names;
}

QStringList differenceReport(const Spel& spel, const QString& theirs)
{
    const QStringList names = differingParts(spel, theirs);
    QStringList lines{QStringLiteral("this side's digest: ") + gameDigest(spel),
                      QStringLiteral("opponent's digest: ") + theirs.left(200),
                      QStringLiteral("differing parts: ") + names.join(QStringLiteral(", "))};
    // The opponent's values can't be recovered from hashes, so the full texts are this side's;
    // finding the differing value takes the reports of both sides.
    for (const DigestPart& part : digestParts(spel))
        if (names.contains(part.name))
            lines << QStringLiteral("this side's %1: %2").arg(part.name, part.text);
    return lines;
}

} // namespace turn
