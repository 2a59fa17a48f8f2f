"""No dead ends: two real copies, one of them killed, stopping or cancelling at an awkward moment,
or the shared folder refusing writes for a while, and each time the players can go on.

Each case is checked by what a player can do afterwards: a usable button, the idle window, the
two saved games mirroring each other (or both absent), no message file left in the folder, no
file refused; and a copy stuck waiting for a vanished opponent waits as a wait blocks: it neither
spins nor wakes far too often (process_figures.restless).

    /usr/bin/python3 tests/e2e/dead_ends_test.py --tarvelon build/run/tarvelon [--only CASE]

The cases:
- killed_in_his_turn: the mover's copy is killed during his turn; the other copy is told that
  he is gone, stops with save and is back in the idle window at once.
- killed_in_our_turn_and_restarted: the waiting copy is killed before the mover's roll; the
  mover's dice file stays unread, the killed copy starts again (its start-up clears the folder),
  and the mover, waiting now for his end of turn to be read, stops with save.
- stop_in_first_turn_and_after_resume: the toss loser stops during the winner's first turn;
  both keep the game; both resume it, and the side not to move stops again during the first
  turn.
- cancel_after_toss: the toss loser calls the start off while waiting for the deck; the winner,
  already in his first turn or about to be, goes back to the idle window too, nothing saved.
- folder_refused_during_roll_and_end_of_turn: the shared folder refuses every write for 10 s
  while the mover rolls, and again while he ends his turn; the game goes on in step.
- finished_turn_file_returns: a sync engine brings back the end of turn the other copy had
  already read; it is deleted again and the game goes on (a conflict copy beside it is left
  alone).
"""

import contextlib
import os
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
from game_driver import SAVED_NOTICE, STOP_QUESTION, game_of, run_cases, step, stop, wait_idle  # noqa: E402
from game_files import is_game_file  # noqa: E402
from harness import E2EFailure, check, sensitive, showing, wait_for  # noqa: E402
from moves import log_count  # noqa: E402
import process_figures  # noqa: E402

GONE = "opponent is no longer present, the game can be stopped and saved at "
# How long a stuck copy is measured.
STUCK_SECONDS = 10.0
# How long the folder refuses writes: the outage the game rides out, many of its polls long. A
# length of the case, not a wait for the game.
REFUSAL_SECONDS = 10


@contextlib.contextmanager
def connected(tarvelon, time_scale="0.05"):
    """Two connected copies for one case, on one shared folder, without moves on the board; on a
    failure each copy's last log lines are printed."""
    with game_of(tarvelon, seed=3, time_scale=time_scale) as game:
        game.connect()
        yield game


def stuck_cpu(copy, seconds=STUCK_SECONDS):
    """What the copy costs while it waits, at the game's real speed, once its player has clicked
    the message board away (the scrolling board's own cost is no part of the wait): printed, and
    held to a wait that blocks."""
    # The board tells of the absence at its next tick after the log line: give it time to
    # show, then click it away, again if a click fell before it could take it.
    try:
        wait_for(lambda: showing(copy, "msgBoard"), 5, "%s's message board" % copy.name)
    except E2EFailure:
        pass
    for _ in range(3):
        if not showing(copy, "msgBoard"):
            break
        copy.raise_windows()
        copy.click("msgBoard")
        try:
            wait_for(lambda: not showing(copy, "msgBoard"), 5, "%s's message board to go" % copy.name)
        except E2EFailure:
            pass
    check(not showing(copy, "msgBoard"), "%s's message board did not go when clicked" % copy.name)
    figures = process_figures.measure(copy.pid, seconds)
    print("figure: %s stuck waiting at real speed: %s" % (copy.name, figures.text()), flush=True)
    fault = process_figures.restless(figures)
    check(fault is None, "%s's wait did not block while stuck: %s" % (copy.name, fault))


def game_files(folder):
    return sorted(n for n in os.listdir(folder) if is_game_file(n))


def check_no_refusals(copies):
    for copy in copies:
        bad = [line for line in copy.log_lines() if "refused" in line]
        check(not bad, "%s refused or could not follow: %s" % (copy.name, bad))


