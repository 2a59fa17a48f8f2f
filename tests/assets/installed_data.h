#pragma once

#include <QDir>
#include <QImage>
#include <QString>

// The program folder the build writes the installed data into: TARVELON_DATA when the test run
// sets it, else the build's own program folder.
inline QDir installedData()
{
    const QString chosen = qEnvironmentVariable("TARVELON_DATA");
    return QDir(chosen.isEmpty() ? QString::fromUtf8(TARVELON_TEST_DATA_DIR) : chosen);
}

inline QImage installedPicture(const QString& relative)
{
    return QImage(installedData().filePath(relative));
}
