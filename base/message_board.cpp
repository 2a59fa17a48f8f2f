/*
 * Turns messages into board text, moves that text on and lets callers wait for the player's click.
 * Stores go through BoardText, whose hook wakes the board; a click reaches a waiting caller
 * through the counter in Global.
 */
#include "base/message_board.h"

#include "base/global.h"
#include "platform/wait.h"

QString Format_Board_Message(const QString& Text)
{
    QString board = QStringLiteral(" * * * * * * * * * * ");
    for (const char32_t c : Text.toUcs4()) {
        if (c == U' ') {
            board += QStringLiteral("   ");
            continue;
        }
        // One capital per character, so a letter such as ß keeps its one cell on the board.
        const char32_t upper = QChar::toUpper(c);
        // "Ja" becomes "J A " here; its last blank already parts it from the closing stars.
        board += QString::fromUcs4(&upper, 1);
        board += QLatin1Char(' ');
    }
    board += QStringLiteral("* * * * * * * * * *");
    return board;
}

namespace {

std::function<void()>& boardTextHook()
{
    static std::function<void()> hook;
    return hook;
}

} // namespace

BoardText& BoardText::operator=(const QString& text)
{
    text_ = text;
    if (!isEmpty() && boardTextHook())
        boardTextHook()();
    return *this;
}

void BoardText::scroll()
{
    text_ = scrolledBoardMessage(text_);
}

void onBoardText(std::function<void()> started)
{
    boardTextHook() = std::move(started);
}

QString scrolledBoardMessage(const QString& boardMessage)
{
    if (boardMessage.isEmpty())
        return boardMessage;
    // A character outside the basic plane takes two code units; it moves as one.
    const qsizetype first = boardMessage.at(0).isHighSurrogate() && boardMessage.size() > 1 ? 2 : 1;
    // "ABC" becomes "BCA", so as many steps as there are characters bring the text round again.
    return boardMessage.mid(first) + boardMessage.left(first);
}

void msgBoard_Click()
{
    Global& g = global();
    ++g.BoardClicks;
    g.BoardMessage.clear();
}

void waitForBoardClick(const std::function<bool()>& stillWanted)
{
    const Global& g = global();
    const quint64 before = g.BoardClicks;
    platform::waitUntil([&] {
        return g.BoardClicks != before || g.BoardMessage.isEmpty() || (stillWanted && !stillWanted());
    });
}

void showBoardMessageAndWait(const QString& text)
{
    // Even an empty text gets its stars here, so the board is not empty and the wait does not end
    // at once.
    global().BoardMessage = Format_Board_Message(text);
    waitForBoardClick();
}
