"""Cards between two copies: both resume a crafted, mirrored pair of saved games with cards in
hand and play them through their windows.

Anna (green, to move) holds card 22; Bob (brown) holds cards 24 and 25, and Anna's jeep, with
two freed prisoners, stands in Bob's ambush zone. Anna plays card 22 and Bob counters it with his
24; Anna ends her turn. Bob plays card 25 on Anna's jeep: Anna's copy answers the questions
about her safe-conduct and her counter card (she holds neither) and the jeep is destroyed; Bob
ends his turn. Anna stops with save. Fails (exit code 1) when the saved games do not mirror each
other, a message file is left in the folder, a copy refused a file or could not follow, a card
box or frame stays shown once the turn has passed, a played card is still in a hand, or the
cards did not do what they do (the jeep out of play, no prisoners exchanged).

    /usr/bin/python3 tests/e2e/cards_test.py --tarvelon build/run/tarvelon
        --saved-pair build/tests/e2e/tarvelon_saved_pair
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from game_driver import game_of, resume_card_position, run_with_saved_pair, step  # noqa: E402
from game_files import hand  # noqa: E402
from harness import check, sensitive, showing, wait_for  # noqa: E402
from moves import (COUNTER_NOTICE, answer, answer_boxes, check_cards_put_away, click_board, open_card,  # noqa: E402
                   play_first_card, settle, until)

JEEP = 10
PLAYED = {22, 24, 25}
SAFE_CONDUCT_NOTICE = "Jeep kan over een vrijgeleide beschikken"
EXCHANGE_QUESTION = "Personnel - Uitwisseling gevangenen"


def end_turn(game, copy):
    other = game.other(copy)
    wait_for(lambda: sensitive(copy, "Einde Beurt"), 30, "%s's Einde Beurt" % copy.name)
    copy.press("Einde Beurt")
    wait_for(lambda: sensitive(other, "Gooien"), 30, "%s's turn" % other.name)


def check_cards_played(game, saved):
    for copy, kept in zip(game.copies, saved):
        for side in ("LOK", "EXT"):
            check(not PLAYED & set(hand(kept, side)),
                  "%s's saved game still holds a played card in %s's hand: %s" % (copy.name, side, hand(kept, side)))
        point = int(kept["STACK"]["POINT"])
        deck = [int(kept["STACK"]["CARD%02d" % p]) for p in range(1, point + 1)]
        # Each played card went under the deck in the order of play: the last one lies lowest.
        check(deck[:3] == [25, 24, 22], "%s's deck does not start with the cards played: %s" % (copy.name, deck[:3]))


def check_position(game, saved, jeep_square):
    anna = saved[0]
    jeep = "VEH%02d" % JEEP
    # The ambush takes the jeep out of play, its freed prisoners back to the reserve.
    check((anna["VEHPOS_LOK"][jeep], anna["CMPVEH_LOK"][jeep]) == ("0", "0"),
          "Anna's jeep after the ambush: square %s (it stood on %d), %s companies"
          % (anna["VEHPOS_LOK"][jeep], jeep_square, anna["CMPVEH_LOK"][jeep]))
    # Card 22 was countered: the prisoners stay where they were.
    for side in ("LOK", "EXT"):
        check(anna["KOMP_" + side]["PRS"] == "2", "card 22 exchanged prisoners in spite of the counter: %s"
              % anna["KOMP_" + side])


def play(args):
    with game_of(args.tarvelon, seed=5, time_scale=args.time_scale) as game:
        game.connect()
        jeep_square = resume_card_position(game, args.saved_pair)
        anna, bob = game.anna, game.bob

        step("Anna plays card 22, Bob counters it with his 24")
        play_first_card(anna)
        answer(bob, {EXCHANGE_QUESTION: ("Ja",)})
        wait_for(lambda: any("using personnel card number 24 to annul opponents card at " in line
                             for line in bob.log_lines()), 20, "Bob's counter in his log")
        end_turn(game, anna)
        check_cards_put_away(game, "after Anna's turn with the countered card")

        step("Bob plays card 25 on Anna's jeep")
        open_card(bob)
        jeep = "Voertuig_1(%d)" % JEEP
        check(showing(bob, jeep), "Bob's board does not show Anna's jeep")

        def pick_jeep():
            # The click on the card's name on the board starts its play: the card box goes, and
            # then the game takes a vehicle. A vehicle picked before that would be forgotten.
            click_board(bob)
            if settle(lambda: not showing(bob, "Personnel")):
                bob.click(jeep, double=True)

        until(bob, pick_jeep, lambda: answer_boxes(bob, {SAFE_CONDUCT_NOTICE: ("OK",)}),
              "notice that Anna's jeep may have a safe-conduct")
        answer(bob, {COUNTER_NOTICE: ("OK",)})
        anna.wait_for_log("my jeep is heading into an ambush at ", timeout=20)
        end_turn(game, bob)
        check_cards_put_away(game, "after the ambush on the jeep")

        game.stop_with_save(anna)
        game.check_no_refusals()
        game.check_folders_empty()
        saved = game.check_saved_games_mirror()
        check_cards_played(game, saved)
        check_position(game, saved, jeep_square)


def main():
    return run_with_saved_pair(play, __doc__)


if __name__ == "__main__":
    sys.exit(main())
