"""Two copies play a game: presence, invitation, start, toss and deck, a number of turns, a stop
with save on both sides; then both players quit, start the program again at the game's real
speed, connect and resume, and the same side is to move.

Fails (exit code 1) when the copies disagree: the saved games must mirror each other, both logs
must list the same shuffled deck, and no message file may be left in the shared folder. It also
fails when, at real speed, either copy's wait does not block while the mover ponders (one waits
for a click, the other for a file) once both have clicked their message boards away: a share of
a core far above a blocking wait's, as a wait that spins uses, or its window thread woken far
more often than a blocking wait's (process_figures.restless); the scrolling board's own cost is
measured before that and only printed. At the end one line gives the figures: turns played,
files exchanged, each copy's processor time as a share of one core and its window thread's
wake-ups while it waited for the other, the longest time a message file lay in the folder before the
other copy took it, and, at real speed, how soon the reader took each file once its writer had
completed it (a reader that answers a box first, or replays an action before its next look,
takes longer by design).

    /usr/bin/python3 tests/e2e/game_test.py --tarvelon build/run/tarvelon [--seed N] [--turns N]
        [--board-tables build/tests/e2e/tarvelon_board_tables] [--folder-a DIR --folder-b DIR] [--sync]

With the board tables each turn plays real actions after the roll (moves.py): camp departures,
moves along the roads, shots (the jeep's with its safe-conduct questions), mines and flags,
chosen among legal ones and clicked on the screen; moves past outposts draw compass cards,
whose boxes, message board and choices both copies answer as players would.

With two folders each copy gets its own, and something else (a sync engine) keeps them in step:
the harness then waits for the synchronisation instead of expecting a file in both folders at
once. With --sync the harness runs two Syncthing instances on this machine itself
(syncthing_pair.py) between the two folders, or between two new ones.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from game_driver import Game, run, step  # noqa: E402
from harness import check, sensitive, wait_for  # noqa: E402
import process_figures  # noqa: E402


def play(args):
    game = Game(args.tarvelon, args.seed, time_scale=args.time_scale, board_tables=args.board_tables,
                folders=(args.folder_a, args.folder_b) if args.folder_a else None, sync=args.sync)
    # Per copy, the figures (process_figures.Figures) of the waits: at the test's time scale while
    # the first mover ponders; at the game's real speed, after the restart, first with the message
    # boards scrolling (25 repaints a second, as the game draws them), then once both players have
    # clicked their boards clear, the wait alone: the figures held to a wait that blocks.
    waits = {"scaled": {}, "scrolling": {}, "real": {}}
    try:
        game.connect()
        game.start(resume=False)
        mover = game.mover()
        waits["scaled"] = game.measure_wait(args.wait_seconds)
        for _ in range(args.turns):
            game.play_turn(mover)
            mover = game.other(mover)
            wait_for(lambda: sensitive(mover, "Gooien"), 30 * game.slack, "%s's turn" % mover.name)
        game.stop_with_save(mover)
        if game.moves:
            counts = game.moves.counts
            check(counts["camp"] > 0 and counts["move"] > 0,
                  "no vehicle left a camp or moved along the roads: %s" % counts)
            for action in args.expect:
                check(counts[action] > 0, "no %s carried out, though the seed brings one: %s" % (action, counts))
        game.check_no_refusals()
        game.check_folders_empty()
        saved = game.check_saved_games_mirror()
        turn = saved[0]["MAIN"]["BEURT"]

        # Both players leave the program and come back at the game's real speed; resumed on both
        # sides, the same player is to move in the same turn. While he ponders, both copies must
        # wait as a wait blocks: neither spins nor wakes far too often. Without the restart both
        # resume at once.
        if args.restart:
            step("both quit; restarting at real speed")
            game.quit()
            game.launch("1")
            game.slack *= 3
            game.connect()
        game.start(resume=True)
        resumed = game.mover()
        check(resumed.name == mover.name, "after the resume %s is to move, before the stop %s was" % (resumed.name, mover.name))
        if args.restart:
            waits["scrolling"] = game.measure_wait(args.real_wait_seconds)
            game.clear_message_boards()
            waits["real"] = game.measure_wait(args.real_wait_seconds)
            for name, figures_of_copy in waits["real"].items():
                fault = process_figures.restless(figures_of_copy)
                check(fault is None, "%s's wait did not block: %s" % (name, fault))
        game.play_turn(resumed)
        game.stop_with_save(game.other(resumed))
        game.check_no_refusals()
        game.check_folders_empty()
        again = game.check_saved_games_mirror()
        check(int(again[0]["MAIN"]["BEURT"]) == int(turn) + 1,
              "after one more turn the saved turn is %s, before it was %s" % (again[0]["MAIN"]["BEURT"], turn))
    finally:
        game.watch.stopping = True
        figures(game, args, waits)
        game.close()


def share(spent):
    used, wall = spent
    return 100 * used / wall if wall else 0.0


def measured(figures_of):
    """Each copy's share of a core and its window thread's wake-ups a second, as measured."""
    return ", ".join("%s %.2f%% %.0f/s" % (name, f.share(), f.main_wakes / f.wall if f.wall else 0.0)
                     for name, f in figures_of.items()) or "not measured"


def figures(game, args, waits):
    real = measured(waits["real"])
    ticking = measured(waits["scrolling"])
    waiting = measured(waits["scaled"])
    following = ", ".join("%s %.2f%%" % (c.name, share(game.following_cpu[c.name])) for c in game.copies)
    longest, name = game.watch.longest
    reactions = game.watch.reactions_since(game.launched) if game.time_scale == "1" else {}
    reaction = ", ".join("%s %s ms" % (kind, "/".join("%.0f" % (1000 * t) for t in times))
                         for kind, times in sorted(reactions.items()))
    print("turns played: %d, files exchanged: %d, processor time of one core and the window thread's wake-ups "
          "while waiting at real speed: %s "
          "(with the message boards scrolling: %s; at time scale %s: %s; while following the other's turn: %s), "
          "longest time a file lay before its reader took it: %.3f s (%s)"
          % (game.turns, game.watch.exchanged, real, ticking, args.time_scale, waiting, following, longest, name)
          + (", at real speed from a file's completion to its deletion: %s" % reaction if reaction else "")
          + (", actions carried out: %s" % ", ".join("%s %d" % kv for kv in game.moves.counts.items())
             if game.moves else ""))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--tarvelon", required=True, help="the program")
    parser.add_argument("--seed", type=int, default=19, help="TARVELON_SEED of Anna's copy (Bob's: one more)")
    parser.add_argument("--turns", type=int, default=6, help="turns before the stop")
    parser.add_argument("--board-tables", help="the program tarvelon_board_tables: with it the turns play moves and shots")
    parser.add_argument("--expect", action="append", default=[],
                        choices=["shot", "jeep shot", "mine", "flag", "radio yambo", "choice", "personnel"],
                        help="fail when no action of this kind was carried out (for a seed whose rolls bring one); repeatable")
    parser.add_argument("--folder-a", help="Anna's shared folder (default: one new folder for both)")
    parser.add_argument("--folder-b", help="Bob's shared folder, kept in step with Anna's by a synchronisation")
    parser.add_argument("--sync", action="store_true",
                        help="keep the two folders in step with two Syncthing instances (two new folders when none are given)")
    parser.add_argument("--time-scale", default="0.05", help="TARVELON_TIME_SCALE of both copies")
    parser.add_argument("--wait-seconds", type=float, default=5.0,
                        help="how long the first player ponders, to measure both copies while they wait")
    parser.add_argument("--no-restart", dest="restart", action="store_false",
                        help="resume at once at the same speed, without the restart at real speed and its check "
                             "that the waits block")
    parser.add_argument("--real-wait-seconds", type=float, default=10.0,
                        help="how long the mover ponders after the restart at real speed, to check that the waits "
                             "block")
    args = parser.parse_args()
    if bool(args.folder_a) != bool(args.folder_b):
        parser.error("--folder-a and --folder-b go together")
    if args.sync and args.folder_a and os.path.realpath(args.folder_a) == os.path.realpath(args.folder_b):
        parser.error("--sync needs two different folders")
    return run(play, args)


if __name__ == "__main__":
    sys.exit(main())
