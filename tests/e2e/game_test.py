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
import ctypes
import os
import select
import signal
import struct
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(__file__))
import harness  # noqa: E402
from harness import Copy, E2EFailure, Environment, check, wait_for, write_settings  # noqa: E402
from moves import CARD_TAKEN, BoardTables, MovePlayer, log_count, showing  # noqa: E402
import process_figures  # noqa: E402
from syncthing_pair import SyncthingPair  # noqa: E402

import pyatspi  # noqa: E402

ANNA_ID = "A11A00000001"
BOB_ID = "B0B000000002"

# The message files of a game; presence files (.xid) come and go all the time and are no part of it.
GAME_EXTENSIONS = (".goo", ".mkk", ".eot", ".stp", ".wrp", ".act", ".ryc", ".pna", ".pnc", ".ray", ".pnu",
                   ".ask", ".ans", ".rqs", ".acc")


def is_game_file(name):
    lower = name.lower()
    if lower.endswith(GAME_EXTENSIONS):
        return True
    return len(lower) > 4 and lower[-4:-2] == ".d" and lower[-2:].isdigit()


class FolderWatch(threading.Thread):
    """Notes, through inotify, when each message file appears in the folders and when it is gone
    from all of them: the files exchanged and the time each lay there until its reader took it.
    The game writes a file key by key, each time renaming a new version over it: the first
    arrival of a name counts as its coming, the last as its completion; from that one to the
    file's deletion is the reader's reaction."""

    IN_MOVED_FROM, IN_MOVED_TO, IN_CREATE, IN_DELETE = 0x40, 0x80, 0x100, 0x200

    def __init__(self, folders):
        super().__init__(daemon=True)
        self.libc = ctypes.CDLL(None, use_errno=True)
        self.fd = self.libc.inotify_init1(os.O_NONBLOCK | os.O_CLOEXEC)
        check(self.fd >= 0, "inotify is not available")
        self.folders = {}
        mask = self.IN_MOVED_FROM | self.IN_MOVED_TO | self.IN_CREATE | self.IN_DELETE
        for folder in folders:
            wd = self.libc.inotify_add_watch(self.fd, os.fsencode(folder), mask)
            check(wd >= 0, "cannot watch %s" % folder)
            self.folders[wd] = folder
        self.present = {}      # name -> [time first seen, folders holding it, time last written]
        self.exchanged = 0
        self.longest = (0.0, "")
        self.reactions = []    # (time gone, name, seconds from its last write to its deletion)
        self.stopping = False

    def run(self):
        while not self.stopping:
            ready, _, _ = select.select([self.fd], [], [], 0.1)
            if not ready:
                continue
            now = time.monotonic()
            data = os.read(self.fd, 65536)
            offset = 0
            while offset + 16 <= len(data):
                wd, mask, _cookie, length = struct.unpack_from("iIII", data, offset)
                name = data[offset + 16:offset + 16 + length].rstrip(b"\0").decode("utf-8", "replace")
                offset += 16 + length
                if is_game_file(name):
                    self._event(now, wd, mask, name)

    def _event(self, now, wd, mask, name):
        if mask & (self.IN_CREATE | self.IN_MOVED_TO):
            if name not in self.present:
                self.present[name] = [now, set(), now]
                self.exchanged += 1
            self.present[name][1].add(wd)
            self.present[name][2] = now
        elif mask & (self.IN_DELETE | self.IN_MOVED_FROM) and name in self.present:
            self.present[name][1].discard(wd)
            if not self.present[name][1]:
                first, _, last = self.present.pop(name)
                if now - first > self.longest[0]:
                    self.longest = (now - first, name)
                self.reactions.append((now, name, now - last))

    def reactions_since(self, since):
        """Per extension, the times from a file's completion to its deletion of the files taken
        since `since`, shortest first."""
        by_kind = {}
        for gone, name, seconds in self.reactions:
            if gone >= since:
                by_kind.setdefault(os.path.splitext(name)[1].lower(), []).append(seconds)
        return {kind: sorted(times) for kind, times in by_kind.items()}


def step(text):
    print("%8.1f  %s" % (time.monotonic() - STARTED, text), file=sys.stderr, flush=True)


STARTED = time.monotonic()


def cpu_seconds(pid):
    sample = process_figures.Sample(pid)
    return sum(ns for ns, _ in sample.threads.values()) / 1e9


