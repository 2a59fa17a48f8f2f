/*
 * Converts text to and from single bytes with one table of 32 characters, which decoding indexes
 * by byte and encoding searches by character.
 */
#include "platform/windows1252.h"

#include <QList>

namespace platform {
namespace {

// The characters of bytes 0x80 to 0x9F; an unassigned byte stands for itself.
constexpr char16_t HighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char encodeOne(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    // 0x20AC is entry 0 and becomes byte 0x80; 0x0081 is entry 1 and becomes 0x81.
    for (int i = 0; i < 32; ++i)
        if (HighControls[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

QString fromWindows1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        // Where char is signed, bytes from 0x80 up are negative and would miss the range test; as
        // unsigned, 0x93 picks entry 19, 0x201C.
        const auto b = static_cast<unsigned char>(byte);
        *out++ = (b >= 0x80 && b < 0xA0) ? QChar(HighControls[b - 0x80]) : QChar(b);
    }
    return text;
}

QByteArray toWindows1252(QStringView text)
{
    QByteArray bytes;
    // An upper bound: a surrogate pair is two units but gives one byte.
    bytes.reserve(text.size());
    for (const char32_t c : text.toUcs4())
        bytes.append(encodeOne(c));
    return bytes;
}

} // namespace platform
