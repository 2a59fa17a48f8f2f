"""The game driver of the end-to-end tests: two copies of the game, Anna's and Bob's, connected
and played through their windows as their players would, what their games leave checked, and
how a test of them runs and reports."""

import argparse
import contextlib
import os
import signal
import subprocess
import sys
import threading
import time

import harness
from game_files import DRAWER_ONLY_CARDS, FolderWatch, drawer_only_keys, is_game_file, mirror_faults, read_ini
from harness import Copy, E2EFailure, Environment, check, sensitive, showing, wait_for, write_settings
from moves import CARD_TAKEN, BoardTables, MovePlayer, log_count
import process_figures
from syncthing_pair import SyncthingPair

ANNA_ID = "A11A00000001"
BOB_ID = "B0B000000002"

STOP_QUESTION = "Bent u zeker dat u het huidig spel wilt stoppen?"
SAVE_QUESTION = "Wilt u het spel bewaren om op een andere keer verder te spelen?"
SAVED_NOTICE = "Je tegenstander heeft het spel gestopt om op een andere keer verder te spelen. Het spel is opgeslagen."

STARTED = time.monotonic()


def step(text):
    """Tells on the error output, with the seconds since the start, what the test does now."""
    print("%8.1f  %s" % (time.monotonic() - STARTED, text), file=sys.stderr, flush=True)


def deck_of(copy):
    """The shuffled deck the copy logged ("card NN: MM" after "order of shuffled cards:")."""
    lines = copy.log_lines()
    check("order of shuffled cards:" in lines, "%s logged no deck" % copy.name)
    start = lines.index("order of shuffled cards:") + 1
    return lines[start:start + 32]


def stop(copy, save=True):
    """The player stops the game ("Spel Stoppen", "Ja") and keeps it or concedes."""
    wait_for(lambda: sensitive(copy, "Spel Stoppen"), 20, "%s's Spel Stoppen usable" % copy.name)
    copy.press("Spel Stoppen")
    copy.find(STOP_QUESTION)
    copy.press("Ja")
    copy.find(SAVE_QUESTION)
    copy.press("Ja" if save else "Nee")


def idle(copy):
    """The idle window: a game can be started, none can be stopped."""
    return sensitive(copy, "Spel Starten") and not sensitive(copy, "Spel Stoppen")


def wait_idle(copy, timeout):
    wait_for(lambda: idle(copy), timeout, "%s back in the idle window" % copy.name)


