"""What a running copy costs: its processor time and how often its threads were woken.

Both are read per thread from /proc (nanoseconds of processor time from schedstat, voluntary
context switches from status), and a figure over a stretch of time counts only the threads that
lived through all of it, so a helper thread of Qt that ends meanwhile takes nothing away."""

import glob
import os
import time


class Sample:
    """Per thread of `pid`: processor nanoseconds and voluntary context switches."""

    def __init__(self, pid):
        self.pid = pid
        self.when = time.monotonic()
        self.threads = {}
        for task in glob.glob("/proc/%d/task/*" % pid):
            try:
                with open(os.path.join(task, "schedstat")) as f:
                    ns = int(f.read().split()[0])
                with open(os.path.join(task, "status")) as f:
                    switches = next(int(line.split()[1]) for line in f if line.startswith("voluntary_ctxt_switches:"))
            except (OSError, StopIteration, ValueError, IndexError):  # a thread that ended meanwhile
                continue
            self.threads[int(os.path.basename(task))] = (ns, switches)


class Figures:
    """The cost of `pid` from `before` to `after`: processor seconds, wall seconds, and the
    wake-ups of the window thread (the process's first) and of all threads."""

    def __init__(self, before, after):
        both = before.threads.keys() & after.threads.keys()
        self.cpu = sum(after.threads[t][0] - before.threads[t][0] for t in both) / 1e9
        self.wall = after.when - before.when
        main = before.pid
        self.main_wakes = after.threads[main][1] - before.threads[main][1] if main in both else 0
        self.all_wakes = sum(after.threads[t][1] - before.threads[t][1] for t in both)

    def share(self):
        """Processor time as a percentage of one core."""
        return 100 * self.cpu / self.wall if self.wall else 0.0

    def text(self):
        return ("%.3f s of processor time in %.1f s = %.3f%% of one core; wake-ups %.1f/s (window thread), "
                "%.1f/s (all threads)" % (self.cpu, self.wall, self.share(), self.main_wakes / self.wall,
                                          self.all_wakes / self.wall))


def cpu_seconds(pid):
    """The processor seconds all threads of `pid` have used so far."""
    return sum(ns for ns, _ in Sample(pid).threads.values()) / 1e9


# A measured stretch begins this long after what came before it (a click, a resume, a copy found
# stuck), so that what that set off (repaints, the accessibility bus's traffic) is no part of the
# wait measured. A pause, not a wait for the game: the game shows nothing when it has settled.
SETTLE_SECONDS = 1.0


def measure(pid, seconds, settle=SETTLE_SECONDS):
    """Figures of `pid` over `seconds`, from `settle` seconds on."""
    return measure_all([pid], seconds, settle)[0]


def measure_all(pids, seconds, settle=SETTLE_SECONDS):
    """Figures of each of `pids` over the same `seconds`, from `settle` seconds on. Both pauses
    are what they say: the stretch left out, and the stretch measured."""
    time.sleep(settle)
    before = [Sample(pid) for pid in pids]
    time.sleep(seconds)
    return [Figures(sample, Sample(sample.pid)) for sample in before]


# What tells a wait that spins from one that blocks in the event loop. A blocking wait costs well
# under 1% of a core at the game's real speed, a spinning one (events handled in a loop that
# never sleeps) about a whole core. What a blocking wait costs moves with the machine (an idle
# machine runs its cores slower, and each wake-up costs more there), so the bound on the share
# lies far from both.
SPINNING_SHARE = 5.0
# A spinning wait may hardly ever sleep, and so show few wake-ups: the share catches it. A timer
# that ticks far too often shows in the window thread's wake-ups, which do not move with the
# machine's clock: a blocking wait wakes at the game's 50 ms tick, 20 times a second, and about 60
# with the message board scrolling; a tick of a few milliseconds wakes it hundreds of times.
RESTLESS_WAKES = 100.0


def restless(figures):
    """Why the wait measured in `figures` does not block as a wait should, or None."""
    faults = []
    if figures.share() > SPINNING_SHARE:
        faults.append("%.2f%% of a core (a wait that blocks uses well under %.0f%%)" % (figures.share(), SPINNING_SHARE))
    if figures.wall and figures.main_wakes / figures.wall > RESTLESS_WAKES:
        faults.append("its window thread woken %.0f times a second (a wait that blocks: under %.0f)"
                      % (figures.main_wakes / figures.wall, RESTLESS_WAKES))
    return "; ".join(faults) or None
