/*
 * Tells message files from others by the end of their name and clears them out of a folder. The
 * deletion lists the folder once, without its subfolders, and puts each entry through the name
 * test. Files with other names stay.
 */
#include "app/message_kinds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace message_kinds {

const QStringList& extensions()
{
    static const QStringList list = {
        QStringLiteral(".xid"), QStringLiteral(".rqs"), QStringLiteral(".acc"), QStringLiteral(".goo"),
        QStringLiteral(".mkk"), QStringLiteral(".eot"), QStringLiteral(".stp"), QStringLiteral(".wrp"),
        QStringLiteral(".act"), QStringLiteral(".ryc"), QStringLiteral(".ray"), QStringLiteral(".pna"),
        QStringLiteral(".pnu"), QStringLiteral(".pnc"), QStringLiteral(".ask"), QStringLiteral(".ans"),
    };
    return list;
}

bool isMessageFile(const QString& fileName)
{
    for (const QString& extension : extensions())
        if (fileName.endsWith(extension, Qt::CaseInsensitive))
            return true;
    // The toss files: ".d" followed by exactly two digits.
    const qsizetype n = fileName.size();
    // The length test comes first, so that n - 4 is a valid index. isDigit also accepts digits of
    // other scripts, hence the limit of 128: "a.D07" passes, "a.d7" does not.
    return n >= 4 && fileName.at(n - 4) == QLatin1Char('.')
        && fileName.at(n - 3).toLower() == QLatin1Char('d')
        && fileName.at(n - 2).isDigit() && fileName.at(n - 1).isDigit()
        && fileName.at(n - 2).unicode() < 128 && fileName.at(n - 1).unicode() < 128;
}

void deleteMessageFiles(const QString& folder)
{
    // QDir takes an empty path as the working directory, whose message files would then be
    // deleted.
    if (folder.isEmpty())
        return;
    const QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isFile() && !entry.isSymLink() && isMessageFile(entry.fileName()))
            QFile::remove(entry.filePath());
    }
}

} // namespace message_kinds