def killed_in_his_turn(args):
    # At the game's real speed: the stuck wait measured is that of a real game.
    with connected(args.tarvelon, time_scale="1") as game:
        game.start(resume=False)
        mover = game.mover()
        survivor = game.other(mover)
        rolls = log_count(survivor, "result of opponent rolling dices: ")
        mover.press("Gooien")
        wait_for(lambda: log_count(survivor, "result of opponent rolling dices: ") > rolls, 30,
                 "%s reading the roll" % survivor.name)
        step("%s killed in his turn" % mover.name)
        game.kill(mover)
        check(sensitive(survivor, "Spel Stoppen"), "%s cannot stop while following the turn" % survivor.name)
        # A presence cycle is 40 s: he is missed within two.
        survivor.wait_for_log(GONE, timeout=100)
        stuck_cpu(survivor)
        stop(survivor)
        wait_idle(survivor, 10)
        check(os.path.exists(game.saved_game(survivor)), "%s kept no saved game" % survivor.name)
        check(not game_files(game.folders[0]), "message files left: %s" % game_files(game.folders[0]))
        check_no_refusals([survivor])


def killed_in_our_turn_and_restarted(args):
    with connected(args.tarvelon, time_scale="1") as game:
        game.start(resume=False)
        mover = game.mover()
        victim = game.other(mover)
        step("%s killed before %s rolls" % (victim.name, mover.name))
        game.kill(victim)
        mover.press("Gooien")
        wait_for(lambda: sensitive(mover, "Einde Beurt"), 30, "%s's Einde Beurt" % mover.name)
        mover.press("Einde Beurt")
        # His dice file is never read: the turn waits for it, with the stop usable.
        wait_for(lambda: sensitive(mover, "Spel Stoppen"), 20, "%s's Spel Stoppen in the wait" % mover.name)
        mover.wait_for_log(GONE, timeout=100)
        stuck_cpu(mover)
        # The killed player comes back: his start-up clears the folder, the dice file with it;
        # the turn goes on to its end of turn, which nobody reads either. He has not yet said
        # he is there, so the stop does not wait for him.
        step("%s starts again" % victim.name)
        victim = game.restart(victim, game.seed + 7)
        wait_for(lambda: os.path.exists(os.path.join(game.folders[0], mover.name + ".eot")), 60,
                 "%s's end of turn once the dice file went" % mover.name)
        stop(mover)
        wait_idle(mover, 10)
        check(sensitive(mover, "Verbreken"), "%s cannot disconnect" % mover.name)
        check(os.path.exists(game.saved_game(mover)), "%s kept no saved game" % mover.name)
        check(not game_files(game.folders[0]), "message files left: %s" % game_files(game.folders[0]))
        check_no_refusals([mover, victim])


def stop_in_first_turn_and_after_resume(args):
    with connected(args.tarvelon) as game:
        game.start(resume=False)
        for resumed in (False, True):
            if resumed:
                game.start(resume=True)
            mover = game.mover()
            other = game.other(mover)
            step("%s stops in %s's first turn%s" % (other.name, mover.name, " after the resume" if resumed else ""))
            stop(other)
            mover.find(SAVED_NOTICE, timeout=30)
            mover.press("OK")
            for copy in game.copies:
                wait_idle(copy, 30)
            game.check_folders_empty()
            saved = game.check_saved_games_mirror()
            check(saved[0]["MAIN"]["BEURT"] == "1", "the saved turn is %s, not 1" % saved[0]["MAIN"]["BEURT"])
        check_no_refusals(game.copies)


def cancel_after_toss(args):
    # A quarter of the game's speed: the loser waits 3 s for the deck, time to call it off.
    with connected(args.tarvelon, time_scale="0.25") as game:
        for copy in game.copies:
            copy.press("Spel Starten")
        for attempt in range(1, 11):
            for copy in game.copies:
                wait_for(lambda: sensitive(copy, "Gooien"), 60, "%s's toss roll" % copy.name)
                copy.press("Gooien")
            for copy in game.copies:
                wait_for(lambda: log_count(copy, "rolling the dices: ") >= 2 * attempt, 60,
                         "%s reading both toss rolls of attempt %d" % (copy.name, attempt))
            if log_count(game.anna, "same result from both players, must toss again at ") < attempt:
                break
        loser = wait_for(lambda: next((c for c in game.copies if log_count(c, " plays with the brown army at ")), None),
                         30, "the toss loser")
        winner = game.other(loser)
        step("%s calls the start off while waiting for the deck" % loser.name)
        loser.press("Spel Stoppen")
        loser.find(STOP_QUESTION)
        loser.press("Ja")
        for copy in game.copies:
            wait_idle(copy, 60)
        loser.wait_for_log("start of the game cancelled at ")
        winner.wait_for_log("opponent cancelled the start of the game at ", timeout=30)
        check(log_count(loser, "recieved shuffled cards at ") == 0, "the deck came before the cancel")
        for copy in game.copies:
            check(not os.path.exists(game.saved_game(copy)), "%s saved a game that never began" % copy.name)
        game.check_folders_empty()
        check_no_refusals(game.copies)


