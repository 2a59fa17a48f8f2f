#pragma once

#include <QString>
#include <functional>

class QWidget;

// The system's folder picker. Tests install an answerer that picks instead of showing it.
namespace platform {

// Shows the folder picker (folders only), open in startIn or else in the user's home folder, and
// gives the chosen folder without a trailing separator ("/" stays "/"), or "" when the player
// cancels.
QString Browse_For_Folder(QWidget* parent = nullptr, const QString& startIn = QString());

using FolderAnswerer = std::function<QString()>;
void setFolderPickerAnswerer(FolderAnswerer answerer);

} // namespace platform
