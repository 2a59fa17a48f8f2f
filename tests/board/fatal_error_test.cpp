#include "base/fatal_error.h"
#include "board/board_geometry.h"
#include "board/game_state.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>

using namespace board;

namespace {

// Installs a handler for one test and puts the previous one back.
class HandlerScope {
public:
    explicit HandlerScope(fatal_error::Handler h) : previous_(fatal_error::setHandler(std::move(h))) {}
    ~HandlerScope() { fatal_error::setHandler(previous_); }

private:
    fatal_error::Handler previous_;
};

} // namespace

// Every checked index reports to the one handler before anything is read past a table.
TEST(FatalError, EveryCheckedIndexReportsToTheHandler)
{
    QStringList reported;
    HandlerScope scope([&](const QString& what) { reported << what; });
    GameState s = newGameState();
    EXPECT_THROW(s.Bezetting(113), std::out_of_range);
    EXPECT_THROW(s.VehPos(static_cast<Leger>(3), 0), std::out_of_range);
    EXPECT_THROW(kindOf(11), std::out_of_range);
    EXPECT_THROW(armySquares(static_cast<Leger>(0)), std::out_of_range);
    EXPECT_THROW(hqPlace(Geregeld, 3), std::out_of_range);
    EXPECT_EQ(reported, (QStringList{QStringLiteral("index outside the table"), QStringLiteral("index outside the table"),
                                     QStringLiteral("vehicle index must be 0..10"), QStringLiteral("army must be 1 or 2"),
                                     QStringLiteral("place index outside the table")}));
    EXPECT_NO_THROW(s.Bezetting(112));
    EXPECT_EQ(reported.size(), 5);
}

// The standard end shows the box with the error and ends the process with code 1, without
// returning to the caller; with the handler the program starts with, an index out of range
// ends the process the same way.
TEST(FatalErrorDeathTest, TheStandardEndShowsTheBoxAndExits)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(fatal_error::endProgram(QStringLiteral("index outside the table"),
                                        [](const QString& title, const QString& text) {
                                            std::fprintf(stderr, "box %s: %s\n", qPrintable(title),
                                                         qPrintable(text));
                                        }),
                testing::ExitedWithCode(1), "box Interne fout: Het programma stopt door een interne fout:\nindex outside the table");
    EXPECT_EXIT(
        {
            fatal_error::setHandler([](const QString& what) { fatal_error::endProgram(what, {}); });
            GameState s = newGameState();
            s.Bezetting(0) = Leeg;
        },
        testing::ExitedWithCode(1), "");
}
