#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

// The lines of the log at `path` that end in a time, without their time ("getting data of
// extern players at ").
inline QStringList logTexts(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression timed(QStringLiteral("^(.* at )\\d\\d:\\d\\d:\\d\\d\r?$"));
    QStringList texts;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QRegularExpressionMatch match = timed.match(QString::fromUtf8(line));
        if (match.hasMatch())
            texts.append(match.captured(1));
    }
    return texts;
}
