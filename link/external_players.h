#pragma once

#include "link/link_views.h"

struct Guards;
class GameSounds;

// The list of external players: one shared folder per player, shown in Combo_ExternUsers
// (item 0 "Geen Speler", item i the player of Folder(i)) and kept in the settings. Every change
// of the list runs with `Busy` held, so the polls stay out.
class ExternalPlayers {
public:
    ExternalPlayers(link_views::PlayerListView& list, link_views::LinkDialogs& dialogs, GameSounds& sound, Guards& guards);

    // Gives the list its start state (red).
    void setUp();

    // An empty list: no players, only "Geen Speler", selected.
    void clear();
    // The players as stored in the settings; enables Cmd_RemoveFolder when there is one.
    void load();

    // The list's selection becomes CurExtUser; a newly selected player counts as not yet seen.
    void Combo_ExternUsers_Click();
    // Adds the folder the player picks, with a placeholder name for its player.
    void Cmd_AddFolder_Click();
    // Shows the removal dialog; afterwards the selection is taken over again.
    void Cmd_RemoveFolder_Click();

    // Removes player `sel` (1 or more): the later slots move down one, in memory and in the
    // settings, the last slot is emptied, and the selection follows its player (or goes to
    // "Geen Speler" when he was removed).
    void removePlayer(int sel);

private:
    // Selects item `index` of the list and runs its click handler.
    void select(int index);
    void warn(const QString& text, const QString& title);

    link_views::PlayerListView& list_;
    link_views::LinkDialogs& dialogs_;
    GameSounds& sound_;
    Guards& guards_;
};
