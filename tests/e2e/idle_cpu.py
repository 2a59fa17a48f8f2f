"""Benchmark: the processor time and the wake-ups of an idle copy.

Starts the real program under Xvfb, waits until start-up is over, then measures the copy's own
user and system time over 30 seconds, as a share of one core, and how often its window thread
and all its threads together were woken (voluntary context switches) per second.
Run: /usr/bin/python3 tests/e2e/idle_cpu.py --tarvelon build/run/tarvelon [--presence | --name-prompt]
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from harness import Copy, E2EFailure, Environment, showing, wait_for, write_settings  # noqa: E402
import process_figures  # noqa: E402

# The end of start-up, or the click on the board, is left this long out of the measured stretch:
# what it set off (the last repaints, the accessibility bus's first questions) is no part of an
# idle copy's cost.
SETTLE_SECONDS = 2.0


def measure(copy, seconds, what):
    figures = process_figures.measure(copy.pid, seconds, settle=SETTLE_SECONDS)
    print("%s: %s" % (what, figures.text()), flush=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tarvelon", required=True)
    parser.add_argument("--seconds", type=float, default=30.0)
    parser.add_argument("--presence", action="store_true",
                        help="with a shared folder and its player, and Aanwezig ticked, so the polls do their work")
    parser.add_argument("--name-prompt", action="store_true",
                        help="a first start without a name: the copy waits for the player's name, first with the "
                             "prompt scrolling on the message board, then with the board clicked away")
    args = parser.parse_args()
    env = Environment(1920, 1080)
    try:
        home = env.new_home("idle")
        settings = {} if args.name_prompt else {"LocalUser": "idle"}
        if args.presence:
            shared = os.path.join(env.tmp, "gedeeld")
            os.makedirs(shared)
            settings.update({"ExtUsersCount": "1", "Folder01": shared, "External_User01": "ander"})
        write_settings(home, settings)
        copy = Copy(env, args.tarvelon, home, time_scale="1")
        if args.name_prompt:
            copy.wait_for_log("asking for name local player at ", timeout=120)
            measure(copy, args.seconds, "name prompt, board scrolling")
            copy.raise_windows()
            copy.click("msgBoard")
            try:
                wait_for(lambda: not showing(copy, "msgBoard"), 10, "the message board to go")
            except E2EFailure as e:
                print(e, file=sys.stderr)
                return 1
            measure(copy, args.seconds, "name prompt, board hidden")
            return 0
        copy.wait_for_log("End of Form Load at ", timeout=120)
        if args.presence:
            copy.press("Aanwezig")
            copy.wait_for_log(" - writing local player ID file for ander at ")
        measure(copy, args.seconds, "idle copy" + (" with Aanwezig ticked" if args.presence else ""))
    finally:
        env.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
