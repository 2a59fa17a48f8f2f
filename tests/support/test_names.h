#pragma once

#include "board/squares.h"

#include <cctype>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <tuple>

// Readable names for parameterised tests: in the test's name and in the parameter that ctest's
// list of tests shows beside it.

namespace board {
// An army prints as its colour.
inline void PrintTo(Leger a, std::ostream* os) { *os << (a == Geregeld ? "green" : "brown"); }
} // namespace board

namespace test_names {

inline std::string army(board::Leger a) { return a == board::Geregeld ? "green" : "brown"; }

// Any text as a test name: letters and digits stay, everything else becomes "_".
inline std::string identifier(const std::string& text)
{
    std::string name;
    for (const char c : text)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// A suite over the armies: "green", "brown".
struct ByArmy {
    std::string operator()(const testing::TestParamInfo<board::Leger>& info) const { return army(info.param); }
};

// A suite over (card, army): "card02_green".
struct ByCardAndArmy {
    std::string operator()(const testing::TestParamInfo<std::tuple<int, board::Leger>>& info) const
    {
        const int card = std::get<0>(info.param);
        return "card" + std::string(card < 10 ? "0" : "") + std::to_string(card) + "_" + army(std::get<1>(info.param));
    }
};

} // namespace test_names
