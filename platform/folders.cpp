/*
 * Answers path questions through Qt: where the program and its data lie, and whether a path
 * exists.
 */
#include "platform/folders.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString localDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

bool File_Exists(const QString& path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

QString Add_Backslash(const QString& path)
{
    // An empty path becomes "/", the root folder.
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

} // namespace platform
