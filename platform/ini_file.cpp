#include "platform/ini_file.h"

#include "platform/temporary_files.h"
#include "platform/windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// A message file is a few hundred bytes and a saved game a few kilobytes; a larger file in the
// shared folder is damaged or hostile, and a read looks only at its start. A reader polls its
// file every 50 ms on the window's thread, so one read must stay short even then.
constexpr qint64 MaxReadBytes = 64 * 1024;

// A write rewrites the whole file, so it must see all of it: cutting the file at the part a
// reader looks at would lose the rest. Above this size, which no message file or saved game
// comes near, the write is refused and the file stays as it is.
constexpr qint64 MaxWriteBytes = 1024 * 1024;

const QByteArray Utf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");
const QByteArray LineEnd = QByteArrayLiteral("\r\n");

enum class Load { Read, Missing, Failed };

// How much of a file a load takes: the start of it for a read, all of it for a write.
enum class Extent { Start, Whole };

struct Loaded {
    Load status = Load::Missing;
    QByteArray bytes;
};

// Only a plain file is read, and a link under the file's name is not followed: the shared
// folder may hold anything under a message's name. A pipe would hold the open until a writer
// came, and a link to a private file would let a write copy that file into the shared folder.
// A whole load of a file above MaxWriteBytes fails.
Loaded loadFile(const QString& path, Extent extent)
{
    if (path.isEmpty())
        return {Load::Missing, {}};
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {errno == ENOENT || errno == ENOTDIR ? Load::Missing : Load::Failed, {}};
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return {Load::Failed, {}};
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {Load::Failed, {}};
    }
    // The whole load reads one byte past its limit, so a file that grew since fstat still fails.
    QByteArray bytes = file.read(extent == Extent::Start ? MaxReadBytes : MaxWriteBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {Load::Failed, {}};
    if (extent == Extent::Whole && bytes.size() > MaxWriteBytes)
        return {Load::Failed, {}};
    return {Load::Read, std::move(bytes)};
}

// Blanks, tabs, the line end and the old end-of-file mark ^Z pad a line.
bool isPadding(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r')
        || c == QLatin1Char('\n') || c == QChar(0x1A);
}

QStringView trimmed(QStringView s)
{
    while (!s.isEmpty() && isPadding(s.front()))
        s = s.mid(1);
    while (!s.isEmpty() && isPadding(s.back()))
        s.chop(1);
    return s;
}

bool isBlank(QByteArrayView raw)
{
    for (const char byte : raw)
        if (!isPadding(QLatin1Char(byte)))
            return false;
    return true;
}

struct Line {
    enum Kind { Other, Section, Key } kind = Other;
    QString name;
    QString value;
};

Line parseLine(const QString& raw)
{
    const QStringView line = trimmed(raw);
    if (line.startsWith(QLatin1Char('['))) {
        const qsizetype close = line.indexOf(QLatin1Char(']'));
        if (close < 0)
            return {};
        return {Line::Section, trimmed(line.mid(1, close - 1)).toString(), {}};
    }
    if (line.startsWith(QLatin1Char(';')))
        return {};
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0)
        return {};
    return {Line::Key, trimmed(line.left(equals)).toString(), trimmed(line.mid(equals + 1)).toString()};
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString unquoted(const QString& value)
{
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

void endLine(QByteArray& line)
{
    if (!line.endsWith('\n') && !line.endsWith('\r'))
        line.append(LineEnd);
}

// Replaces `path` in one step: the new contents go to a temporary file in the same folder,
// which is then renamed over it. The temporary name ends in ".tmp", never in the extension of
// a message file, so the opponent never takes it for one, and names its owner
// (platform/temporary_files), whose next start removes it when a killed write left it behind.
bool replaceFile(const QString& path, const QByteArray& bytes)
{
    const QDir folder = QFileInfo(path).dir();
    QFile temp;
    for (int attempt = 0; attempt < 100 && !temp.isOpen(); ++attempt) {
        temp.setFileName(temporaryFileName(folder));
        if (!temp.open(QIODevice::WriteOnly | QIODevice::NewOnly) && !temp.exists())
            return false;
    }
    if (!temp.isOpen())
        return false;
    const bool written = temp.write(bytes) == bytes.size() && temp.flush();
    temp.close();
    if (!written || std::rename(QFile::encodeName(temp.fileName()).constData(),
                                QFile::encodeName(path).constData()) != 0) {
        temp.remove();
        return false;
    }
    return true;
}

} // namespace

// Where a key stands: the first section of that name, the first key of that name in it, and
// the last non-blank line of the section (the header when the section is empty).
struct ProfileText::Place {
    qsizetype section = -1;
    qsizetype key = -1;
    qsizetype lastEntry = -1;
    QString value;
};

