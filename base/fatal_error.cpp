/*
 * Passes fatal errors to one replaceable handler, which by default logs the error and ends the
 * program without a box.
 */
#include "base/fatal_error.h"

#include "base/logboek.h"
#include "platform/exit.h"

#include <stdexcept>
#include <utility>

namespace fatal_error {

namespace {

Handler& current()
{
    // Made on first use, so it exists however early an error is reported.
    static Handler handler = [](const QString& what) { endProgram(what, {}); };
    return handler;
}

} // namespace

void report(const QString& what)
{
    if (current())
        current()(what);
}

void indexOutOfRange(const char* what)
{
    report(QString::fromLatin1(what));
    // Reached when the handler returns or is empty, so the caller never goes on with the bad
    // index.
    throw std::out_of_range(what);
}

Handler setHandler(Handler handler)
{
    // Returns the previous handler, so that the caller can put it back.
    return std::exchange(current(), std::move(handler));
}

void endProgram(const QString& what, const BoxShower& showBox)
{
    Logboek(QStringLiteral("fatal error: %1 at ").arg(what));
    if (showBox)
        showBox(BoxTitle, QStringLiteral("Het programma stopt door een interne fout:\n%1").arg(what));
    platform::exitNow(1);
}

} // namespace fatal_error
