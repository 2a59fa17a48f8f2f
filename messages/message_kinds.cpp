/*
 * Holds the table of message kinds and answers questions about kinds and file names from it. Rows
 * stand at the index of their enum value, which is checked when compiling, so info is a plain
 * lookup. The toss files are the exception: their digits vary, so extensions leaves them out and
 * isMessageFile matches them by pattern. deleteMessageFiles relies on that match to spare other
 * files.
 */
#include "messages/message_kinds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace message_kinds {

namespace {

using Key = CompletionKey;
// Its null key ends the list for completionKeys, so it may only follow real keys.
constexpr Key None{};
constexpr Key Differs(const char* key) { return {key, Key::NumberDiffers, 0}; }

// A new kind needs its enumerator, its row and a higher count together. A row left out leaves a
// zero-filled last one, whose kind 0 fails the assertion below.
constexpr std::array<KindInfo, 17> Kinds = {{
    // kind, name, extension, section, default, completion keys, pending, delete until gone
    {Kind::IdBestand, "IdBestand", ".xid", "GENERAL", nullptr, {None, None}, false, true},
    {Kind::UitnodigingBestand, "UitnodigingBestand", ".rqs", "GENERAL", nullptr, {None, None}, false, true},
    {Kind::AanvaardingBestand, "AanvaardingBestand", ".acc", "GENERAL", nullptr, {None, None}, false, false},
    {Kind::StartBestand, "StartBestand", ".goo", "GENERAL", nullptr, {None, None}, false, false},
    {Kind::OpgooiBestand, "OpgooiBestand", ".d", "GENERAL", nullptr, {None, None}, false, true},
    {Kind::KaartenBestand, "KaartenBestand", ".mkk", "GENERAL", nullptr, {None, None}, false, true},
    {Kind::EindeBeurtBestand, "EindeBeurtBestand", ".eot", "GENERAL", "-1", {Differs("TURN"), None}, true, false},
    {Kind::StopBestand, "StopBestand", ".stp", "GAME", "FAIL", {Key{"STATUS", Key::TextDiffers, 0}, None}, true, false},
    {Kind::WorpBestand, "WorpBestand", ".wrp", "GENERAL", "-1", {Differs("D1"), Differs("D2")}, true, false},
    {Kind::ActieBestand, "ActieBestand", ".act", "GENERAL", "", {Key{"VEHTAG", Key::TextDiffers, 0}, None}, true, false},
    {Kind::RadioYamboBestand, "RadioYamboBestand", ".ryc", "GENERAL", "-1", {Differs("CARD"), None}, true, false},
    // The Personnel draw and exchange files are awaited like every other turn message.
    {Kind::PersonnelTrekBestand, "PersonnelTrekBestand", ".pna", "GENERAL", "-1", {Differs("CARD"), None}, true, false},
    {Kind::PersonnelRuilBestand, "PersonnelRuilBestand", ".pnc", "GENERAL", "-1", {Differs("CARDIND"), Differs("CARDIN")}, true, false},
    {Kind::RadioYamboKeuzeBestand, "RadioYamboKeuzeBestand", ".ray", "GENERAL", "-1", {Key{"V3", Key::NumberEquals, 100}, None}, true, false},
    // The writer of a played Personnel card waits for the answer file instead.
    {Kind::PersonnelGebruikBestand, "PersonnelGebruikBestand", ".pnu", "GENERAL", "-1", {Key{"V3", Key::NumberEquals, 100}, None}, false, false},
    // The asker waits for the answer, or until its own question is gone.
    {Kind::VraagBestand, "VraagBestand", ".ask", "GENERAL", "-1", {Differs("QUESTION"), None}, false, false},
    {Kind::AntwoordBestand, "AntwoordBestand", ".ans", "GENERAL", "-1", {Differs("ANSWER"), None}, true, false},
}};

constexpr bool tableInEnumOrder()
{
    for (std::size_t i = 0; i < Kinds.size(); ++i)
        if (static_cast<std::size_t>(Kinds[i].kind) != i)
            return false;
    return true;
}
static_assert(tableInEnumOrder());

} // namespace

std::span<const CompletionKey> KindInfo::completionKeys() const
{
    // WorpBestand gives 2, StopBestand 1 and IdBestand 0. The span points into this KindInfo and
    // must not outlive it.
    std::size_t count = 0;
    while (count < completion.size() && completion[count].key)
        ++count;
    return {completion.data(), count};
}

std::span<const KindInfo> kinds()
{
    return Kinds;
}

const KindInfo& info(Kind kind)
{
    // No bounds check: kind must be one of the enumerators.
    return Kinds[static_cast<std::size_t>(kind)];
}

bool belongsToGame(Kind kind)
{
    // A kind added later counts as part of the game unless it is excluded here, and
    // deleteGameFiles then deletes its files.
    return kind != Kind::IdBestand && kind != Kind::UitnodigingBestand && kind != Kind::AanvaardingBestand;
}

bool writtenInOwnTurn(Kind kind)
{
    switch (kind) {
    case Kind::EindeBeurtBestand:
    case Kind::WorpBestand:
    case Kind::ActieBestand:
    case Kind::RadioYamboBestand:
    case Kind::PersonnelTrekBestand:
    case Kind::PersonnelRuilBestand:
    case Kind::RadioYamboKeuzeBestand:
    case Kind::PersonnelGebruikBestand:
        return true;
    // The player link's files and the start, toss, deck, stop, question and answer files end here,
    // as does a new kind until it is listed.
    default:
        return false;
    }
}

const QStringList& extensions()
{
    static const QStringList list = [] {
        QStringList result;
        // A bare .d would match names such as notes.d, so the toss kind is left out.
        for (const KindInfo& kind : Kinds)
            if (kind.kind != Kind::OpgooiBestand)
                result.append(QString::fromLatin1(kind.extension));
        return result;
    }();
    return list;
}

bool isMessageFile(const QString& fileName)
{
    for (const QString& extension : extensions())
        if (fileName.endsWith(extension, Qt::CaseInsensitive))
            return true;
    // The toss files: ".d" followed by exactly two digits.
    const qsizetype n = fileName.size();
    // blue.d07 has n = 8: the dot at 4, d at 5, digits at 6 and 7. isDigit also accepts digits of
    // other scripts, hence the limit of 128.
    return n >= 4 && fileName.at(n - 4) == QLatin1Char('.')
        && fileName.at(n - 3).toLower() == QLatin1Char('d')
        && fileName.at(n - 2).isDigit() && fileName.at(n - 1).isDigit()
        && fileName.at(n - 2).unicode() < 128 && fileName.at(n - 1).unicode() < 128;
}

void deleteMessageFiles(const QString& folder)
{
    // An empty path would make QDir list the working directory.
    if (folder.isEmpty())
        return;
    const QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        // isFile follows links, so a link to a file has to be excluded by its own test.
        if (entry.isFile() && !entry.isSymLink() && isMessageFile(entry.fileName()))
            QFile::remove(entry.filePath());
    }
}

} // namespace message_kinds
