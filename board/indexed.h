#pragma once

#include "base/fatal_error.h"
#include "board/squares.h"

#include <array>
#include <stdexcept>

// Tables indexed the way the game counts: an army 1..2, a road square 1..112, a vehicle 0..10.
// An index outside the declared range is a programming error: it is reported as a fatal error
// (log line, message box, immediate exit) instead of reading or writing past the table.
namespace board {

template <typename T, int First, int Last>
class Indexed {
public:
    static constexpr int first = First;
    static constexpr int last = Last;

    T& operator()(int i) { return values_.at(slot(i)); }
    const T& operator()(int i) const { return values_.at(slot(i)); }
    void fill(const T& value) { values_.fill(value); }
    bool operator==(const Indexed&) const = default;

private:
    static std::size_t slot(int i)
    {
        if (i < First || i > Last)
            fatal_error::indexOutOfRange("index outside the table");
        return std::size_t(i - First);
    }
    std::array<T, Last - First + 1> values_{};
};

// One value per army, read as Table(army).
template <typename T>
class PerArmy {
public:
    T& operator()(Leger army) { return values_(armyNumber(army)); }
    const T& operator()(Leger army) const { return values_(armyNumber(army)); }
    void fill(const T& value) { values_.fill(value); }
    bool operator==(const PerArmy&) const = default;

private:
    Indexed<T, 1, 2> values_;
};

// One value per army and index First..Last, read as Table(army, index).
template <typename T, int First, int Last>
class PerArmyTable {
public:
    T& operator()(Leger army, int i) { return rows_(army)(i); }
    const T& operator()(Leger army, int i) const { return rows_(army)(i); }
    void fill(const T& value)
    {
        for (Leger a : Legers)
            rows_(a).fill(value);
    }
    bool operator==(const PerArmyTable&) const = default;

private:
    PerArmy<Indexed<T, First, Last>> rows_;
};

} // namespace board
