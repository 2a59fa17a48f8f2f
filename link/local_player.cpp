/*
 * Runs the name box from focus to commit: gaining the focus prepares the text, keys are filtered
 * one by one, and losing the focus decides whether the text becomes the global LocalUser. Enter
 * ends in that same commit. Text that is refused gives way to the current name, and a new name
 * takes the player's presence away.
 */
#include "link/local_player.h"

#include "base/game_sounds.h"
#include "base/global.h"
#include "link/player_names.h"
#include "platform/settings.h"

namespace {

constexpr qint16 Enter = 13;

} // namespace

using link_views::LocalPlayerView;
using link_views::PlayerListView;

NameBox::NameBox(LocalPlayerView& local, PlayerListView& list, link_views::LinkDialogs& dialogs, GameSounds& sound)
    : local_(local)
    , list_(list)
    , dialogs_(dialogs)
    , sound_(sound)
{
}

QString NameBox::placeholderText()
{
    return QStringLiteral("je_naam");
}

void NameBox::setUp()
{
    local_.showName(placeholderText());
    local_.showPresent(false);
}

void NameBox::User_Name_GotFocus()
{
    holdsFocus_ = true;
    if (local_.shownName() == placeholderText()) {
        local_.showName(QString());
        return;
    }
    local_.selectName();
}

void NameBox::User_Name_KeyPress(qint16& KeyAscii)
{
    if (KeyAscii == Enter) {
        list_.setUsable(PlayerListView::Item::frExtern, true);
        // Cleared before the focus moves, because the move can run User_Name_LostFocus at once,
        // which sets it again; the direct call below then stays out and the name is not committed
        // twice.
        committed_ = false;
        local_.moveFocusOn();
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
    local_.showName(current.isEmpty() ? placeholderText() : current);
}

void NameBox::User_Name_LostFocus()
{
    Global& g = global();
    committed_ = true;
    holdsFocus_ = false;
    const QString t = local_.shownName();
    if (t.isEmpty()) {
        showCurrentName();
        return;
    }
    // The placeholder is never taken as a name; while there is no name yet it simply stays in the
    // box.
    if (t == placeholderText()) {
        if (!g.LocalUser.isEmpty())
            local_.showName(g.LocalUser);
        return;
    }
    if (t == g.LocalUser)
        return;
    // "." and ".." pass the key rule but can name no player.
    if (!player_names::isPlayerName(t)) {
        showCurrentName();
        return;
    }
    // Letter case is ignored: "ALFA" is refused when an external player is called "alfa".
    for (const ExternalPlayer& player : g.ExtUsers) {
        if (t.toLower() == player.name.toLower()) {
            sound_.Speel(2);
            dialogs_.ask(QStringLiteral("Deze naam is in gebruik door \u00e9\u00e9n van de externe spelers,\n"
                                        "gelieve een andere naam te gebruiken..."),
                         platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, QStringLiteral("Naam in gebruik"));
            showCurrentName();
            return;
        }
    }
    // Must come before LocalUser is overwritten. A first name has no predecessor, so nothing is
    // stored then.
    if (!g.LocalUser.isEmpty()) {
        g.OldLocalUser = g.LocalUser;
        platform::SaveSetting(QStringLiteral("OldLocalUser"), g.LocalUser);
    }
    g.LocalUser = t;
    platform::SaveSetting(QStringLiteral("LocalUser"), g.LocalUser);
    local_.setUsable(LocalPlayerView::Item::ShareStatus, true);
    // A change here runs the tick box's click, which already finds the new name in LocalUser; the
    // previous one is then in OldLocalUser.
    local_.setPresent(false);
    local_.showPresent(false);
}
