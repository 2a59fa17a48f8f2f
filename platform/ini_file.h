#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// Profile (INI) files exactly as the Windows profile calls read and write them, so that a copy
// of the game on Linux and one on Windows understand each other's message files and saved
// games through the shared folder.
//
// Format written: "[SECTION]\r\nKEY=value\r\n", CRLF line ends, no byte-order mark,
// Windows-1252 text, no blanks around "=", values written verbatim (never quoted).
namespace platform {

// A value read comes back in a buffer of this size: at most IniBufferSize - 1 characters.
constexpr int IniBufferSize = 1000;

// A profile file held in memory as its lines of bytes. Setting and reading a key follow the
// same rules as writeProfileString and readProfileString below (which are built on it), so a
// file built here key by key has exactly the bytes those calls would give it one write at a
// time, and save() writes it once. A line that no set touches keeps its bytes and line end.
class ProfileText {
public:
    // An empty file: the first set makes it "[section]\r\nkey=value\r\n".
    ProfileText() = default;

    // The whole file as a write sees it; a missing file is an empty text. Nothing comes back
    // when the file cannot be read, is no plain file, or is larger than any message file or
    // saved game (1 MiB).
    static std::optional<ProfileText> loadWhole(const QString& file);
    // The start of the file as a read sees it (64 KiB, so that a reader polling a huge damaged
    // file stays quick); a missing or unreadable file is an empty text.
    static ProfileText loadStart(const QString& file);

    // Replaces the key's line where it stands, or adds the key after the last entry of its
    // section, or appends the section with the key.
    void setString(const QString& section, const QString& key, const QString& value);
    // The key's value, trimmed, one pair of surrounding quotes stripped, at most IniBufferSize - 1
    // characters; a missing section or key gives `defaultValue` without its trailing blanks.
    QString string(const QString& section, const QString& key, const QString& defaultValue) const;

    QByteArray bytes() const;
    // Replaces `file` with bytes() atomically (a temporary file in the same folder, then a
    // rename): a reader sees the old file or the new one, and a failed save leaves the old one.
    bool save(const QString& file) const;

private:
    struct Place;
    static ProfileText fromBytes(QByteArray bytes);
    Place locate(const QString& section, const QString& key) const;
    QString decode(const QByteArray& raw) const;
    QByteArray encode(const QString& text) const;

    bool utf8_ = false;        // the file starts with a UTF-8 byte-order mark
    QList<QByteArray> lines_;  // each with its own line end, without the byte-order mark
};

// Writes one key, as the profile-string write does. A missing file becomes
// "[section]\r\nkey=value\r\n" (the folder is never created). In an existing file every other
// line stays as it is; section and key are found without regard to case (the first match);
// an existing key's line is replaced where it stands; a new key goes after the last entry of
// its section; a missing section is appended at the end. The file is replaced atomically
// (a temporary file in the same folder, then a rename), so a reader never sees half a file.
// A line of the file ends in CRLF, LF or a bare CR. The whole file is read and rewritten;
// a file larger than any message file or saved game (1 MiB) is refused and left untouched.
// Returns false when the file could not be read or written; the game does not test it.
bool writeProfileString(const QString& section, const QString& key, const QString& value,
                        const QString& file);

// Reads one key, as the profile-string read does, from the file as it is now (nothing is
// cached). A missing file, section or key, or a file that cannot be read, gives
// `defaultValue` with its trailing blanks removed. The value is trimmed, one pair of matching
// surrounding quotes (" or ') is stripped, and an existing empty key gives "" rather than the
// default. At most IniBufferSize - 1 characters come back. Only the first 64 KiB of the file
// are looked at, so that a reader polling a huge damaged file stays quick.
QString readProfileString(const QString& section, const QString& key, const QString& defaultValue,
                          const QString& file);

// A number as the game accepts it from a file: optional blanks, an optional sign and digits,
// within -32768..32767. Anything else is no number.
std::optional<qint16> parseProfileNumber(QStringView text);

// Reads one key as a number. A value that is missing, not a number or out of range gives
// `defaultValue`, so a reader that polls for a key keeps waiting instead of acting on garbage.
qint16 readProfileNumber(const QString& section, const QString& key, qint16 defaultValue,
                         const QString& file);

} // namespace platform
