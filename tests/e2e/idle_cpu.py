"""Benchmark: the processor time an idle copy uses, as a share of one core.

Starts the real program under Xvfb, waits until start-up is over, then measures the copy's own
user and system time over 30 seconds. Run: /usr/bin/python3 tests/e2e/idle_cpu.py --tarvelon build/run/tarvelon
"""

import argparse
import os
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
from harness import Copy, Environment, write_settings  # noqa: E402


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    ticks = int(fields[11]) + int(fields[12])  # utime + stime
    return ticks / os.sysconf("SC_CLK_TCK")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tarvelon", required=True)
    parser.add_argument("--seconds", type=float, default=30.0)
    parser.add_argument("--presence", action="store_true",
                        help="with a shared folder and its player, and Aanwezig ticked, so the polls do their work")
    args = parser.parse_args()
    env = Environment(1920, 1080)
    try:
        home = env.new_home("idle")
        settings = {"LocalUser": "idle"}
        if args.presence:
            shared = os.path.join(env.tmp, "gedeeld")
            os.makedirs(shared)
            settings.update({"ExtUsersCount": "1", "Folder01": shared, "External_User01": "ander"})
        write_settings(home, settings)
        copy = Copy(env, args.tarvelon, home, time_scale="1")
        copy.wait_for_log("End of Form Load at ", timeout=120)
        if args.presence:
            copy.press("Aanwezig")
            copy.wait_for_log(" - writing local player ID file for ander at ")
        time.sleep(2)
        before, started = cpu_seconds(copy.pid), time.monotonic()
        time.sleep(args.seconds)
        used, wall = cpu_seconds(copy.pid) - before, time.monotonic() - started
        print("idle copy: %.3f s of processor time in %.1f s = %.2f%% of one core" % (used, wall, 100 * used / wall))
    finally:
        env.close()


if __name__ == "__main__":
    main()
