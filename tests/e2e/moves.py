"""Real moves for the game harness: reads the board from the screen, chooses legal-looking
actions for the dice rolled and clicks them as a player would (die, vehicle, target square).

The board tables (square rectangles in twips of the army-1 view, links, named squares, vehicle
kinds) come from the program tarvelon_board_tables. A vehicle's square is found from where its
picture stands on the screen; the game's own path check decides, and a target it refuses leaves
the turn waiting for another one: the harness then undoes the choice and tries the next.
"""

import json
import re
import subprocess
import time

import pyatspi

from harness import E2EFailure, check, sensitive, showing, wait_for


def log_count(copy, text):
    return sum(1 for line in copy.log_lines() if text in line)


# A player's single clicks on one picture come further apart than the game's double-click time
# (1.2 times the desktop's, 480 ms here), so that the game takes each as a click of its own.
# This is the pace of the hand, not a wait for the game: every wait for the game looks for
# what it waits for.
CLICK_GAP = 0.7


def settle(predicate, timeout=2.0):
    """Waits until `predicate` holds, at most `timeout` seconds; whether it came. A look that
    comes too soon is repeated by the caller's next look, so running out is no failure here."""
    try:
        wait_for(predicate, timeout, "the game's answer", interval=0.05)
        return True
    except E2EFailure:
        return False

ACTION_LOGGED = "opponent takes action with following details at "
PIECE_NAME = re.compile(r"^(Voertuig|Mijn)_([12])\((\d+)\)$")


class BoardTables:
    def __init__(self, program):
        data = json.loads(subprocess.check_output([program], text=True))
        self.width, self.height = data["width"], data["height"]
        self.twips_per_pixel = data["twips_per_pixel"]
        self.rects = {int(s): v["rect"] for s, v in data["squares"].items()}
        self.links = {int(s): v["links"] for s, v in data["squares"].items()}
        self.mine_style = {int(s): v["mine_style"] for s, v in data["squares"].items()}
        self.jumps = {frozenset(pair) for pair in data["jump_links"]}
        self.armies = {int(a): v for a, v in data["armies"].items()}
        self.kinds = data["kinds"]
        self.reach_cache, self.path_cache = {}, {}

    def square_at(self, x, y):
        """The square whose hit rectangle strictly holds the army-1 point, or None."""
        for s, (left, top, right, bottom) in self.rects.items():
            if left < x < right and top < y < bottom:
                return s
        return None

    def centre(self, s):
        left, top, right, bottom = self.rects[s]
        return (left + right) // 2, (top + bottom) // 2

    def first_path(self, army, start, target, steps):
        """The first road of exactly `steps` moves from start to target, links tried in slot
        order, no jump link, no turning straight back, never through the enemy camp: the road the
        game's own check looks at. A list of squares from start to target, or None."""
        return self.first_paths(army, start, steps).get(target)

    def first_paths(self, army, start, steps):
        """Target -> the first road of `steps` moves to it (see first_path): the roads walked in
        the game's order once, the first one that ends on a square kept for it."""
        key = (army, start, steps)
        if key not in self.path_cache:
            enemy_camp = self.armies[3 - army]["camp"]
            found, path = {}, [start]

            def walk(depth):
                here = path[-1]
                if depth == steps:
                    found.setdefault(here, list(path))
                    return
                for nxt in self.links.get(here, []):
                    if nxt < 0 or frozenset((here, nxt)) in self.jumps or nxt == enemy_camp:
                        continue
                    if len(path) >= 2 and nxt == path[-2]:
                        continue
                    path.append(nxt)
                    walk(depth + 1)
                    path.pop()

            walk(0)
            self.path_cache[key] = found
        return self.path_cache[key]

    def jump_target(self, s):
        """The far end of the jump link of road square s, which a vehicle reaches with any
        number of moves; None where s has none."""
        far = self.links.get(s, [-1, -1, -1])[2]
        return far if 1 <= s <= 70 and frozenset((s, far)) in self.jumps else None

    def reserve_reach(self, army, s):
        """Of the 36 rolls, how many give the infantry on s an exact road to its army's reserve
        square with one die or with both: where it waits for its flag."""
        key = (army, s)
        if key not in self.reach_cache:
            reserve = self.armies[army]["reserve"]
            exact = {v for v in range(1, 13) if s != reserve and self.first_path(army, s, reserve, v)}
            self.reach_cache[key] = sum(1 for a in range(1, 7) for b in range(1, 7)
                                        if {a, b, a + b} & exact)
        return self.reach_cache[key]

    def distance(self, start, goal):
        """Moves from start to goal over any links (a measure of progress)."""
        seen, frontier, d = {start}, [start], 0
        while frontier:
            if goal in frontier:
                return d
            d += 1
            frontier = [n for s in frontier for n in self.links.get(s, []) if n >= 0 and n not in seen
                        and not seen.add(n)]
        return 999


