#pragma once

#include "board/occupancy.h"
#include "link/link_views.h"
#include "tests/support/fake_turn_panel.h"

#include <QStringList>

#include <functional>
#include <map>

// The views of the player link and the game control in a game without a window: each keeps
// what the player would see, so a test asks for it, and tells what the window's controls would
// tell (a tick of "Aanwezig", a change of the list's selection) to the routine a test connects.
// Every item starts usable, as a control starts.

// Which items of a view are usable.
template <typename Item>
class UsableItems {
public:
    void set(Item item, bool usable) { usable_[item] = usable; }
    bool operator()(Item item) const
    {
        const auto it = usable_.find(item);
        return it == usable_.end() || it->second;
    }

private:
    std::map<Item, bool> usable_;
};

class FakeLocalPlayer : public link_views::LocalPlayerView {
public:
    void setUsable(Item item, bool on) override { usable.set(item, on); }
    QString shownName() const override { return name; }
    void showName(const QString& text) override { name = text; }
    void selectName() override { ++nameSelected; }
    void showPresent(bool present) override { shownPresent = present; }
    bool present() const override { return ticked; }
    // A change of the tick runs "Aanwezig"'s click, as the box's own does.
    void setPresent(bool present) override
    {
        if (present == ticked)
            return;
        ticked = present;
        if (onPresentClick)
            onPresentClick();
    }
    void showConnected(bool connected) override { shownConnected = connected; }
    void moveFocusOn() override { ++focusMovedOn; }

    QString name;
    bool ticked = false;
    bool shownPresent = false;  // the name box green
    bool shownConnected = false;
    int nameSelected = 0;
    int focusMovedOn = 0;
    std::function<void()> onPresentClick;
    UsableItems<Item> usable;
};

class FakePlayerList : public link_views::PlayerListView {
public:
    void setUsable(Item item, bool on) override { usable.set(item, on); }
    void showNoPlayers() override
    {
        items = {QStringLiteral("Geen Speler")};
        current = 0;
    }
    void addPlayer(const QString& name) override
    {
        items.append(name);
        if (current < 0)
            change(0);
    }
    // The selection follows its item; the removed item's selection goes to the one after it.
    void removePlayer(int i) override
    {
        if (i < 0 || i >= items.size())
            return;
        items.removeAt(i);
        if (current > i || current >= items.size())
            --current;
    }
    void renamePlayer(int i, const QString& name) override
    {
        if (i >= 0 && i < items.size())
            items[i] = name;
    }
    void select(int i) override { change(i >= 0 && i < items.size() ? i : -1); }
    int selected() const override { return current; }
    void showPresent(bool present) override { shownPresent = present; }

    QStringList items;
    int current = -1;
    bool shownPresent = false;  // the list green
    // A change of the selection runs the list's click, as the list's own does.
    std::function<void()> onSelectionClick;

    UsableItems<Item> usable;

private:
    void change(int i)
    {
        if (i == current)
            return;
        current = i;
        if (onSelectionClick)
            onSelectionClick();
    }
};

class FakeLinkDialogs : public link_views::LinkDialogs {
public:
    // The boxes go to the answerer a test installs (platform::setMsgAnswerer).
    platform::MsgResult ask(const QString& text, platform::MsgButtons buttons, platform::MsgIcon icon,
                            const QString& title) override
    {
        return platform::MsgBox(text, buttons, icon, title);
    }
    // The picker answers with these folders, one per pick, then cancels.
    QString pickFolder() override { return folders.isEmpty() ? QString() : folders.takeFirst(); }
    // "Verwijder Map" removes the player `folderToRemove` (0: closed without a removal).
    void chooseFolderToRemove(const std::function<void(int player)>& remove) override
    {
        ++removalsAsked;
        if (folderToRemove > 0)
            remove(folderToRemove);
    }

    QStringList folders;
    int folderToRemove = 0;
    int removalsAsked = 0;
};

class FakeGameControl : public link_views::GameControlView {
public:
    void setUsable(Button button, bool on) override { usable.set(button, on); }
    UsableItems<Button> usable;
};

// The board of a game: what is in sight, and what was drawn. Drawing the board sets the view
// and rebuilds the occupancy, as the window's drawing does.
class FakeGameBoard : public link_views::GameBoardView {
public:
    void hideGame(bool capturedMines) override
    {
        gameShown = false;
        capturedMinesHidden = capturedMines;
    }
    void showNewBoard() override { ++newBoards; }
    void putVehiclesOnBoard() override { ++vehiclesPutOnBoard; }
    void showNewGame(const board::GameState& state) override
    {
        gameShown = true;
        newGameView = state.ZichtLeger;
    }
    void drawBoard(board::GameState& state, board::Leger zicht) override
    {
        state.ZichtLeger = zicht;
        board::rebuildOccupancy(state);
        drawnViews.push_back(zicht);
    }
    void turnBoard(board::GameState& state) override
    {
        if (state.ZichtLeger == board::Geregeld || state.ZichtLeger == board::Rebellen)
            drawBoard(state, board::otherArmy(state.ZichtLeger));
    }
    void showCounters(const board::GameState&) override { ++countersShown; }
    void showTurnOf(bool own) override { ownTurnColour = own; }
    void hideRadioYambo() override { ++radioYamboHidden; }

    bool gameShown = false;
    bool capturedMinesHidden = false;
    board::Leger newGameView{};
    std::vector<board::Leger> drawnViews;
    int newBoards = 0;
    int vehiclesPutOnBoard = 0;
    int countersShown = 0;
    bool ownTurnColour = false;
    int radioYamboHidden = 0;
};

// All of them, and the turn panel, as the link and the game control reach them.
struct FakeLinkViews {
    FakeLocalPlayer local;
    FakePlayerList list;
    FakeLinkDialogs dialogs;
    FakeGameControl control;
    FakeGameBoard board;
    FakeTurnPanel panel;

    link_views::LinkViews views() { return {local, list, dialogs, control, board, panel}; }
};