ProfileText ProfileText::fromBytes(QByteArray bytes)
{
    ProfileText text;
    if (bytes.startsWith(Utf8Bom)) {
        text.utf8_ = true;
        bytes.remove(0, Utf8Bom.size());
    }
    // A line ends in CRLF, LF or a bare CR.
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes.at(end) != '\n' && bytes.at(end) != '\r')
            ++end;
        if (end < bytes.size() && bytes.at(end) == '\r' && end + 1 < bytes.size() && bytes.at(end + 1) == '\n')
            ++end;
        end = std::min(end + 1, bytes.size());
        text.lines_.append(bytes.mid(start, end - start));
        start = end;
    }
    return text;
}

std::optional<ProfileText> ProfileText::loadWhole(const QString& file)
{
    Loaded loaded = loadFile(file, Extent::Whole);
    if (file.isEmpty() || loaded.status == Load::Failed)
        return std::nullopt;
    return fromBytes(std::move(loaded.bytes));
}

ProfileText ProfileText::loadStart(const QString& file)
{
    Loaded loaded = loadFile(file, Extent::Start);
    return loaded.status == Load::Read ? fromBytes(std::move(loaded.bytes)) : ProfileText();
}

QString ProfileText::decode(const QByteArray& raw) const
{
    return utf8_ ? QString::fromUtf8(raw) : fromWindows1252(raw);
}

QByteArray ProfileText::encode(const QString& text) const
{
    return utf8_ ? text.toUtf8() : toWindows1252(text);
}

ProfileText::Place ProfileText::locate(const QString& section, const QString& key) const
{
    Place place;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        if (isBlank(lines_.at(i)))
            continue; // neither a section, nor a key, nor the last entry
        const Line line = parseLine(decode(lines_.at(i)));
        if (place.section < 0) {
            if (line.kind == Line::Section && sameName(line.name, section))
                place.section = place.lastEntry = i;
            continue;
        }
        if (line.kind == Line::Section)
            break;
        place.lastEntry = i;
        if (place.key < 0 && line.kind == Line::Key && sameName(line.name, key)) {
            place.key = i;
            place.value = line.value;
        }
    }
    return place;
}

void ProfileText::setString(const QString& section, const QString& key, const QString& value)
{
    const QByteArray keyLine = encode(key + QLatin1Char('=') + value) + LineEnd;
    const Place place = locate(section, key);
    if (place.key >= 0) {
        lines_[place.key] = keyLine;
    } else if (place.section >= 0) {
        endLine(lines_[place.lastEntry]);
        lines_.insert(place.lastEntry + 1, keyLine);
    } else {
        if (!lines_.isEmpty())
            endLine(lines_.last());
        lines_.append(encode(QLatin1Char('[') + section + QLatin1Char(']')) + LineEnd);
        lines_.append(keyLine);
    }
}

QString ProfileText::string(const QString& section, const QString& key, const QString& defaultValue) const
{
    QString value = defaultValue;
    while (value.endsWith(QLatin1Char(' ')))
        value.chop(1);
    const Place place = locate(section, key);
    if (place.key >= 0)
        value = unquoted(place.value);
    return value.left(IniBufferSize - 1);
}

QByteArray ProfileText::bytes() const
{
    QByteArray bytes = utf8_ ? Utf8Bom : QByteArray();
    for (const QByteArray& line : lines_)
        bytes.append(line);
    return bytes;
}

bool ProfileText::save(const QString& file) const
{
    return !file.isEmpty() && replaceFile(file, bytes());
}

bool writeProfileString(const QString& section, const QString& key, const QString& value,
                        const QString& file)
{
    std::optional<ProfileText> text = ProfileText::loadWhole(file);
    if (!text)
        return false;
    text->setString(section, key, value);
    return text->save(file);
}

QString readProfileString(const QString& section, const QString& key, const QString& defaultValue,
                          const QString& file)
{
    return ProfileText::loadStart(file).string(section, key, defaultValue);
}

std::optional<qint16> parseProfileNumber(QStringView text)
{
    text = text.trimmed();
    qsizetype i = 0;
    const bool negative = i < text.size() && text.at(i) == QLatin1Char('-');
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        ++i;
    if (i == text.size())
        return std::nullopt;
    qint32 magnitude = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - u'0');
        if (magnitude > 32768)
            return std::nullopt;
    }
    const qint32 number = negative ? -magnitude : magnitude;
    if (number > 32767)
        return std::nullopt;
    return static_cast<qint16>(number);
}

qint16 readProfileNumber(const QString& section, const QString& key, qint16 defaultValue,
                         const QString& file)
{
    const QString text = readProfileString(section, key, QString::number(defaultValue), file);
    return parseProfileNumber(text).value_or(defaultValue);
}

} // namespace platform
