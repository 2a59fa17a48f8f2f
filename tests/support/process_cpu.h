#pragma once

#include <ctime>
#include <sys/resource.h>

// The processor time this test process has used so far, in milliseconds: a wait that blocks
// adds next to nothing, one that spins adds as much as the wall clock.
inline double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// How often the calling thread has gone to sleep and been woken up so far (its voluntary
// context switches): a wait that wakes only when there is work adds next to nothing.
inline long threadWakeUps()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}
