#include "platform/folder_picker.h"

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

QString Browse_For_Folder(QWidget* parent)
{
    const QString chosen = answerer()
        ? answerer()()
        : QFileDialog::getExistingDirectory(parent, QStringLiteral("Kies een gedeelde map"), QString(),
                                            QFileDialog::ShowDirsOnly);
    return withoutTrailingSeparator(chosen);
}

void setFolderPickerAnswerer(FolderAnswerer newAnswerer)
{
    answerer() = std::move(newAnswerer);
}

} // namespace platform
