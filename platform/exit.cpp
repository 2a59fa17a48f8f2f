#include "platform/exit.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace platform {
namespace {

std::vector<std::function<void()>>& hooks()
{
    static std::vector<std::function<void()>> list;
    return list;
}

} // namespace

void addExitHook(std::function<void()> hook)
{
    hooks().push_back(std::move(hook));
}

void exitNow(int code)
{
    // Last registered, first run: the lock taken first is released last.
    for (auto it = hooks().rbegin(); it != hooks().rend(); ++it)
        (*it)();
    std::fflush(nullptr);
    std::_Exit(code);
}

} // namespace platform
