#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252, the text encoding of files the Windows build of the game reads and writes.
// Bytes 0x80-0x9F carry the typographic marks of that code page; every other byte is
// Latin-1. The five bytes the code page leaves unassigned map to the C1 controls of the same
// number, as Windows converts them, so every byte survives a round trip.
namespace platform {

QString fromWindows1252(const QByteArray& bytes);

// A character that Windows-1252 cannot hold becomes '?' (one per character, also for a
// character outside the Basic Multilingual Plane).
QByteArray toWindows1252(QStringView text);

} // namespace platform
