#pragma once

#include <QDir>
#include <QImage>
#include <QString>

// The program folder the build writes the installed data into.
inline QDir installedData()
{
    return QDir(QString::fromUtf8(TARVELON_TEST_DATA_DIR));
}

inline QImage installedPicture(const QString& relative)
{
    return QImage(installedData().filePath(relative));
}