def sensitive(copy, name):
    try:
        states = copy.find(name, timeout=1).getState()
        return states.contains(pyatspi.STATE_SENSITIVE) and states.contains(pyatspi.STATE_SHOWING)
    except E2EFailure:
        return False


def deck_of(copy):
    """The shuffled deck the copy logged ("card NN: MM" after "order of shuffled cards:")."""
    lines = copy.log_lines()
    check("order of shuffled cards:" in lines, "%s logged no deck" % copy.name)
    start = lines.index("order of shuffled cards:") + 1
    return lines[start:start + 32]


def read_ini(path):
    """Section -> {key: value} of a saved game, in the file's order."""
    sections, current = {}, None
    with open(path, "rb") as f:
        for raw in f.read().decode("cp1252").splitlines():
            line = raw.strip()
            if line.startswith("[") and line.endswith("]"):
                current = sections.setdefault(line[1:-1], {})
            elif "=" in line and current is not None:
                key, value = line.split("=", 1)
                current[key] = value
    return sections


# Cards 1 (fuel) and 11 (tsetse) change counters that only the drawer's copy keeps: after one of
# them the drawer's BRANDSTOF and TSETSE of its army and TSETSEVEH may differ between the games.
DRAWER_ONLY_CARDS = (1, 11)


def drawer_only_keys(army):
    return {"BRANDSTOF%d" % army, "TSETSE%d" % army, "TSETSEVEH"}


def mirror_faults(a, b, drawer_only=()):
    """What in saved game `b` does not mirror saved game `a`; the MAIN keys in `drawer_only`
    may differ."""
    faults = []
    swap = {"LOK": "EXT", "EXT": "LOK"}
    for section, keys in a.items():
        suffix = section.rsplit("_", 1)[-1]
        other = section[:-3] + swap[suffix] if suffix in swap else section
        for key, value in keys.items():
            if section == "MAIN" and key in drawer_only:
                continue
            other_key = swap.get(key, key) if section == "MAIN" else key
            theirs = b.get(other, {}).get(other_key)
            if theirs != value:
                faults.append("[%s] %s=%s but [%s] %s=%s" % (section, key, value, other, other_key, theirs))
    if set(a) != set(b):
        faults.append("sections differ: %s / %s" % (sorted(a), sorted(b)))
    return faults


class Game:
    def __init__(self, args):
        self.args = args
        self.env = Environment(1920, 1080)
        if args.folder_a:
            self.folders = [args.folder_a, args.folder_b or args.folder_a]
        elif args.sync:
            self.folders = [os.path.join(self.env.tmp, "gedeeld-" + name) for name in ("anna", "bob")]
        else:
            self.folders = [os.path.join(self.env.tmp, "gedeeld")] * 2
        for folder in self.folders:
            os.makedirs(folder, exist_ok=True)
        self.synced = self.folders[0] != self.folders[1]
        # With --sync two Syncthing instances on this machine keep the two folders in step.
        self.sync = None
        if args.sync:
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
        self.launch(args.time_scale)
        self.watch = FolderWatch(sorted(set(self.folders)))
        self.watch.start()
        # Per copy, the figures (process_figures.Figures) while only waiting (the mover ponders);
        # the same at the game's real speed, after a restart: first with the message boards
        # scrolling (25 repaints a second, as the game draws them), then once both players have
        # clicked their boards clear, the wait alone: the figures held to a wait that blocks.
        self.waiting_cpu, self.ticking_cpu, self.real_waiting_cpu = {}, {}, {}
        # Processor and wall seconds while the other copy follows a turn.
        self.following_cpu = {c.name: [0.0, 0.0] for c in self.copies}
        self.turns = 0
        # A synchronised folder takes its time: every wait for the other copy grows with it.
        self.slack = 4.0 if self.synced else 1.0
        # With the board tables the mover plays real actions after its roll.
        self.moves = MovePlayer(self, BoardTables(args.board_tables)) if args.board_tables else None

    def launch(self, time_scale):
        """Starts both copies on their homes."""
        self.time_scale = time_scale
        self.launched = time.monotonic()
        self.copies = []
        # Each copy its own seed: two copies on one seed roll the same dice, and every toss is a tie.
        for (name, home), seed in zip(self.homes, (self.args.seed, self.args.seed + 1)):
            copy = Copy(self.env, self.args.tarvelon, home, time_scale=time_scale, seed=seed)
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
            # At real speed the welcome texts still run after the form's load: the box is
            # usable only after them.
            wait_for(lambda: sensitive(copy, "Aanwezig"), 60 * self.slack, "%s's Aanwezig usable" % copy.name)
            copy.press("Aanwezig")
            harness.select_first_player(copy)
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
        cpu_before, wall_before = cpu_seconds(other.pid), time.monotonic()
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
        spent[0] += cpu_seconds(other.pid) - cpu_before
        spent[1] += time.monotonic() - wall_before
        self.turns += 1

    def measure_wait(self, copy, seconds, figures_of):
        """Both copies while `copy` ponders its turn: it waits for a click, the other for a file.
        Their figures go into `figures_of`, by name."""
        for c, figures in zip(self.copies, process_figures.measure_all([c.pid for c in self.copies], seconds)):
            figures_of[c.name] = figures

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
        wait_for(lambda: sensitive(copy, "Spel Stoppen"), 20, "%s's Spel Stoppen" % copy.name)
        copy.press("Spel Stoppen")
        copy.find("Bent u zeker dat u het huidig spel wilt stoppen?")
        copy.press("Ja")
        copy.find("Wilt u het spel bewaren om op een andere keer verder te spelen?")
        copy.press("Ja")
        other.find("Je tegenstander heeft het spel gestopt om op een andere keer verder te spelen. Het spel is opgeslagen.",
                   timeout=30 * self.slack)
        other.press("OK")
        for c in self.copies:
            wait_for(lambda: sensitive(c, "Spel Starten"), 30 * self.slack, "%s back in the idle window" % c.name)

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


