#pragma once

#include <QString>
#include <functional>

// The message board: the game's one status line. A text is stored in global().BoardMessage in
// its board form and scrolls from right to left until it is replaced or cleared; the empty text
// hides the board. A click on the board clears the text and is counted in global().BoardClicks:
// the player's "continue", which the cards wait for.

// The text on the board (global().BoardMessage), read as any string. The board's timer rests
// while the board is hidden: storing a text calls the hook given to onBoardText, which starts it
// again. The text changes only by a store, a clear or the board's tick, which is all this class
// offers: a change that did not tell the board cannot be written.
class BoardText {
public:
    // Stores `text`; a text that is not empty calls the hook. A copy of the program-wide
    // variables (the tests' reset) copies the text and tells nobody.
    BoardText& operator=(const QString& text);
    // Empties the text; the board's next tick hides the board.
    void clear() { text_.clear(); }
    // The board's tick: the text moves on by one character (scrolledBoardMessage).
    void scroll();

    const QString& text() const { return text_; }
    operator const QString&() const { return text_; }
    bool isEmpty() const { return text_.isEmpty(); }

private:
    QString text_;
};

// `started` is called whenever a text is stored on the board; none (the default) until the
// window's board runs.
void onBoardText(std::function<void()> started);

// The board form of a message: upper case, every character followed by a blank (a blank thus
// becomes three), between a run of ten stars before and ten after, all on one line.
QString Format_Board_Message(const QString& Text);

// The board text moved on by one character: its first character goes to its end.
QString scrolledBoardMessage(const QString& boardMessage);

// The board's click: counts the player's "continue" and clears the text; the next scroll tick
// hides the board.
void msgBoard_Click();

// Processes window events until the player clicks the board, also when a new text took the
// clicked one's place before the wait looked. A board without a text cannot be clicked: the
// wait returns at once when the board is empty, and ends when the text is cleared without a
// click. It also ends as soon as `stillWanted` (when given) turns false.
void waitForBoardClick(const std::function<bool()>& stillWanted = {});

// Stores `text` in board form and waits until the player has clicked it away.
void showBoardMessageAndWait(const QString& text);
