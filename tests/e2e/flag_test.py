"""A flag between two copies: both resume a crafted, mirrored pair of saved games in which every
die value lets one of Anna's infanterie load a flag at her reserve square, and Anna's turn loads
one.

Anna (green, to move) has one infanterie on her reserve square and two on the road towards it;
her five flags wait there. She rolls and the game harness's player plays her turn: a die that
moves an infanterie onto or off the reserve square first, "Vlag beschikbaar" answered "Ja".
Bob's copy follows the turn; then he stops with save. Fails (exit code 1) when no flag was
loaded, a copy refused a file or could not follow, a message file is left in the folder, the
saved games do not mirror each other, or either saved game does not show each flag aboard the
infanterie that loaded it, standing where it went, with the flag counters to match.

    /usr/bin/python3 tests/e2e/flag_test.py --tarvelon build/run/tarvelon
        --saved-pair build/tests/e2e/tarvelon_saved_pair
        --board-tables build/tests/e2e/tarvelon_board_tables
"""

import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from game_driver import game_of, run, write_saved_pair  # noqa: E402
from harness import check, sensitive, wait_for  # noqa: E402

GREEN = 1
ALL_FLAGS = 5


def cargo(tag):
    """The cargo digit of an infanterie's picture name ("infanterie_1_2_1_o": 1, a flag)."""
    return tag.split("_")[3]


def check_flags_aboard(game, saved, position):
    """In both saved games, from either side: every infanterie that loaded a flag carries it and
    stands on the reserve square when it went there (off it when it started there); the others
    carry none; the flag counters of the green army agree."""
    reserve = position["reserve"]
    start = {int(v): s for v, s in position["infanterie"].items()}
    carriers = {v for army, v in game.moves.flag_carriers if army == GREEN}
    # Anna saved the game from the green side, Bob from the brown side.
    for copy, kept, side in zip(game.copies, saved, ("LOK", "EXT")):
        tags, squares, flags = kept["VEHTAG_" + side], kept["VEHPOS_" + side], kept["VLAG_" + side]
        for v, was in sorted(start.items()):
            key = "VEH%02d" % v
            check(cargo(tags[key]) == ("1" if v in carriers else "0"),
                  "%s's saved game: infanterie %d is %s, but it %s a flag" % (
                      copy.name, v, tags[key], "loaded" if v in carriers else "loaded no"))
            if v in carriers:
                now = int(squares[key])
                went = now != reserve if was == reserve else now == reserve
                check(went, "%s's saved game: infanterie %d loaded its flag from square %d but stands on %d"
                      % (copy.name, v, was, now))
        expected = {"RES": str(ALL_FLAGS - len(carriers)), "VEH": str(len(carriers)), "KMP": "0"}
        check(flags == expected, "%s's saved game counts green's flags %s, not %s" % (copy.name, flags, expected))


def play(args):
    with game_of(args.tarvelon, seed=args.seed, time_scale=args.time_scale, board_tables=args.board_tables) as game:
        game.connect()
        position = json.loads(write_saved_pair(game, args.saved_pair, "--flag"))
        anna, bob = game.anna, game.bob
        # A resumed game logs no toss: the player is told the armies.
        game.moves.armies = {anna.name: GREEN, bob.name: 3 - GREEN}
        game.start(resume=True)
        check(game.mover() is anna, "Bob is to move after the resume; the saved game gives the turn to green")

        game.play_turn(anna)
        counts = game.moves.counts
        check(counts["flag"] > 0, "Anna's turn loaded no flag: %s" % counts)
        wait_for(lambda: sensitive(bob, "Gooien"), 30, "Bob's turn")

        game.stop_with_save(bob)
        game.check_no_refusals()
        game.check_folders_empty()
        saved = game.check_saved_games_mirror()
        check_flags_aboard(game, saved, position)
        print("flags loaded: %d, actions carried out: %s" % (counts["flag"], counts))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--tarvelon", required=True, help="the program")
    parser.add_argument("--saved-pair", required=True, help="the program tarvelon_saved_pair")
    parser.add_argument("--board-tables", required=True, help="the program tarvelon_board_tables")
    # Seed 6 rolls 3 and 6: one infanterie loads on its way off the reserve square, another on
    # its way onto it.
    parser.add_argument("--seed", type=int, default=6, help="TARVELON_SEED of Anna's copy (Bob's: one more)")
    parser.add_argument("--time-scale", default="0.05", help="TARVELON_TIME_SCALE of both copies")
    return run(play, parser.parse_args())


if __name__ == "__main__":
    sys.exit(main())
