"""Endings between two real copies that the other copy learns of late: a stop file kept for an
opponent busy with a box, and an opponent whose copy was killed and started again while the
two were connected.

    /usr/bin/python3 tests/e2e/endings_test.py --tarvelon build/run/tarvelon
        --saved-pair build/tests/e2e/tarvelon_saved_pair [--only CASE]

The cases:
- stop_file_kept_for_busy_opponent: both resume the crafted card position; Anna plays card 22
  and Bob, who holds card 24, leaves its question open. Anna stops with save while she waits for
  his answer; her stop's wait runs out, she is back in the idle window and her stop file stays
  in the folder for him, also over her next presence cycles. Bob answers: he learns of the stop,
  keeps the game, and both end idle with no message file left and saved games that mirror each
  other at the start of the turn (card 22 still in Anna's hand).
- restarted_opponent_connects_again: Anna and Bob are connected, no game runs; Bob's copy is
  killed and started again, and he invites Anna. Anna, still connected to him, is asked as if
  she were not; her "Ja" connects both again, and a game starts between them: the toss, the
  first turn, a stop with save whose games mirror each other.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from game_driver import SAVED_NOTICE, game_of, resume_card_position, run_cases, step, stop, wait_idle  # noqa: E402
from game_files import hand  # noqa: E402
from harness import check, sensitive, wait_for  # noqa: E402
from moves import answer, box_open, check_cards_put_away, log_count, play_first_card  # noqa: E402

import pyatspi  # noqa: E402

EXCHANGE_QUESTION = "Personnel - Uitwisseling gevangenen"
SAVED_TITLE = "Spel wordt later verder gespeeld!"
LEFT_FOR_HIM = "opponent did not take the stop file yet, left for him at "
INVITATION = "U ontving een uitnodiging van %s. Aanvaardt u deze uitnodiging?"
ACCEPTED = "%s heeft jouw uitnodiging aanvaard."


def stop_file_kept_for_busy_opponent(args):
    with game_of(args.tarvelon, seed=5) as game:
        game.connect()
        resume_card_position(game, args.saved_pair)
        anna, bob = game.anna, game.bob

        step("Anna plays card 22; Bob leaves its question open")
        play_first_card(anna)
        wait_for(lambda: box_open(bob, EXCHANGE_QUESTION), 20, "Bob's question about card 22")

        step("Anna stops with save while she waits for his answer")
        stop(anna)
        wait_idle(anna, 30)
        anna.wait_for_log(LEFT_FOR_HIM, timeout=5)
        stop_file = os.path.join(game.folders[0], "Anna.stp")
        check(os.path.exists(stop_file), "Anna's stop file is not in the folder for Bob")
        check(os.path.exists(game.saved_game(anna)), "Anna kept no saved game")

        # Bob is there, busy with his box: the stop file stays through Anna's presence cycles.
        cycles = log_count(anna, " - removing ID file from Bob at ")
        wait_for(lambda: log_count(anna, " - removing ID file from Bob at ") >= cycles + 2, 30,
                 "two more of Anna's presence cycles")
        check(os.path.exists(stop_file), "Anna's stop file went while Bob was still busy with his box")
        check(box_open(bob, EXCHANGE_QUESTION), "Bob's question closed without an answer")

        step("Bob answers his question and learns of the stop")
        answer(bob, {EXCHANGE_QUESTION: ("Nee",)})
        bob.find(SAVED_NOTICE, timeout=30)
        answer(bob, {SAVED_TITLE: ("OK",)})
        for copy in game.copies:
            wait_idle(copy, 30)
        check_cards_put_away(game, "in the idle window")
        game.check_folders_empty()
        game.check_no_refusals()
        saved = game.check_saved_games_mirror()
        # Both keep the start of the turn: the card in play is still in Anna's hand.
        check(saved[0]["MAIN"]["BEURT"] == "3", "the saved turn is %s, not 3" % saved[0]["MAIN"]["BEURT"])
        check(hand(saved[0], "LOK") == [22], "Anna's saved hand is %s, not the card 22 of the turn's start"
              % hand(saved[0], "LOK"))


def restarted_opponent_connects_again(args):
    with game_of(args.tarvelon, seed=3) as game:
        game.connect()
        anna = game.anna
        step("Bob's copy is killed and started again")
        game.kill(game.bob)
        anna.wait_for_log(" - labeling Bob as absent at ", timeout=30)
        bob = game.restart(game.bob, game.seed + 7)
        game.show_presence(bob)
        bob.wait_for_log(" - labeling Anna as present at ", timeout=30)
        wait_for(lambda: log_count(anna, " - labeling Bob as present at ") >= 2, 30, "Anna seeing Bob present again")

        step("Bob invites Anna, who is still connected to him")
        connections = log_count(anna, "connected and locked with Bob at ")
        wait_for(lambda: sensitive(bob, "Uitnodigen"), 20, "Bob's Uitnodigen usable")
        bob.press("Uitnodigen")
        anna.find(INVITATION % "Bob", timeout=20)
        check(anna.find("Verbonden").getState().contains(pyatspi.STATE_CHECKED),
              "Anna was no longer connected when Bob's invitation came")
        anna.press("Ja")
        bob.find(ACCEPTED % "Anna", timeout=20)
        bob.press("OK")
        wait_for(lambda: log_count(anna, "connected and locked with Bob at ") > connections, 10,
                 "Anna connecting to Bob again")
        bob.wait_for_log("connected and locked with Anna at ")
        for copy in game.copies:
            check(copy.find("Verbonden").getState().contains(pyatspi.STATE_CHECKED), "%s is not connected" % copy.name)

        game.start(resume=False)
        mover = game.mover()
        game.stop_with_save(mover)
        game.check_folders_empty()
        game.check_no_refusals()
        saved = game.check_saved_games_mirror()
        check(saved[0]["MAIN"]["BEURT"] == "1", "the saved turn is %s, not 1" % saved[0]["MAIN"]["BEURT"])


CASES = [stop_file_kept_for_busy_opponent, restarted_opponent_connects_again]

if __name__ == "__main__":
    sys.exit(run_cases(CASES, __doc__, saved_pair=True))
