#include "link/local_player.h"

#include "widgets/controls.h"
#include "base/global.h"
#include "base/game_sounds.h"
#include "link/link_colours.h"
#include "link/player_names.h"
#include "platform/dialogs.h"
#include "platform/settings.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QValidator>

namespace {

constexpr qint16 Enter = 13;
constexpr char16_t Delete = 127;

// Text that reaches the box other than by typing (pasting with the mouse, dropping) obeys the
// same character rule as the keys.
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

} // namespace

NameBox::NameBox(Controls& ui, GameSounds& sound)
    : ui_(ui)
    , sound_(sound)
{
}

QString NameBox::placeholderText()
{
    return QStringLiteral("je_naam");
}

void NameBox::setUp()
{
    QLineEdit* box = ui_.User_Name;
    box->setMaxLength(player_names::MaxNameLength);
    box->setValidator(new NameCharacters(box));
    box->setText(placeholderText());
    link_colours::paintBackground(box, link_colours::Rood);
    box->installEventFilter(this);
}

bool NameBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != ui_.User_Name)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        // Coming back from another program or a menu to the box that still held the focus is
        // no change of control: the name being typed stays as it was, not selected.
        if (!(switchesWindows(static_cast<QFocusEvent*>(event)->reason()) && holdsFocus_))
            User_Name_GotFocus();
        return false;
    case QEvent::FocusOut:
        // Switching to another program or opening a menu is no change of control.
        if (!switchesWindows(static_cast<QFocusEvent*>(event)->reason()))
            User_Name_LostFocus();
        return false;
    case QEvent::KeyPress: {
        const int code = characterCode(*static_cast<QKeyEvent*>(event));
        if (code < 0)
            return false;
        qint16 keyAscii = static_cast<qint16>(code > 0x7fff ? 0x7fff : code);
        User_Name_KeyPress(keyAscii);
        return keyAscii == 0 || keyAscii == Enter;
    }
    default:
        return false;
    }
}

void NameBox::User_Name_GotFocus()
{
    QLineEdit* box = ui_.User_Name;
    holdsFocus_ = true;
    if (box->text() == placeholderText()) {
        box->clear();
        return;
    }
    // After the focus the click that gave it places the cursor; select once that is done.
    QPointer<QLineEdit> guarded(box);
    QTimer::singleShot(0, box, [guarded] {
        if (guarded && guarded->hasFocus())
            guarded->selectAll();
    });
}

void NameBox::User_Name_KeyPress(qint16& KeyAscii)
{
    if (KeyAscii == Enter) {
        ui_.frExtern->setEnabled(true);
        committed_ = false;
        ui_.Cmd_AddFolder->setFocus();
        // In a window that is not the active one the focus moves without telling the box; the
        // name is committed all the same, or the name prompt would never end.
        if (!committed_)
            User_Name_LostFocus();
        return;
    }
    if (!player_names::nameKeyAccepted(KeyAscii))
        KeyAscii = 0;
}

void NameBox::showCurrentName()
{
    const QString& current = global().LocalUser;
    ui_.User_Name->setText(current.isEmpty() ? placeholderText() : current);
}

void NameBox::User_Name_LostFocus()
{
    Global& g = global();
    committed_ = true;
    holdsFocus_ = false;
    const QString t = ui_.User_Name->text();
    if (t.isEmpty()) {
        showCurrentName();
        return;
    }
    if (t == placeholderText()) {
        if (!g.LocalUser.isEmpty())
            ui_.User_Name->setText(g.LocalUser);
        return;
    }
    if (t == g.LocalUser)
        return;
    // "." and ".." pass the key rule but can name no player.
    if (!player_names::isPlayerName(t)) {
        showCurrentName();
        return;
    }
    for (const ExternalPlayer& player : g.ExtUsers) {
        if (t.toLower() == player.name.toLower()) {
            sound_.Speel(2);
            platform::MsgBox(QStringLiteral("Deze naam is in gebruik door \u00e9\u00e9n van de externe spelers,\n"
                                            "gelieve een andere naam te gebruiken..."),
                             platform::MsgButtons::Ok, platform::MsgIcon::Exclamation,
                             QStringLiteral("Naam in gebruik"), ui_.User_Name->window());
            showCurrentName();
            return;
        }
    }
    if (!g.LocalUser.isEmpty()) {
        g.OldLocalUser = g.LocalUser;
        platform::SaveSetting(QStringLiteral("OldLocalUser"), g.LocalUser);
    }
    g.LocalUser = t;
    platform::SaveSetting(QStringLiteral("LocalUser"), g.LocalUser);
    ui_.ShareStatus->setEnabled(true);
    ui_.ShareStatus->setChecked(false);
    link_colours::paintBackground(ui_.User_Name, link_colours::Rood);
}
