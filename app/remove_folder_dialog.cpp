/*
 * Lets the user choose a shared folder and passes the number of its player to the remove callback.
 * The row in the combo box doubles as the player number, so the fixed first row and the order of
 * ExtUsers must stay in step with it. Each change of row goes through Combo_Folders_Click, which
 * sets the label and decides whether the remove button can be used.
 */
#include "app/remove_folder_dialog.h"

#include "widgets/controls.h"
#include "base/global.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Hands the widget back in its own type, so that it can be created, named and stored in one
// expression.
template <typename W>
W* named(W* widget, const QString& layoutName, bool captionIsName = false)
{
    nameControl(widget, layoutName, captionIsName);
    return widget;
}

} // namespace

Remove_Folder::Remove_Folder(std::function<void(int player)> remove, QWidget* parent)
    : QDialog(parent)
    , remove_(std::move(remove))
{
    setWindowTitle(QStringLiteral("Verwijder Map"));
    setObjectName(QStringLiteral("Remove_Folder"));
    setAccessibleName(windowTitle());
    setModal(true);

    Label1 = named(new QLabel(QStringLiteral("Selecteer de Map die wenst te verwijderen en klik dan op de knop \"Verwijder\""), this),
                   QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Combo_Folders = named(new QComboBox(this), QStringLiteral("Combo_Folders"));
    Combo_Folders->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Label2 = named(new QLabel(this), QStringLiteral("Label2"));
    // A player's name may hold characters that look like markup; as plain text they appear
    // literally.
    Label2->setTextFormat(Qt::PlainText);
    Cmd_Remove = named(new QPushButton(QStringLiteral("Verwijder"), this), QStringLiteral("Cmd_Remove"), true);
    Cmd_Close = named(new QPushButton(QStringLiteral("Sluiten"), this), QStringLiteral("Cmd_Close"), true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Cmd_Remove);
    buttons->addWidget(Cmd_Close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Combo_Folders);
    layout->addWidget(Label2);
    layout->addLayout(buttons);

    // Has to be added first: it takes row 0 and so moves the first folder to row 1.
    Combo_Folders->addItem(QStringLiteral("Geen Map"));
    for (const ExternalPlayer& player : global().ExtUsers)
        Combo_Folders->addItem(player.folder);
    Combo_Folders->setCurrentIndex(0);
    // The signal is not connected yet, so the label is brought in line with row 0 by hand.
    Combo_Folders_Click();
    Cmd_Remove->setEnabled(false);

    // Connected after the filling, because the first addItem moves the index from -1 to 0 and
    // would run the handler halfway through the construction.
    connect(Combo_Folders, &QComboBox::currentIndexChanged, this, [this] { Combo_Folders_Click(); });
    connect(Cmd_Remove, &QPushButton::clicked, this, [this] { Cmd_Remove_Click(); });
    connect(Cmd_Close, &QPushButton::clicked, this, [this] { Cmd_Close_Click(); });
}

// Looks the player up again at each change; a row without a player clears the label and disables
// removal.
void Remove_Folder::Combo_Folders_Click()
{
    // Item i of the folders is the folder of player i.
    const ExternalPlayer* player = global().ExtUsers.player(Combo_Folders->currentIndex());
    if (player) {
        Cmd_Remove->setEnabled(true);
        Label2->setText(QStringLiteral("Geselecteerde Map wordt gedeeld met ") + player->name);
    } else {
        Cmd_Remove->setEnabled(false);
        Label2->clear();
    }
}

void Remove_Folder::Cmd_Remove_Click()
{
    const int sel = Combo_Folders->currentIndex();
    // Row 0 is "Geen Map" and -1 means no row; neither reaches the callback, yet the dialog closes
    // all the same.
    if (sel >= 1)
        remove_(sel);
    accept();
}

void Remove_Folder::Cmd_Close_Click()
{
    reject();
}
