#pragma once

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

// The dialog "Verwijder Map": pick one of the shared folders and remove it with its player.
// It is made afresh each time and closes after a removal or on "Sluiten". A removal runs
// `remove` with the player's number while the dialog is still open.
class Remove_Folder : public QDialog {
    Q_OBJECT
public:
    Remove_Folder(std::function<void(int player)> remove, QWidget* parent = nullptr);

    void Combo_Folders_Click();
    void Cmd_Remove_Click();
    void Cmd_Close_Click();

    QComboBox* Combo_Folders = nullptr;
    QPushButton* Cmd_Remove = nullptr;
    QPushButton* Cmd_Close = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;

private:
    std::function<void(int player)> remove_;
};
