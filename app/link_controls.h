#pragma once

#include "link/link_views.h"

class NameBox;
class QWidget;
struct Controls;

// The player link and the game control on the main window's controls.

// The frame "Lokale Speler": the name box, "Aanwezig" and "Verbonden".
class LocalPlayerControls : public link_views::LocalPlayerView {
public:
    explicit LocalPlayerControls(Controls& ui) : ui_(ui) {}

    // The name box takes at most 10 characters, only those the name rule takes, also when
    // pasted or dropped; its focus changes and keys go to `nameBox`. Once the controls exist.
    void setUpNameBox(NameBox& nameBox);

    void setUsable(Item item, bool usable) override;
    QString shownName() const override;
    void showName(const QString& text) override;
    void selectName() override;
    void showPresent(bool present) override;
    bool present() const override;
    void setPresent(bool present) override;
    void showConnected(bool connected) override;
    void moveFocusOn() override;

private:
    Controls& ui_;
};

// The frame "Externe Spelers": the list of players and its buttons.
class PlayerListControls : public link_views::PlayerListView {
public:
    explicit PlayerListControls(Controls& ui) : ui_(ui) {}

    void setUsable(Item item, bool usable) override;
    void showNoPlayers() override;
    void addPlayer(const QString& name) override;
    void removePlayer(int i) override;
    void renamePlayer(int i, const QString& name) override;
    void select(int i) override;
    int selected() const override;
    void showPresent(bool present) override;

private:
    Controls& ui_;
};

// The link's dialogs, over the main window.
class LinkDialogControls : public link_views::LinkDialogs {
public:
    explicit LinkDialogControls(Controls& ui) : ui_(ui) {}

    platform::MsgResult ask(const QString& text, platform::MsgButtons buttons, platform::MsgIcon icon,
                            const QString& title) override;
    QString pickFolder() override;
    void chooseFolderToRemove(const std::function<void(int player)>& remove) override;

private:
    QWidget* window() const;

    Controls& ui_;
};

// "Spel Starten", "Verbreken" and "Afsluiten".
class GameControlControls : public link_views::GameControlView {
public:
    explicit GameControlControls(Controls& ui) : ui_(ui) {}

    void setUsable(Button button, bool usable) override;

private:
    Controls& ui_;
};
