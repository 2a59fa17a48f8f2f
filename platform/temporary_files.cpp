/*
 * Names temporary files by owner tag, process and serial number, and later deletes those with the
 * same tag. Setting the owner also derives the tag, the only part of it that naming and removal
 * read. The scoped object restores the former owner through the same setter.
 */
#include "platform/temporary_files.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace platform {
namespace {

QString owner_;
QString tag_;

QString tagOf(const QString& owner)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9]{1,32}$"));
    if (owner.isEmpty() || plain.match(owner).hasMatch())
        return owner;
    // The hash gives one owner the same tag in every run, without which its leftovers would not be
    // found.
    return QString::fromLatin1(QCryptographicHash::hash(owner.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

} // namespace

void setTemporaryFileOwner(const QString& owner)
{
    owner_ = owner;
    tag_ = tagOf(owner);
}

QString temporaryFileOwner()
{
    return owner_;
}

QString temporaryFileName(const QDir& folder)
{
    static int serial = 0;
    const QString process = QString::number(QCoreApplication::applicationPid());
    const QString who = tag_.isEmpty() ? process : tag_ + QLatin1Char('-') + process;
    // With the tag anna and process 4242 the first name is .tarvelon-anna-4242-1.tmp; without a
    // tag it is .tarvelon-4242-1.tmp.
    return folder.filePath(QStringLiteral(".tarvelon-%1-%2.tmp").arg(who).arg(++serial));
}

QStringList removeOwnTemporaryFiles(const QString& folder)
{
    QStringList removed;
    if (tag_.isEmpty() || folder.isEmpty())
        return removed;
    // Any process id matches, as leftovers carry the id of an earlier run.
    const QRegularExpression own(QStringLiteral("^\\.tarvelon-%1-\\d+-\\d+\\.tmp$").arg(tag_));
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& file : files) {
        // isFile() follows links, so a link to a regular file needs its own test.
        if (file.isSymLink() || !file.isFile() || !own.match(file.fileName()).hasMatch())
            continue;
        if (QFile::remove(file.filePath()))
            removed << file.filePath();
    }
    return removed;
}

ScopedTemporaryFileOwner::ScopedTemporaryFileOwner(const QString& owner)
    : before_(owner_)
{
    setTemporaryFileOwner(owner);
}

ScopedTemporaryFileOwner::~ScopedTemporaryFileOwner()
{
    setTemporaryFileOwner(before_);
}

} // namespace platform
