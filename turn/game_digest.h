#pragma once

#include "turn/spel.h"

#include <QList>
#include <QString>
#include <QStringList>

// A short digest of one game, by which two copies tell whether they still hold the same game:
// the end of each turn carries the mover's, and the start of a resumed game each side's saved
// position. It is army-neutral (every value by army number, never by which army is the local
// one) and independent of the view, so that two copies that agree compute the same text; the
// HQ slot order, which a resume rebuilds, and the drawer's fuel and sleeping crew, which only
// his own copy keeps, are left out.
namespace turn {

// One part of the game in readable text, for the log.
struct DigestPart {
    QString name;
    QString text;
};

// The parts, always in this order: the turn, the vehicles (square, heading, companies and
// picture name of each), the companies, the flags, the mines, the deck and the hands.
QList<DigestPart> digestParts(const Spel& spel);

// The digest: eight hexadecimal digits per part, in the order of digestParts, joined by "-".
QString gameDigest(const Spel& spel);

// The names of the parts in which the digest `theirs` differs from that of `spel`; every name
// when `theirs` does not have the digest's form. Empty when they agree.
QStringList differingParts(const Spel& spel, const QString& theirs);

// The log lines of a difference: both digests, the parts that differ and this side's values
// of them.
QStringList differenceReport(const Spel& spel, const QString& theirs);

} // namespace turn
