#pragma once

#include <functional>

// Ending the process at once, from anywhere, even from inside nested waits: the second
// instance, the screen test and the quit. Registered hooks run first (flush and close the log,
// sync the settings, release the instance lock), then the process ends without unwinding.
namespace platform {

void addExitHook(std::function<void()> hook);
[[noreturn]] void exitNow(int code = 0);

} // namespace platform
