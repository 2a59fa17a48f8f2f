#pragma once

#include <ctime>

// The processor time this test process has used so far, in milliseconds: a wait that blocks
// adds next to nothing, one that spins adds as much as the wall clock.
inline double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}
