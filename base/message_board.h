#pragma once

#include <QString>

// The message board: the game's one status line. A text is stored in global().BoardMessage in
// its board form and scrolls from right to left until it is replaced or cleared; the empty text
// hides the board. A click on the board clears the text, and the cards use that click as the
// player's "continue".

// The board form of a message: upper case, every character followed by a blank (a blank thus
// becomes three), between a run of ten stars before and ten after, all on one line.
QString Format_Board_Message(const QString& Text);

// The board text moved on by one character: its first character goes to its end.
QString scrolledBoardMessage(const QString& boardMessage);

// The board's click: clears the text; the next scroll tick hides the board.
void msgBoard_Click();

// Processes window events until the board text is empty, that is until the player has clicked
// the board (or someone else cleared it). Returns at once when it is empty already.
void waitForBoardClick();

// Stores `text` in board form and waits until the player has clicked it away.
void showBoardMessageAndWait(const QString& text);
