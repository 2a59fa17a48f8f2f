"""An edited saved game: both copies want to resume a mirrored pair of saved games, one of which
has its turn raised by hand. The start files carry a digest of each saved position; the copies
find them apart and neither starts. Fails (exit code 1) unless both show "Spel niet gestart" and
log why, both saved games are still there as they were, no message file is left in the folder,
and both are back in the idle window with "Spel Starten" usable.

    /usr/bin/python3 tests/e2e/resume_check_test.py --tarvelon build/run/tarvelon
        --saved-pair build/tests/e2e/tarvelon_saved_pair
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(__file__))
from game_driver import game_of, run_with_saved_pair, step, write_saved_pair  # noqa: E402
from harness import check, sensitive, wait_for  # noqa: E402
from moves import answer_boxes  # noqa: E402

NOT_STARTED = "Spel niet gestart"
WHY = "saved game differs from the opponent's, game not started at "


def raise_turn(path, by):
    """The saved game's [MAIN] BEURT raised by `by`, the file otherwise byte for byte as it was."""
    with open(path, "rb") as f:
        data = f.read()
    edited, n = re.subn(rb"(\r\nBEURT=)(\d+)\r\n", lambda m: b"%s%d\r\n" % (m.group(1), int(m.group(2)) + by), data)
    check(n == 1, "no BEURT in %s" % path)
    with open(path, "wb") as f:
        f.write(edited)


def play(args):
    with game_of(args.tarvelon, seed=5, time_scale=args.time_scale) as game:
        game.connect()
        write_saved_pair(game, args.saved_pair)
        raise_turn(game.saved_game(game.bob), 2)
        before = {}
        for copy in game.copies:
            with open(game.saved_game(copy), "rb") as f:
                before[copy.name] = f.read()

        step("both resume; the saved positions differ")
        for copy in game.copies:
            copy.press("Spel Starten")
        for copy in game.copies:
            copy.find("Er is nog een vorig spel opgeslagen, wilt u dit verder spelen?")
            copy.press("Ja")
        for copy in game.copies:
            wait_for(lambda: answer_boxes(copy, {NOT_STARTED: ("OK",)}), 60 * game.slack,
                     "%s's box \"%s\"" % (copy.name, NOT_STARTED), interval=0.2)

        for copy in game.copies:
            copy.wait_for_log(WHY, timeout=10)
            check(not any("restarting game sequence at " in line for line in copy.log_lines()),
                  "%s resumed the game" % copy.name)
            wait_for(lambda: sensitive(copy, "Spel Starten"), 20 * game.slack, "%s's Spel Starten usable" % copy.name)
            check(os.path.isfile(game.saved_game(copy)), "%s's saved game is gone" % copy.name)
            with open(game.saved_game(copy), "rb") as f:
                check(f.read() == before[copy.name], "%s's saved game changed" % copy.name)
            check(copy.running(), "%s ended" % copy.name)
        game.check_folders_empty()


def main():
    return run_with_saved_pair(play, __doc__)


if __name__ == "__main__":
    sys.exit(main())