def play(args):
    game = Game(args)
    try:
        game.connect()
        game.start(resume=False)
        mover = game.mover()
        game.measure_wait(mover, args.wait_seconds, game.waiting_cpu)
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
            time.sleep(1.0)
            game.measure_wait(resumed, args.real_wait_seconds, game.ticking_cpu)
            game.clear_message_boards()
            time.sleep(1.0)
            game.measure_wait(resumed, args.real_wait_seconds, game.real_waiting_cpu)
            for c in game.copies:
                fault = process_figures.restless(game.real_waiting_cpu[c.name])
                check(fault is None, "%s's wait did not block: %s" % (c.name, fault))
        game.play_turn(resumed)
        game.stop_with_save(game.other(resumed))
        game.check_no_refusals()
        game.check_folders_empty()
        again = game.check_saved_games_mirror()
        check(int(again[0]["MAIN"]["BEURT"]) == int(turn) + 1,
              "after one more turn the saved turn is %s, before it was %s" % (again[0]["MAIN"]["BEURT"], turn))
    finally:
        game.watch.stopping = True
        figures(game)
        game.close()


def share(spent):
    used, wall = spent
    return 100 * used / wall if wall else 0.0


def measured(figures_of):
    """Each copy's share of a core and its window thread's wake-ups a second, as measured."""
    return ", ".join("%s %.2f%% %.0f/s" % (name, f.share(), f.main_wakes / f.wall if f.wall else 0.0)
                     for name, f in figures_of.items()) or "not measured"


def figures(game):
    real = measured(game.real_waiting_cpu)
    ticking = measured(game.ticking_cpu)
    waiting = measured(game.waiting_cpu)
    following = ", ".join("%s %.2f%%" % (c.name, share(game.following_cpu[c.name])) for c in game.copies)
    longest, name = game.watch.longest
    reactions = game.watch.reactions_since(game.launched) if game.time_scale == "1" else {}
    reaction = ", ".join("%s %s ms" % (kind, "/".join("%.0f" % (1000 * t) for t in times))
                         for kind, times in sorted(reactions.items()))
    print("turns played: %d, files exchanged: %d, processor time of one core and the window thread's wake-ups "
          "while waiting at real speed: %s "
          "(with the message boards scrolling: %s; at time scale %s: %s; while following the other's turn: %s), "
          "longest time a file lay before its reader took it: %.3f s (%s)"
          % (game.turns, game.watch.exchanged, real, ticking, game.args.time_scale, waiting, following, longest, name)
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
    # Stopped from outside (a time-out), the harness still ends the copies and their display.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    if bool(args.folder_a) != bool(args.folder_b):
        parser.error("--folder-a and --folder-b go together")
    if args.sync and args.folder_a and os.path.realpath(args.folder_a) == os.path.realpath(args.folder_b):
        parser.error("--sync needs two different folders")
    try:
        play(args)
    except E2EFailure as e:
        print("FAIL: %s" % e)
        return 1
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
