#include "app/link_controls.h"

#include "app/link_colours.h"
#include "app/remove_folder_dialog.h"
#include "link/local_player.h"
#include "link/player_names.h"
#include "platform/folder_picker.h"
#include "widgets/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QValidator>

using link_views::GameControlView;
using link_views::LocalPlayerView;
using link_views::PlayerListView;

namespace {

constexpr qint16 Enter = 13;
constexpr char16_t Delete = 127;

const QString NoPlayer = QStringLiteral("Geen Speler");

// Text that reaches the name box other than by typing (pasting with the mouse, dropping) obeys
// the same character rule as the keys.
class NameCharacters : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        for (const QChar c : input)
            if (c.unicode() < 32 || !player_names::nameKeyAccepted(c.unicode()))
                return Invalid;
        return Acceptable;
    }
};

// The character code a key press gives the box, or -1 for a key that types nothing (arrows,
// Delete, Home, a modifier alone): those keep their usual editing effect.
int characterCode(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        return Enter;
    const QString text = key.text();
    if (text.size() != 1 || text.at(0).unicode() == Delete)
        return -1;
    return text.at(0).unicode();
}

// Focus that moves because another window (a program, a menu) comes to the front or goes away.
bool switchesWindows(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

// Hands the name box's focus changes and typed characters to the name box's routines.
class NameBoxEvents : public QObject {
public:
    NameBoxEvents(NameBox& nameBox, QLineEdit* box)
        : QObject(box)
        , nameBox_(nameBox)
        , box_(box)
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != box_)
            return false;
        switch (event->type()) {
        case QEvent::FocusIn:
            // Coming back from another program or a menu to the box that still held the focus
            // is no change of control: the name being typed stays as it was, not selected.
            if (!(switchesWindows(static_cast<QFocusEvent*>(event)->reason()) && nameBox_.holdsFocus()))
                nameBox_.User_Name_GotFocus();
            return false;
        case QEvent::FocusOut:
            // Switching to another program or opening a menu is no change of control.
            if (!switchesWindows(static_cast<QFocusEvent*>(event)->reason()))
                nameBox_.User_Name_LostFocus();
            return false;
        case QEvent::KeyPress: {
            const int code = characterCode(*static_cast<QKeyEvent*>(event));
            if (code < 0)
                return false;
            qint16 keyAscii = static_cast<qint16>(code > 0x7fff ? 0x7fff : code);
            nameBox_.User_Name_KeyPress(keyAscii);
            return keyAscii == 0 || keyAscii == Enter;
        }
        default:
            return false;
        }
    }

private:
    NameBox& nameBox_;
    QLineEdit* box_;
};

} // namespace

// ---- The local player ----

void LocalPlayerControls::setUpNameBox(NameBox& nameBox)
{
    QLineEdit* box = ui_.User_Name;
    box->setMaxLength(player_names::MaxNameLength);
    box->setValidator(new NameCharacters(box));
    new NameBoxEvents(nameBox, box);
}

void LocalPlayerControls::setUsable(Item item, bool usable)
{
    switch (item) {
    case Item::frLokaal: ui_.frLokaal->setEnabled(usable); return;
    case Item::ShareStatus: ui_.ShareStatus->setEnabled(usable); return;
    case Item::Check1: ui_.Check1->setEnabled(usable); return;
    }
}

QString LocalPlayerControls::shownName() const
{
    return ui_.User_Name->text();
}

void LocalPlayerControls::showName(const QString& text)
{
    if (text.isEmpty())
        ui_.User_Name->clear();
    else
        ui_.User_Name->setText(text);
}

void LocalPlayerControls::selectName()
{
    // After the focus the click that gave it places the cursor; select once that is done.
    QPointer<QLineEdit> guarded(ui_.User_Name);
    QTimer::singleShot(0, ui_.User_Name, [guarded] {
        if (guarded && guarded->hasFocus())
            guarded->selectAll();
    });
}

void LocalPlayerControls::showPresent(bool present)
{
    link_colours::paintBackground(ui_.User_Name, present ? link_colours::Groen : link_colours::Rood);
}

bool LocalPlayerControls::present() const
{
    return ui_.ShareStatus->isChecked();
}

void LocalPlayerControls::setPresent(bool present)
{
    ui_.ShareStatus->setChecked(present);
}

void LocalPlayerControls::showConnected(bool connected)
{
    ui_.Check1->setChecked(connected);
}

void LocalPlayerControls::moveFocusOn()
{
    ui_.Cmd_AddFolder->setFocus();
}

// ---- The list of external players ----

void PlayerListControls::setUsable(Item item, bool usable)
{
    switch (item) {
    case Item::frExtern: ui_.frExtern->setEnabled(usable); return;
    case Item::cmdRequestToPlay: ui_.cmdRequestToPlay->setEnabled(usable); return;
    case Item::Cmd_AddFolder: ui_.Cmd_AddFolder->setEnabled(usable); return;
    case Item::Cmd_RemoveFolder: ui_.Cmd_RemoveFolder->setEnabled(usable); return;
    }
}

void PlayerListControls::showNoPlayers()
{
    QComboBox* list = ui_.Combo_ExternUsers;
    const QSignalBlocker quiet(list);
    if (list->count() == 0)
        list->addItem(NoPlayer);
    while (list->count() > 1)
        list->removeItem(list->count() - 1);
    list->setCurrentIndex(0);
}

void PlayerListControls::addPlayer(const QString& name)
{
    ui_.Combo_ExternUsers->addItem(name);
}

void PlayerListControls::removePlayer(int i)
{
    const QSignalBlocker quiet(ui_.Combo_ExternUsers);
    ui_.Combo_ExternUsers->removeItem(i);
}

void PlayerListControls::renamePlayer(int i, const QString& name)
{
    ui_.Combo_ExternUsers->setItemText(i, name);
}

void PlayerListControls::select(int i)
{
    ui_.Combo_ExternUsers->setCurrentIndex(i);
}

int PlayerListControls::selected() const
{
    return ui_.Combo_ExternUsers->currentIndex();
}

void PlayerListControls::showPresent(bool present)
{
    link_colours::paintBackground(ui_.Combo_ExternUsers, present ? link_colours::Groen : link_colours::Rood);
}

// ---- The dialogs ----

QWidget* LinkDialogControls::window() const
{
    return ui_.Combo_ExternUsers->window();
}

platform::MsgResult LinkDialogControls::ask(const QString& text, platform::MsgButtons buttons, platform::MsgIcon icon,
                                            const QString& title)
{
    return platform::MsgBox(text, buttons, icon, title, window());
}

QString LinkDialogControls::pickFolder()
{
    return platform::Browse_For_Folder(window());
}

void LinkDialogControls::chooseFolderToRemove(const std::function<void(int player)>& remove)
{
    Remove_Folder dialog(remove, window());
    dialog.exec();
}

// ---- The game control ----

void GameControlControls::setUsable(Button button, bool usable)
{
    switch (button) {
    case Button::cmdStart: ui_.cmdStart->setEnabled(usable); return;
    case Button::cmdDisconnect: ui_.cmdDisconnect->setEnabled(usable); return;
    case Button::cmdSluiten: ui_.cmdSluiten->setEnabled(usable); return;
    }
}