class Game:
    """Anna's and Bob's copies under one display, each with the other as its external player,
    sharing one folder or two kept in step, played as their players would play them: `connect`,
    `start`, `play_turn`, `stop_with_save`, `quit`; the checks on what the game leaves behind.

    `seed` is Anna's TARVELON_SEED (Bob's: one more); `folders` Anna's and Bob's shared folder
    (default: one new folder for both, or with `sync` two new ones); with `sync` two Syncthing
    instances keep them in step; with `board_tables` (the program tarvelon_board_tables) the
    mover plays real actions after its roll."""

    def __init__(self, tarvelon, seed, time_scale="0.05", board_tables=None, folders=None, sync=False):
        self.tarvelon, self.seed = tarvelon, seed
        self.env = Environment(1920, 1080)
        if folders:
            self.folders = list(folders)
        elif sync:
            self.folders = [os.path.join(self.env.tmp, "gedeeld-" + name) for name in ("anna", "bob")]
        else:
            self.folders = [os.path.join(self.env.tmp, "gedeeld")] * 2
        for folder in self.folders:
            os.makedirs(folder, exist_ok=True)
        self.synced = self.folders[0] != self.folders[1]
        # With `sync` two Syncthing instances on this machine keep the two folders in step.
        self.sync = None
        if sync:
            step("starting two Syncthing instances")
            try:
                self.sync = SyncthingPair(self.folders[0], self.folders[1], self.env.tmp)
            except Exception as e:
                self.env.close()
                raise E2EFailure("the Syncthing pair did not start: %s" % e)
        self.homes = []
        for name, identity, folder in (("Anna", ANNA_ID, self.folders[0]), ("Bob", BOB_ID, self.folders[1])):
            home = self.env.new_home(name.lower())
            write_settings(home, {"LocalUser": name, "LocalID": identity, "ExtUsersCount": "1",
                                  "Folder01": folder, "External_User01": "ExtSpeler01", "Active01": "False"})
            self.homes.append((name, home))
        self.launch(time_scale)
        self.watch = FolderWatch(sorted(set(self.folders)))
        self.watch.start()
        # Processor and wall seconds while the other copy follows a turn.
        self.following_cpu = {c.name: [0.0, 0.0] for c in self.copies}
        self.turns = 0
        # A synchronised folder takes its time: every wait for the other copy grows with it.
        self.slack = 4.0 if self.synced else 1.0
        # With the board tables the mover plays real actions after its roll.
        self.moves = MovePlayer(self, BoardTables(board_tables)) if board_tables else None

    def launch(self, time_scale):
        """Starts both copies on their homes."""
        self.time_scale = time_scale
        self.launched = time.monotonic()
        self.copies = []
        # Each copy its own seed: two copies on one seed roll the same dice, and every toss is a tie.
        for (name, home), seed in zip(self.homes, (self.seed, self.seed + 1)):
            copy = Copy(self.env, self.tarvelon, home, time_scale=time_scale, seed=seed)
            copy.name = name
            self.copies.append(copy)
        self.anna, self.bob = self.copies

    def quit(self):
        """Both players leave the program ("Afsluiten", "Ja")."""
        for copy in self.copies:
            copy.press("Afsluiten")
            copy.find("Bent u zeker dat u 'Tarvelon!' wilt afsluiten?")
            copy.press("Ja")
        for copy in self.copies:
            copy.wait_exit()

    def close(self):
        if self.sync:
            step(self.sync.close())
        self.env.close()

    def other(self, copy):
        return self.bob if copy is self.anna else self.anna

    # Connecting and starting.
    def connect(self):
        step("connecting")
        for copy in self.copies:
            copy.wait_for_log("End of Form Load at ", timeout=120)
        for copy in self.copies:
            self.show_presence(copy)
        for copy in self.copies:
            copy.wait_for_log(" - labeling %s as present at " % self.other(copy).name, timeout=30 * self.slack)
        wait_for(lambda: sensitive(self.anna, "Uitnodigen"), 10 * self.slack, "Uitnodigen usable")
        step("invite")
        self.anna.press("Uitnodigen")
        self.bob.find("U ontving een uitnodiging van Anna. Aanvaardt u deze uitnodiging?", timeout=20 * self.slack)
        self.bob.press("Ja")
        self.anna.find("Bob heeft jouw uitnodiging aanvaard.", timeout=20 * self.slack)
        self.anna.press("OK")
        for copy in self.copies:
            copy.wait_for_log("connected and locked with %s at " % self.other(copy).name, timeout=20 * self.slack)
            wait_for(lambda: sensitive(copy, "Spel Starten"), 10, "Spel Starten usable")

    def show_presence(self, copy):
        """The player ticks "Aanwezig" and picks the other player from the list."""
        # At real speed the welcome texts still run after the form's load: the box is usable
        # only after them.
        wait_for(lambda: sensitive(copy, "Aanwezig"), 60 * self.slack, "%s's Aanwezig usable" % copy.name)
        copy.press("Aanwezig")
        harness.select_first_player(copy)

    def start(self, resume):
        step("start, resume %s" % resume)
        for copy in self.copies:
            copy.press("Spel Starten")
        if resume:
            for copy in self.copies:
                copy.find("Er is nog een vorig spel opgeslagen, wilt u dit verder spelen?")
                copy.press("Ja")
            for copy in self.copies:
                copy.wait_for_log("restarting game sequence at ", timeout=60 * self.slack)
            return
        self.toss()

    def toss(self):
        """Both roll until the sums differ; the higher plays the green army and deals."""
        step("toss")
        attempt = 0
        while True:
            attempt += 1
            check(attempt <= 10, "ten tosses in a row were ties")
            for copy in self.copies:
                wait_for(lambda: sensitive(copy, "Gooien"), 30 * self.slack, "%s's toss roll" % copy.name)
                copy.press("Gooien")
            for copy in self.copies:
                wait_for(lambda: log_count(copy, "rolling the dices: ") >= 2 * attempt, 30 * self.slack,
                         "%s reading both toss rolls of attempt %d" % (copy.name, attempt))
            if log_count(self.anna, "same result from both players, must toss again at ") < attempt:
                break
        for copy in self.copies:
            copy.wait_for_log("starting game sequence at ", timeout=60 * self.slack)
        green = [c for c in self.copies if log_count(c, " plays with the green army at ")]
        brown = [c for c in self.copies if log_count(c, " plays with the brown army at ")]
        check(len(green) == 1 and len(brown) == 1 and green[0] is not brown[0],
              "the toss gave %s green and %s brown" % ([c.name for c in green], [c.name for c in brown]))
        check(deck_of(self.anna) == deck_of(self.bob), "the two copies logged different decks")
        # A copy restarted later logs no toss: the player keeps the armies the toss gave.
        if self.moves:
            self.moves.armies = {green[0].name: 1, brown[0].name: 2}

    # Turns.
    def mover(self):
        """The copy whose "Gooien" is offered for its own turn."""
        return wait_for(lambda: next((c for c in self.copies if sensitive(c, "Gooien")), None),
                        60 * self.slack, "a copy to offer its roll")

    def play_turn(self, copy):
        """The mover rolls, plays its actions (with the board tables) and ends the turn; the
        other copy follows it."""
        step("turn of %s" % copy.name)
        other = self.other(copy)
        ended_before = log_count(other, "opponent's turn ended at ")
        rolls_before = log_count(other, "result of opponent rolling dices: ")
        own_rolls_before = log_count(copy, "result of me rolling dices: ")
        check(not sensitive(other, "Gooien"), "%s can roll during %s's turn" % (other.name, copy.name))
        cpu_before, wall_before = process_figures.cpu_seconds(other.pid), time.monotonic()
        copy.press("Gooien")
        wait_for(lambda: log_count(other, "result of opponent rolling dices: ") > rolls_before, 30 * self.slack,
                 "%s reading %s's roll" % (other.name, copy.name))

        def ended():
            return log_count(other, "opponent's turn ended at ") > ended_before

        if self.moves:
            d1, d2 = self.moves.dice(copy, own_rolls_before)
            done = self.moves.play(copy, d1, d2)
            step("%s rolled %d and %d, %d actions carried out" % (copy.name, d1, d2, done))
        settled = time.monotonic() + 1.0

        def over():
            # The compass cards the last action earned are drawn and closed before the turn ends.
            if self.moves:
                self.moves.attend(copy)
                if self.moves.busy() or time.monotonic() < settled:
                    return ended()
            return ended() or sensitive(copy, "Einde Beurt")

        wait_for(over, 40 * self.slack, "%s's Einde Beurt" % copy.name)
        if not ended():
            copy.press("Einde Beurt")

        def attended_and_ended():
            # Cards earned by a lone action are drawn after "Einde Beurt".
            if self.moves:
                self.moves.attend(copy)
            return ended()

        wait_for(attended_and_ended, 30 * self.slack, "%s reading the end of %s's turn" % (other.name, copy.name))
        if self.moves:
            self.moves.turn_over()
        spent = self.following_cpu[other.name]
        spent[0] += process_figures.cpu_seconds(other.pid) - cpu_before
        spent[1] += time.monotonic() - wall_before
        self.turns += 1

    def measure_wait(self, seconds):
        """Both copies while the mover ponders its turn (it waits for a click, the other for a
        file), after a pause that leaves out what came before: name -> process_figures.Figures."""
        pids = [c.pid for c in self.copies]
        return {c.name: figures for c, figures in zip(self.copies, process_figures.measure_all(pids, seconds))}

    def clear_message_boards(self):
        """Both players click their message board away, as a player may at any time: the text
        goes and the board stops scrolling."""
        for copy in self.copies:
            if showing(copy, "msgBoard"):
                copy.raise_windows()
                copy.click("msgBoard")
        for copy in self.copies:
            wait_for(lambda: not showing(copy, "msgBoard"), 10, "%s's message board to go" % copy.name)

    def stop_with_save(self, copy):
        """The mover stops before its roll and keeps the game; the other copy keeps it too."""
        step("%s stops" % copy.name)
        other = self.other(copy)
        stop(copy)
        other.find(SAVED_NOTICE, timeout=30 * self.slack)
        other.press("OK")
        for c in self.copies:
            wait_for(lambda: sensitive(c, "Spel Starten"), 30 * self.slack, "%s back in the idle window" % c.name)

    def kill(self, copy):
        """The copy ends at once, as a crash or a power cut ends it (SIGKILL)."""
        copy.proc.send_signal(signal.SIGKILL)
        copy.proc.wait(10)

    def restart(self, copy, seed):
        """The player whose copy ended starts the program again on the same home; the new copy,
        once its window has loaded."""
        # The new copy writes its log afresh; until it does, the old one's end of load must not
        # pass for the new one's.
        with contextlib.suppress(FileNotFoundError):
            os.remove(copy.log_path)
        again = Copy(self.env, self.tarvelon, copy.home, time_scale=self.time_scale, seed=seed)
        again.name = copy.name
        self.copies[self.copies.index(copy)] = again
        self.anna, self.bob = self.copies
        again.wait_for_log("End of Form Load at ", timeout=120)
        return again

    # Checks.
    def saved_game(self, copy):
        return os.path.join(copy.home, "data", "Tarvelon", self.other(copy).name + ".tvl")

    def check_saved_games_mirror(self):
        games = [read_ini(self.saved_game(c)) for c in self.copies]
        drawer_only = set()
        for copy, game in zip(self.copies, games):
            drew = {int(m.group(1)) for m in map(CARD_TAKEN.match, copy.log_lines()) if m}
            if drew & set(DRAWER_ONLY_CARDS):
                drawer_only |= drawer_only_keys(int(game.get("MAIN", {}).get("LOK", "0")))
        faults = mirror_faults(games[0], games[1], drawer_only) + mirror_faults(games[1], games[0], drawer_only)
        check(not faults, "the saved games do not mirror each other:\n  " + "\n  ".join(faults[:20]))
        return games

    def check_folders_empty(self):
        def empty():
            return not any(is_game_file(n) for f in set(self.folders) for n in os.listdir(f))
        try:
            wait_for(empty, 5 * self.slack, "the folder to be empty")
        except E2EFailure:
            left = [n for f in set(self.folders) for n in os.listdir(f) if is_game_file(n)]
            raise E2EFailure("message files left in the folder: %s" % left)

    def check_no_refusals(self):
        check(self.sync is None or self.sync.running(), "a Syncthing instance ended")
        for copy in self.copies:
            bad = [line for line in copy.log_lines()
                   if "refused" in line or "differs from the opponent's" in line]
            check(not bad, "%s refused, could not follow or found the games apart: %s" % (copy.name, bad))
            # Present once, the other stays present: at the game's real speed its presence file
            # comes back within the cycle, also through a synchronised folder. (Sped up twenty
            # times on a loaded machine, a cycle of a few seconds may be missed.)
            if float(self.time_scale) >= 1:
                absent = [line for line in copy.log_lines()
                          if " - labeling %s as absent at " % self.other(copy).name in line]
                check(not absent, "%s's presence flickered on %s: %s" % (self.other(copy).name, copy.name, absent))
            check(copy.running(), "%s ended" % copy.name)


