#pragma once

#include <QDialog>

class ExternalPlayers;
class QComboBox;
class QLabel;
class QPushButton;

// The dialog "Verwijder Map": pick one of the shared folders and remove it with its player.
// It is made afresh each time and closes after a removal or on "Sluiten".
class Remove_Folder : public QDialog {
    Q_OBJECT
public:
    Remove_Folder(ExternalPlayers& players, QWidget* parent = nullptr);

    void Combo_Folders_Click();
    void Cmd_Remove_Click();
    void Cmd_Close_Click();

    QComboBox* Combo_Folders = nullptr;
    QPushButton* Cmd_Remove = nullptr;
    QPushButton* Cmd_Close = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;

private:
    ExternalPlayers& players_;
};
