#include "platform/folder_picker.h"

#include <QDir>
#include <QFileDialog>

namespace platform {
namespace {

FolderAnswerer& answerer()
{
    static FolderAnswerer current;
    return current;
}

QString withoutTrailingSeparator(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

} // namespace

QString Browse_For_Folder(QWidget* parent, const QString& startIn)
{
    // Without a start folder the dialog would open in the working folder, which is the program's
    // own folder when the game is started from its icon: start in the player's home instead.
    const QString start = startIn.isEmpty() ? QDir::homePath() : startIn;
    const QString chosen = answerer()
        ? answerer()()
        : QFileDialog::getExistingDirectory(parent, QStringLiteral("Kies een gedeelde map"), start,
                                            QFileDialog::ShowDirsOnly);
    return withoutTrailingSeparator(chosen);
}

void setFolderPickerAnswerer(FolderAnswerer newAnswerer)
{
    answerer() = std::move(newAnswerer);
}

} // namespace platform
