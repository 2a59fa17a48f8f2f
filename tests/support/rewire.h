#pragma once

#include <QObject>
#include <utility>

// Puts the test's `routine` in the place of whatever is connected to `signal` of `sender` (the
// main window's part that the game connects there), as long as `sender` lives.
template <typename Sender, typename Signal, typename Routine>
void rewire(Sender* sender, Signal signal, Routine routine)
{
    QObject::disconnect(sender, signal, nullptr, nullptr);
    QObject::connect(sender, signal, sender, std::move(routine));
}
