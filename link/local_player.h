#pragma once

#include "link/link_views.h"

#include <QtGlobal>

class GameSounds;

// The local player's name box `User_Name`: which keys it takes, what it shows when it gets the
// focus, and how a name is committed when it loses the focus. The window hands it the box's
// focus changes and typed characters.
class NameBox {
public:
    NameBox(link_views::LocalPlayerView& local, link_views::PlayerListView& list, link_views::LinkDialogs& dialogs,
            GameSounds& sound);

    // Gives the box its start state: "je_naam", red.
    void setUp();

    // "je_naam" is emptied; any other text is selected whole.
    void User_Name_GotFocus();
    // Applies the box's key rule to one character code: a refused key comes back as 0. Enter
    // (13) enables frExtern and moves the focus to Cmd_AddFolder, which commits the name.
    void User_Name_KeyPress(qint16& KeyAscii);
    // Commits the text: a new name that no external player uses becomes LocalUser and is
    // stored (the old one as "OldLocalUser"); anything else shows the current name again.
    void User_Name_LostFocus();

    // The box has had its GotFocus and not yet its LostFocus.
    bool holdsFocus() const { return holdsFocus_; }

    // What the box shows when it holds no name.
    static QString placeholderText();

private:
    void showCurrentName();

    link_views::LocalPlayerView& local_;
    link_views::PlayerListView& list_;
    link_views::LinkDialogs& dialogs_;
    GameSounds& sound_;
    bool committed_ = false;
    bool holdsFocus_ = false;
};