@contextlib.contextmanager
def game_of(tarvelon, **options):
    """A Game (options as Game takes them) for a test; at the end its copies stop, and when the
    test fails each copy's last log lines are printed first."""
    game = Game(tarvelon, **options)
    try:
        yield game
    except E2EFailure:
        print_log_ends(game)
        raise
    finally:
        game.watch.stopping = True
        game.close()


def print_log_ends(game):
    """What each copy did last, to tell where the play went wrong."""
    for copy in game.copies:
        lines = [line for line in copy.log_lines() if not line.startswith("timer ")]
        print("--- the end of %s's log:\n  %s" % (copy.name, "\n  ".join(lines[-25:])))


def write_saved_pair(game, program, *options):
    """Anna's saved game against Bob from the green side, Bob's against Anna from the brown
    side, where each copy looks for it, written by the program tarvelon_saved_pair; what the
    program prints (the crafted position)."""
    for copy in game.copies:
        os.makedirs(os.path.dirname(game.saved_game(copy)), exist_ok=True)
    return subprocess.check_output([program, *options, game.saved_game(game.anna), game.saved_game(game.bob)],
                                   text=True).strip()


def resume_card_position(game, program):
    """Both players resume the card position of tarvelon_saved_pair (`program`): Anna, green,
    to move in turn 3 with card 22, Bob with cards 24 and 25. The green jeep's square."""
    jeep_square = int(write_saved_pair(game, program))
    game.start(resume=True)
    check(game.mover() is game.anna, "Bob is to move after the resume; the saved game gives turn 3 to green")
    return jeep_square