class RefusedFolder:
    """The shared folder refuses every write while the block runs: read-only for an ordinary
    user; for root, who may write anyway, the folder is gone (moved aside) instead."""

    def __init__(self, folder):
        self.folder = folder
        self.aside = folder + ".away"

    def __enter__(self):
        if os.geteuid() == 0:
            os.rename(self.folder, self.aside)
        else:
            os.chmod(self.folder, 0o555)
        return self

    def __exit__(self, *exc):
        if os.geteuid() == 0:
            os.rename(self.aside, self.folder)
        else:
            os.chmod(self.folder, 0o755)
        return False


def folder_refused_during_roll_and_end_of_turn(args):
    with connected(args.tarvelon) as game:
        game.start(resume=False)
        mover = game.mover()
        other = game.other(mover)
        rolls = log_count(other, "result of opponent rolling dices: ")
        ended = log_count(other, "opponent's turn ended at ")
        failures = log_count(mover, "could not write ")
        step("the folder refuses writes for %d s while %s rolls" % (REFUSAL_SECONDS, mover.name))
        with RefusedFolder(game.folders[0]):
            mover.press("Gooien")
            mover.wait_for_log("could not write ", timeout=20)
            time.sleep(REFUSAL_SECONDS)
            check(log_count(other, "result of opponent rolling dices: ") == rolls, "the roll arrived through a refused folder")
        wait_for(lambda: log_count(other, "result of opponent rolling dices: ") > rolls, 30,
                 "%s reading the roll once the folder is back" % other.name)
        wait_for(lambda: sensitive(mover, "Einde Beurt"), 30, "%s's Einde Beurt" % mover.name)
        step("the folder refuses writes for %d s while %s ends his turn" % (REFUSAL_SECONDS, mover.name))
        with RefusedFolder(game.folders[0]):
            mover.press("Einde Beurt")
            wait_for(lambda: log_count(mover, "could not write ") > failures + 1, 20, "the end of turn refused")
            time.sleep(REFUSAL_SECONDS)
            check(log_count(other, "opponent's turn ended at ") == ended, "the end of turn arrived through a refused folder")
        wait_for(lambda: log_count(other, "opponent's turn ended at ") > ended, 30,
                 "%s reading the end of turn once the folder is back" % other.name)
        # In step: the other side plays its turn, the first mover stops in his next one.
        game.play_turn(other)
        wait_for(lambda: sensitive(mover, "Gooien"), 30, "%s's next turn" % mover.name)
        game.stop_with_save(mover)
        game.check_folders_empty()
        game.check_saved_games_mirror()
        check_no_refusals(game.copies)


def finished_turn_file_returns(args):
    with connected(args.tarvelon) as game:
        game.start(resume=False)
        mover = game.mover()
        other = game.other(mover)
        game.play_turn(mover)
        wait_for(lambda: sensitive(other, "Gooien"), 30, "%s's turn" % other.name)
        # The sync engine puts the end of turn 1 back, and leaves a conflict copy beside it.
        step("%s's end of turn 1 comes back" % mover.name)
        folder = game.folders[0]
        conflict = os.path.join(folder, mover.name + ".sync-conflict-20240101-000000-ABCDEFG.eot")
        for path in (os.path.join(folder, mover.name + ".eot"), conflict):
            with open(path, "wb") as f:
                f.write(b"[GENERAL]\r\nTURN=1\r\n")
        other.wait_for_log("deleted opponent's file %s.eot of a finished turn at " % mover.name, timeout=30)
        game.play_turn(other)
        wait_for(lambda: sensitive(mover, "Gooien"), 30, "%s's next turn" % mover.name)
        check(os.path.exists(conflict), "the conflict copy was touched")
        os.remove(conflict)
        game.stop_with_save(mover)
        game.check_folders_empty()
        saved = game.check_saved_games_mirror()
        check(saved[0]["MAIN"]["BEURT"] == "3", "the saved turn is %s, not 3" % saved[0]["MAIN"]["BEURT"])
        check_no_refusals(game.copies)


CASES = [killed_in_his_turn, killed_in_our_turn_and_restarted, stop_in_first_turn_and_after_resume,
         cancel_after_toss, folder_refused_during_roll_and_end_of_turn, finished_turn_file_returns]


if __name__ == "__main__":
    sys.exit(run_cases(CASES, __doc__))