class Scene:
    """What one copy shows: the board picture's place, each vehicle's square and the mines."""

    def __init__(self, tables, copy, army):
        self.tables, self.copy, self.army = tables, copy, army
        app = copy.fresh_application()
        self.vehicles = {}   # (army, veh) -> (square, centre on the screen)
        self.mines = set()
        board = None
        for acc in pyatspi.findAllDescendants(app, lambda a: a is not None and (
                a.name == "Speelveld" or PIECE_NAME.match(a.name or ""))):
            states = acc.getState()
            if not states.contains(pyatspi.STATE_SHOWING):
                continue
            box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            if acc.name == "Speelveld":
                board = box
                continue
            m = PIECE_NAME.match(acc.name)
            centre = (box.x + box.width // 2, box.y + box.height // 2)
            if m.group(1) == "Voertuig":
                self.vehicles[(int(m.group(2)), int(m.group(3)))] = centre
            else:
                self.mines.add(centre)
        if board is None:
            raise E2EFailure("%s shows no board" % copy.name)
        self.origin = (board.x, board.y)
        # Each copy shows its own army at the bottom left: army 2 sees the board turned.
        self.view = army
        self.positions = {key: self.square_of(c) for key, c in self.vehicles.items()}
        self.mine_squares = {self.square_of(c) for c in self.mines} - {None}

    def to_army_one(self, px, py):
        t = self.tables
        x = (px - self.origin[0]) * t.twips_per_pixel
        y = (py - self.origin[1]) * t.twips_per_pixel
        return (t.width - x, t.height - y) if self.view == 2 else (x, y)

    def square_of(self, centre):
        return self.tables.square_at(*self.to_army_one(*centre))

    def screen_point(self, s):
        t = self.tables
        x, y = t.centre(s)
        if self.view == 2:
            x, y = t.width - x, t.height - y
        return (self.origin[0] + round(x / t.twips_per_pixel), self.origin[1] + round(y / t.twips_per_pixel))

    def own(self):
        return {v: s for (a, v), s in self.positions.items() if a == self.army and s is not None}

    def enemy(self):
        return {v: s for (a, v), s in self.positions.items() if a != self.army and s is not None}


def companies(kind):
    """The companies a vehicle of this kind takes out of the camp: its strength in a shot."""
    return {"tank": 4, "kanon": 3, "infanterie": 2}.get(kind, 1)


# The message boxes either copy may show during a turn, and the buttons a player presses (the
# first the box offers): the cargo questions, the cards drawn, the jeep's safe-conduct (used
# when held, and voided with a contra-espionage card when the shooter holds one).
TURN_BOXES = {
    "Vlag beschikbaar": ("Ja",), "Mijn afzetten?": ("Ja",),
    "Tegenspeler trok Radio Yambo kaart": ("OK",), "Personnel kaart": ("OK",), "Geheime Spionage": ("OK",),
    "Jeep kan over een vrijgeleide beschikken": ("OK",), "Jeep wordt aangevallen!": ("Ja",),
    "Jeep heeft vrijgeleide!": ("Ja", "OK"), "Jeep toch vernietigd!": ("OK",), "Vrijgeleide aanvaard!": ("OK",),
}
RADIO_YAMBO_CHOICES = {4, 6, 12, 18}
SPIONAGE_CARD = 19
CARD_TAKEN = re.compile(r"^taking compas card number (\d+) at ")
THIRD_CARD = "3rd personnel card, this or another card must be returned"
CARD_RETURNED = "returning compas card number "


def answer_boxes(copy, answers):
    """Presses the first button of `answers[title]` that any message box of the copy open now
    offers."""
    app = copy.fresh_application()
    if app is None:
        return []
    pressed = []
    # A message box is a window of its own: only the application's top-level windows are read.
    for window in list(app):
        # A closed box may linger on the bus for a while: only one on the screen counts.
        if window is None or window.name not in answers or not window.getState().contains(pyatspi.STATE_SHOWING):
            continue
        for button in answers[window.name]:
            knop = pyatspi.findDescendant(window, lambda a: a is not None and a.name == button and
                                          a.getRole() == pyatspi.ROLE_PUSH_BUTTON, True)
            if knop is not None:
                knop.queryAction().doAction(0)
                pressed.append(window.name)
                # The press is an animated click: the button comes up, and the box closes, 100 ms
                # later, and a press before then starts the 100 ms again. A box pressed on every
                # look stays open: the next look waits until this one has closed.
                settle(lambda: not still_showing(window))
                break
    return pressed


def box_open(copy, title):
    """True while a message box with this title is on the copy's screen."""
    app = copy.fresh_application()
    if app is None:
        return False
    return any(window is not None and window.name == title and window.getState().contains(pyatspi.STATE_SHOWING)
               for window in list(app))


def still_showing(accessible):
    """True while the window or control is on the screen; a closed one may be gone from the bus."""
    try:
        return accessible.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def answer(copy, boxes, timeout=30):
    """Presses, in whatever order they open, the button of each box: title -> (button,)."""
    left = dict(boxes)

    def all_pressed():
        for title in answer_boxes(copy, left):
            left.pop(title, None)
        return not left

    wait_for(all_pressed, timeout, "%s's boxes %s" % (copy.name, sorted(left)), interval=0.2)


def until(copy, action, done, what, tries=10):
    """Repeats `action` until `done` holds: a click on the message board may come before the
    card's prompt replaces the turn's hint there, and then only clears the hint."""
    for _ in range(tries):
        copy.raise_windows()
        action()
        try:
            return wait_for(done, 2, what, interval=0.2)
        except E2EFailure:
            continue
    raise E2EFailure("%s: no %s after %d tries" % (copy.name, what, tries))


def click_board(copy):
    if showing(copy, "msgBoard"):
        copy.click("msgBoard")


COUNTER_NOTICE = "Tegenstander kan over Contra Spionage beschikken"


def play_first_card(copy):
    """The player plays the hand's first Personnel card on no target: opens it, uses it, clicks
    its name on the message board and closes the notice that the opponent may counter it."""
    open_card(copy)
    until(copy, lambda: click_board(copy), lambda: answer_boxes(copy, {COUNTER_NOTICE: ("OK",)}),
          "notice that the opponent may counter the card")


def check_cards_put_away(game, when):
    """Once a turn has passed or the game has ended, neither copy still shows a card box or a
    frame of the card."""
    for copy in game.copies:
        shown = [name for name in ("Personnel", "Kader", "Kader2") if showing(copy, name)]
        check(not shown, "%s still shows %s %s" % (copy.name, shown, when))


def open_card(copy):
    """The hand's first card in the card box, and its "Gebruik"."""
    wait_for(lambda: sensitive(copy, "KK1"), 30, "%s's first card" % copy.name)
    copy.raise_windows()
    copy.click("KK1")
    wait_for(lambda: showing(copy, "Personnel") and sensitive(copy, "Gebruik"), 10,
             "%s's card box with its Gebruik" % copy.name)
    copy.press("Gebruik")


class MovePlayer:
    """Plays the actions of the mover's turns and counts what the game carried out."""

    def __init__(self, game, tables):
        self.game, self.tables = game, tables
        self.started = time.monotonic()
        # The commandos that took their army's mine out of the camp and still carry it.
        self.mine_carriers = set()
        # The infantry that loaded a flag.
        self.flag_carriers = set()
        self.counts = {"camp": 0, "move": 0, "shot": 0, "jeep shot": 0, "mine": 0, "flag": 0,
                       "radio yambo": 0, "choice": 0, "personnel": 0, "refused": 0}
        # The mover's compass cards followed so far (its "taking compas card" lines), and a
        # Radio Yambo card whose choice is still to be clicked: (card, vehicles tried, the
        # other copy's count of carried-out choices when it was drawn).
        self.cards_followed = {}
        self.choice = None
        # A Radio Yambo card on the mover's screen until its message board is clicked (and
        # whether it was), card 19's view of the opponent's hand, a third Personnel card.
        self.closing, self.board_clicked = None, False
        self.spionage, self.third_card = None, False
        self.boxes = []
        # Copy name -> army, for copies whose log holds no toss.
        self.armies = {}

    def turn_over(self):
        """The turn has ended: the game ends no turn while a drawn card still wants the player,
        so nothing of its cards is left to do (a choice without vehicles to pick is carried
        out at once, and may end the turn before the harness saw it carried out)."""
        self.choice, self.closing, self.board_clicked = None, None, False
        self.spionage, self.third_card = None, False

    def busy(self):
        """A drawn card still wants the player."""
        return bool(self.choice or self.closing or self.spionage or self.third_card)

    def attend(self, mover):
        """What a player does about the boxes and cards of a turn, on both copies: the message
        boxes answered, the Radio Yambo card closed by a click on the message board, a card's
        choice clicked, the opponent's hand of card 19 closed and a third Personnel card sent
        back. Personnel cards in hand stay unplayed."""
        other = self.game.other(mover)
        for copy in (mover, other):
            for title in answer_boxes(copy, TURN_BOXES):
                self.boxes.append(title)
                self.report("%s answered %r" % (copy.name, title))
        lines = mover.log_lines()
        taken = [int(m.group(1)) for m in map(CARD_TAKEN.match, lines) if m]
        for card in taken[self.cards_followed.get(mover.name, 0):]:
            self.report("%s drew compass card %d" % (mover.name, card))
            if card <= 20:
                self.counts["radio yambo"] += 1
                self.closing, self.board_clicked = card, False
                # Card 19: the boxes answered so far, and whether the opponent's hand showed.
                self.spionage = [len(self.boxes), False] if card == SPIONAGE_CARD else None
                if card in RADIO_YAMBO_CHOICES:
                    self.choice = (card, set(), log_count(other, "executing specific radio yambo procedure"))
            else:
                self.counts["personnel"] += 1
        self.cards_followed[mover.name] = len(taken)
        # A third Personnel card waits until one card goes back; the polls keep logging
        # meanwhile, so the lines are counted, not looked for at the end of the log.
        thirds = sum(1 for line in lines if line.startswith(THIRD_CARD))
        self.third_card = thirds > sum(1 for line in lines if line.startswith(CARD_RETURNED))
        if self.closing:
            if showing(mover, "RadioYambo"):
                mover.raise_windows()
                mover.click("msgBoard")
                self.board_clicked = True
                settle(lambda: not showing(mover, "RadioYambo"))
            elif self.board_clicked:
                self.closing = None
        elif self.choice:
            self.pick_choice(mover, other)
        elif self.third_card and showing(mover, "Verwerp"):
            # The drawn card is the one on view: it goes back under the deck.
            mover.press("Verwerp")
            self.report("%s sent a third Personnel card back" % mover.name)
        elif self.spionage:
            if showing(mover, "Personnel"):
                mover.raise_windows()
                mover.click("imgPersTekst", double=True)
                self.spionage[1] = True
                settle(lambda: not showing(mover, "Personnel"))
            elif self.spionage[1] or "Geheime Spionage" in self.boxes[self.spionage[0]:]:
                self.spionage = None

    def pick_choice(self, mover, other):
        """The vehicles of a Radio Yambo choice, double-clicked one at a time until the other copy
        has carried the choice out: an enemy vehicle on the board for card 6, own vehicles in the
        Stock for the cards that bring vehicles back."""
        card, tried, done_before = self.choice
        if log_count(other, "executing specific radio yambo procedure") > done_before:
            self.counts["choice"] += 1
            self.report("%s's choice of card %d carried out" % (mover.name, card))
            self.choice = None
            return
        army = self.army_of(mover)
        scene = Scene(self.tables, mover, army)
        if card == 6:
            options = [(3 - army, v) for v, s in sorted(scene.enemy().items()) if 1 <= s <= 112]
        else:
            options = [(a, v) for (a, v), s in sorted(scene.positions.items()) if a == army and s is None]
        options = [o for o in options if o not in tried]
        if not options:
            return
        tried.add(options[0])
        self.report("%s picks vehicle %s for card %d" % (mover.name, options[0], card))
        mover.raise_windows()
        mover.click_at(*scene.vehicles[options[0]], double=True)
        # The choice travels to the other copy, which carries it out; a vehicle the game does
        # not take leaves the count as it was, and the next look picks the next vehicle.
        settle(lambda: log_count(other, "executing specific radio yambo procedure") > done_before,
               3 * self.game.slack)

    def report(self, text):
        import sys
        print("%8.1f    %s" % (time.monotonic() - self.started, text), file=sys.stderr, flush=True)

    def army_of(self, copy):
        """The copy's army: as the caller set it in `armies` (a resumed game logs no toss), else
        as its log names it after the toss."""
        if copy.name in self.armies:
            return self.armies[copy.name]
        lines = copy.log_lines()
        for army, colour in ((1, "green"), (2, "brown")):
            if any(" plays with the %s army at " % colour in line for line in lines):
                return army
        raise E2EFailure("%s's log names no army: set MovePlayer.armies for a resumed game" % copy.name)

    def dice(self, copy, rolls_before):
        wait_for(lambda: len([l for l in copy.log_lines() if l.startswith("result of me rolling dices: ")])
                 > rolls_before, 20, "%s's roll in its log" % copy.name)
        lines = [line for line in copy.log_lines() if line.startswith("result of me rolling dices: ")]
        m = re.match(r"result of me rolling dices: (\d) and (\d) at ", lines[-1])
        if not m:
            raise E2EFailure("unreadable roll %r" % lines[-1])
        return int(m.group(1)), int(m.group(2))

    def play(self, copy, d1, d2):
        """Both dice, one at a time, each for the best action that the game accepts; but first
        a shot at an enemy vehicle in reach of a die (or both), then the die (or both) that
        brings an infantry without a flag exactly onto, or off, its army's reserve square, where
        it loads one."""
        army = self.army_of(copy)
        # A refused choice is undone: the board stays as read until an action is carried out.
        scene = Scene(self.tables, copy, army)
        first = self.first_action(copy, army, scene, d1, d2)
        if first is None and 6 not in (d1, d2):
            # No shot and no exact road: without a six (which may take a vehicle out of the
            # camp) both dice bring the infantry nearer, to where the most rolls reach the reserve.
            runners = self.flag_runs(scene, army, d1 + d2, loading=False)
            if runners and self.one_action(copy, army, "Dices", d1 + d2, None, only=runners[:2]) is not None:
                return 1
        if first is not None and first[0] == "Dices":
            return 1
        done, used = (1, first[1]) if first else (0, None)
        # A six goes first: it may take a vehicle out of the camp.
        left = sorted((die for die in (("Dice_1", d1), ("Dice_2", d2)) if not first or die[0] != first[0]),
                      key=lambda die: die[1] != 6)
        for die, value in left:
            # The vehicle of the first action sits out the second.
            used = self.one_action(copy, army, die, value, used)
            if used is None:
                break
            done += 1
        return done

    def first_action(self, copy, army, scene, d1, d2):
        """A shot, else a road to a flag, with one die or both: (the die, the vehicle), or None."""
        for pick in (self.shots, self.flag_runs):
            for die, value in (("Dice_1", d1), ("Dice_2", d2), ("Dices", d1 + d2)):
                chosen = pick(scene, army, value)
                used = self.one_action(copy, army, die, value, None, only=chosen) if chosen else None
                if used is not None:
                    return die, used
        return None

    def shots(self, scene, army, value):
        """The shots of `value` at enemy vehicles, as (own vehicle, target) pairs."""
        return [(v, target) for v, target, what in self.candidates(scene, army, value, None)
                if what in ("shot", "jeep shot")]

    def flag_runs(self, scene, army, value, loading=True):
        """The moves of `value` of an own infantry without a flag, best first: with `loading`
        only those that load one, onto its army's reserve square or off it."""
        reserve = self.tables.armies[army]["reserve"]
        return [(v, target) for v, target, what in self.candidates(scene, army, value, None)
                if what == "move" and self.tables.kinds[v] == "infanterie" and (army, v) not in self.flag_carriers
                and (not loading or reserve in (scene.own()[v], target[1]))]

    def candidates(self, scene, army, value, resting):
        """(vehicle, target square or enemy vehicle, what) in the order worth trying."""
        t = self.tables
        own, enemy = scene.own(), scene.enemy()
        mine = t.armies[army]
        enemy_hq = t.armies[3 - army]["hq"]
        occupied = set(own.values()) | set(enemy.values())
        outposts = {tuple(step) for step in mine["outposts"]}
        found = []
        # Out of the camp into the HQ with a six, the commando and the infantry first.
        hq_count = sum(1 for s in own.values() if s == mine["hq"])
        if value == 6 and hq_count < 3:
            # One of each kind first: a commando (a mine), an infantry (a flag), then the guns.
            out = [t.kinds[v] for v, s in own.items() if s != mine["camp"]]
            in_camp = sorted((v for v, s in own.items() if s == mine["camp"]),
                             key=lambda v: (out.count(t.kinds[v]),
                                            {"commando": 0, "infanterie": 1, "tank": 2}.get(t.kinds[v], 3), v))
            for v in [v for v in in_camp if v != resting][:2]:
                found.append((-150, v, ("square", mine["hq"]), "camp"))
        for v, s in own.items():
            if v == resting or not (1 <= s <= 112 or s == mine["hq"]):
                continue
            kind = t.kinds[v]
            reachable = set(t.first_paths(army, s, value)) | {t.jump_target(s)}
            for target in sorted(reachable & set(range(1, 113))):
                if target == t.armies[3 - army]["reserve"]:
                    continue
                path = t.first_path(army, s, target, value)
                if path is None and t.jump_target(s) == target:
                    path = [s, target]  # a jump link: any number of moves
                if path is None:
                    continue
                # The last step past an outpost earns a compass card: worth a detour.
                outpost = (path[-2], path[-1]) in outposts
                enemy_squares = set(enemy.values())
                if any(p in enemy_squares or p in scene.mine_squares or p == enemy_hq or
                       (p == mine["hq"] and hq_count >= 3) for p in path[1:-1] if p not in (s, target)):
                    continue
                if target in enemy_squares:
                    victim = next(ev for ev, es in enemy.items() if es == target)
                    # A jeep cannot shoot, nor a vehicle at a stronger one (by the companies it
                    # left the camp with); the enemy's jeep first asks for its safe-conduct.
                    if kind != "jeep" and (victim == 10 or companies(kind) >= companies(t.kinds[victim])):
                        found.append((-300, v, ("vehicle", victim), "jeep shot" if victim == 10 else "shot"))
                    continue
                if target in occupied or target in scene.mine_squares:
                    continue
                score = t.distance(target, enemy_hq)
                if kind == "infanterie" and (army, v) not in self.flag_carriers:
                    # An infantry without a flag heads for its army's reserve and loads one there:
                    # before the other vehicles move, to the square from which the most rolls
                    # reach the reserve exactly, or nearer to it.
                    reach = t.reserve_reach(army, target)
                    score = -100 - reach if reach else t.distance(target, mine["reserve"]) - 60
                    if mine["reserve"] in (s, target):
                        score = -200
                if (army, v) in self.mine_carriers and t.mine_style.get(s, 0) > 0 and s != mine["hq"]:
                    score -= 100
                if outpost:
                    score -= 60
                found.append((score, v, ("square", target), "move"))
        found.sort(key=lambda c: c[0])
        return [(v, target, what) for _, v, target, what in found]

    def one_action(self, copy, army, die, value, resting, attempts=6, only=None):
        """One action with the die (or "Dices": both); the vehicle that carried it out, or None.
        `only` limits it to these (vehicle, target) pairs."""
        other = self.game.other(copy)
        for attempt in range(attempts):
            scene = Scene(self.tables, copy, army)
            options = self.candidates(scene, army, value, resting)
            if only is not None:
                options = [o for o in options if (o[0], o[1]) in only]
            if attempt >= len(options):
                return None
            veh, target, what = options[attempt]
            self.report("%s, die %s = %d: %s of vehicle %d on %s to %s (own %s, enemy %s)" % (
                copy.name, die, value, what, veh, scene.own().get(veh), target, scene.own(), scene.enemy()))
            before = sum(1 for line in other.log_lines() if ACTION_LOGGED in line)
            copy.raise_windows()
            copy.click(die, double=True)
            # The chosen die carries the frame.
            settle(lambda: showing(copy, "DiceKader"))
            vx, vy = scene.vehicles[(army, veh)]
            copy.click_at(vx, vy, double=True)
            # A vehicle the game takes is marked by the red frame; otherwise the die goes back.
            try:
                wait_for(lambda: showing(copy, "Kader"), 1.5, "the frame round the vehicle chosen", interval=0.1)
            except E2EFailure:
                self.counts["refused"] += 1
                self.report("vehicle %d not taken" % veh)
                copy.click(die, double=True)
                # The die chosen again goes back: its frame goes.
                settle(lambda: not showing(copy, "DiceKader"))
                continue
            time.sleep(CLICK_GAP)
            if what == "camp":
                # Single clicks, slower than a double-click: the companies (and the commando's mine).
                kind = self.tables.kinds[veh]
                for _ in range(companies(kind)):
                    copy.click_at(vx, vy)
                    time.sleep(CLICK_GAP)
            self.report("vehicle %d taken" % veh)
            if target[0] == "vehicle":
                ex, ey = scene.vehicles[(3 - army, target[1])]
                copy.click_at(ex, ey, double=True)
            else:
                copy.click_at(*scene.screen_point(target[1]), double=True)
            answered = []

            def carried_out():
                boxes = len(self.boxes)
                self.attend(copy)
                answered.extend(self.boxes[boxes:])
                return sum(1 for line in other.log_lines() if ACTION_LOGGED in line) > before

            try:
                wait_for(carried_out, 6 * self.game.slack, "the action to reach %s" % other.name, interval=0.2)
            except E2EFailure:
                # Refused: the same vehicle double-clicked again undoes the choice, and its frame goes.
                self.counts["refused"] += 1
                copy.click_at(vx, vy, double=True)
                settle(lambda: not showing(copy, "Kader"))
                time.sleep(CLICK_GAP)
                continue
            self.report("carried out")
            self.counts[what] += 1
            if "Vlag beschikbaar" in answered:
                self.counts["flag"] += 1
                self.flag_carriers.add((army, veh))
            if "Mijn afzetten?" in answered:
                self.counts["mine"] += 1
                self.mine_carriers.discard((army, veh))
            if what == "camp" and self.tables.kinds[veh] == "commando":
                self.mine_carriers.add((army, veh))
            return veh
        return None
