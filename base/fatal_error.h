#pragma once

#include <QString>

#include <functional>

// The end of the program on a broken rule of the program itself: a table index out of range (a
// damaged file that slipped past its checks, or a bug). Such an error must never end the game
// silently, as an exception escaping a Qt handler would. The checked indexes report here; the
// handler writes the log line "fatal error: <what> at ", shows the box "Interne fout" (once the
// main window has installed it) and ends the program at once. Tests install a handler that
// returns; the checked index then throws std::out_of_range, which the test can expect.
namespace fatal_error {

using Handler = std::function<void(const QString& what)>;
using BoxShower = std::function<void(const QString& title, const QString& text)>;

// Runs the handler for the error `what`.
void report(const QString& what);
// Reports `what`, and throws std::out_of_range when the handler returns.
[[noreturn]] void indexOutOfRange(const char* what);

// Installs a handler and returns the one it replaces.
Handler setHandler(Handler handler);

// The standard end: the log line, the box through showBox (none when empty), then the
// program's immediate exit with code 1. The handler in place until another is installed.
[[noreturn]] void endProgram(const QString& what, const BoxShower& showBox);

inline const QString BoxTitle = QStringLiteral("Interne fout");

} // namespace fatal_error
