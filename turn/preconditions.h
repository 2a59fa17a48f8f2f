#pragma once

#include "board/squares.h"
#include "board/vehicle_tag.h"

#include <QtGlobal>

// Preconditions of the rules routines. Numbers from the shared folder are checked where they are
// read; inside the rules an army, vehicle, square or heading out of range is a programming
// error. Debug builds and sanitizer builds (which are built with optimisation and NDEBUG) stop
// on a broken precondition. A release build skips these checks and goes on; an index that is
// then out of range reaches a checked table, which writes "fatal error: ..." to the log, shows
// the box "Interne fout" and ends the program at once, so nothing is read or written past a
// table and the program never ends without a word.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARVELON_SANITIZER_BUILD 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TARVELON_SANITIZER_BUILD 1
#endif

#if !defined(QT_NO_DEBUG) || defined(TARVELON_SANITIZER_BUILD) || defined(TARVELON_CHECK_PRECONDITIONS)
#define TARVELON_ASSERTS_ACTIVE 1
#define TARVELON_ASSERT(cond) ((cond) ? static_cast<void>(0) : qt_assert(#cond, __FILE__, __LINE__))
#else
#define TARVELON_ASSERTS_ACTIVE 0
#define TARVELON_ASSERT(cond) static_cast<void>(false && (cond))
#endif

namespace turn {

inline constexpr bool isSquareCode(int s) { return s >= board::Arsenaal && s <= board::Eiland2; }
inline constexpr bool isTargetSquare(int s) { return s >= board::BordVakMin && s <= board::Eiland2; }

} // namespace turn