def run(play, args):
    """Plays the test; PASS with its time, or FAIL with the fault: the exit code."""
    # Stopped from outside (a time-out), the test still ends the copies and their display.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    started = time.monotonic()
    try:
        play(args)
    except E2EFailure as e:
        print("FAIL: %s" % e)
        return 1
    print("PASS (%.0f s)" % (time.monotonic() - started))
    return 0


def run_with_saved_pair(play, doc):
    """Runs a test of two copies on a crafted pair of saved games: its options, then `play`."""
    parser = argparse.ArgumentParser(description=doc.split("\n\n")[0])
    parser.add_argument("--tarvelon", required=True, help="the program")
    parser.add_argument("--saved-pair", required=True, help="the program tarvelon_saved_pair")
    parser.add_argument("--time-scale", default="0.05", help="TARVELON_TIME_SCALE of both copies")
    return run(play, parser.parse_args())


def run_cases(cases, doc, saved_pair=False):
    """Runs the cases of a test, each `case(args)` in a process of its own (the accessibility
    library binds to the first session bus it meets), all at once: each has its own display and
    buses. With --only CASE the one case runs here. Reports each case; the exit code. With
    `saved_pair` the test takes the program tarvelon_saved_pair (--saved-pair)."""
    parser = argparse.ArgumentParser(description=doc.split("\n\n")[0])
    parser.add_argument("--tarvelon", required=True, help="the program")
    if saved_pair:
        parser.add_argument("--saved-pair", required=True, help="the program tarvelon_saved_pair")
    parser.add_argument("--only", choices=[case.__name__ for case in cases])
    args = parser.parse_args()
    if args.only:
        return run(next(case for case in cases if case.__name__ == args.only), args)
    started = time.monotonic()
    lock = threading.Lock()
    failed = []
    options = ["--tarvelon", args.tarvelon] + (["--saved-pair", args.saved_pair] if saved_pair else [])
    procs = [subprocess.Popen([sys.executable, sys.argv[0], *options, "--only", case.__name__],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True) for case in cases]

    def stopped(*_):
        # Stopped from outside (a time-out): each case still ends its copies and display.
        for proc in procs:
            proc.terminate()
        sys.exit(143)

    signal.signal(signal.SIGTERM, stopped)

    def report(name, proc):
        output = proc.communicate()[0]
        with lock:
            if proc.returncode == 0:
                print("PASS %s (%.1f s)" % (name, time.monotonic() - started))
                for line in output.splitlines():
                    if line.startswith("figure: "):
                        print("  " + line[len("figure: "):])
            else:
                failed.append(name)
                print("FAIL %s\n%s" % (name, output))
            sys.stdout.flush()

    threads = [threading.Thread(target=report, args=(case.__name__, proc)) for case, proc in zip(cases, procs)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    print("%d passed, %d failed" % (len(cases) - len(failed), len(failed)))
    return 1 if failed else 0
