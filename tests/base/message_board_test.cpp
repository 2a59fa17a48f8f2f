/*
 * Pins down the text of the message board: how a message is spaced, put in capitals and framed in
 * stars, and how that text then scrolls round one character at a time. Compile-time checks also
 * prove that the board's text type cannot be edited in place. The formatted text is the input of
 * the scrolling test, so its length decides how many steps make a full turn.
 */
#include "base/message_board.h"

#include <gtest/gtest.h>

namespace {

// The frame takes 21 characters here and 19 in the closing part, 40 together. The opening starts
// with a space and the closing ends in a star, so the stars stay evenly spaced where the scrolling
// text wraps round.
const QString Opening = QStringLiteral(" * * * * * * * * * * ");
const QString Closing = QStringLiteral("* * * * * * * * * *");

// The ways a string changes in place. The board's text offers none of them: a change that did
// not tell the board (and so left its timer resting) does not compile. Each holds for QString,
// so a check cannot pass only because it was written wrong.
template <typename Text> concept PushBack = requires(Text& t) { t.push_back(QChar(u'x')); };
template <typename Text> concept Index = requires(Text& t) { t[0] = QChar(u'x'); };
template <typename Text> concept Erase = requires(Text& t) { t.erase(t.begin(), t.end()); };
template <typename Text> concept SetNum = requires(Text& t) { t.setNum(7); };
template <typename Text> concept Append = requires(Text& t) { t.append(u'x'); };
template <typename Text> concept AddTo = requires(Text& t) { t += QStringLiteral("x"); };
template <typename Text> concept Replace = requires(Text& t) { t.replace(0, 1, QStringLiteral("x")); };
template <typename Text> concept Chop = requires(Text& t) { t.chop(1); };
template <typename Text> concept Resize = requires(Text& t) { t.resize(0); };
// Needs a writable pointer: a data() that returns a pointer to const fails the assignment, so
// read-only access stays allowed.
template <typename Text> concept Data = requires(Text& t) { *t.data() = QChar(u'x'); };
// One way of changing the text is enough to satisfy this, so its negation below demands that all
// of them are refused.
template <typename Text>
concept ChangedInPlace = PushBack<Text> || Index<Text> || Erase<Text> || SetNum<Text> || Append<Text> ||
                         AddTo<Text> || Replace<Text> || Chop<Text> || Resize<Text> || Data<Text>;
static_assert(PushBack<QString> && Index<QString> && Erase<QString> && SetNum<QString> && Append<QString> &&
              AddTo<QString> && Replace<QString> && Chop<QString> && Resize<QString> && Data<QString>);
static_assert(!ChangedInPlace<BoardText>);

} // namespace

TEST(FormatBoardMessage, LetterSpacesUpperCasesAndFramesInStars)
{
    struct Case { QString text; QString between; };
    const Case cases[] = {
        {QString(), QString()},
        {QStringLiteral(" "), QStringLiteral("   ")},
        {QStringLiteral("  "), QStringLiteral("      ")},
        {QStringLiteral("ja nee"), QStringLiteral("J A    N E E ")},
        {QStringLiteral("Welkom Jan"), QStringLiteral("W E L K O M    J A N ")},
        {QStringLiteral("café één"), QStringLiteral("C A F É    É É N ")},
        {QStringLiteral("ëàç"), QStringLiteral("Ë À Ç ")},
        {QStringLiteral("4x, ok?"), QStringLiteral("4 X ,    O K ? ")},
        {QStringLiteral("'Spelregels...'"), QStringLiteral("' S P E L R E G E L S . . . ' ")},
        // No two-letter capital: every character keeps one cell on the board.
        {QStringLiteral("straße"), QStringLiteral("S T R A ß E ")},
    };
    for (const Case& c : cases) {
        const QString board = Format_Board_Message(c.text);
        EXPECT_EQ(board, Opening + c.between + Closing) << c.text.toStdString();
        // Each character is followed by a space, and a space in the message gets one more, so
        // words stand three blanks wider apart. For "ja nee" that is 40 + 2 * 6 + 1 = 53.
        EXPECT_EQ(board.size(), 40 + 2 * c.text.size() + c.text.count(QLatin1Char(' '))) << c.text.toStdString();
    }
}

TEST(FormatBoardMessage, WorkedExampleHasFiftyThreeCharacters)
{
    const QString board = Format_Board_Message(QStringLiteral("ja nee"));
    EXPECT_EQ(board, QStringLiteral(" * * * * * * * * * * J A    N E E * * * * * * * * * *"));
    EXPECT_EQ(board.size(), 53);
}

TEST(ScrolledBoardMessage, MovesTheFirstCharacterToTheEnd)
{
    EXPECT_EQ(scrolledBoardMessage(QStringLiteral("ABC ")), QStringLiteral("BC A"));
    EXPECT_EQ(scrolledBoardMessage(QString()), QString());
    // A character outside the basic plane moves as one, never split in halves.
    const QString smile = QString::fromUcs4(U"\U0001F600", 1);
    // The character takes two QChar units, so moving a single unit would leave half of it at each
    // end.
    EXPECT_EQ(scrolledBoardMessage(smile + QStringLiteral("AB")), QStringLiteral("AB") + smile);
}

TEST(ScrolledBoardMessage, WrapsWithoutAGap)
{
    const QString board = Format_Board_Message(QStringLiteral("ja nee"));
    QString text = board;
    for (int i = 0; i < 5; ++i)
        text = scrolledBoardMessage(text);
    EXPECT_EQ(text, board.mid(5) + board.left(5));
    // Five steps are already done; the other 48 complete the 53 of a full turn, which must give
    // back the starting text exactly.
    for (qsizetype i = 5; i < board.size(); ++i)
        text = scrolledBoardMessage(text);
    EXPECT_EQ(text, board);
}
