"""A new player's first start with the real program: the name prompt, typing the name, and what
start-up keeps for the next start."""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(__file__))
import harness  # noqa: E402
from harness import Copy, Environment, check, check_order, read_settings  # noqa: E402

import pyatspi  # noqa: E402

PLAYER_LINES = [
    "Initiating players at ", "Initiating extern user interface at ", "getting identity data of local player at ",
    "asking for name local player at ", "getting data of extern players at ", "enabling poll timer at ",
    "Invoking randomizer at ", "End of Form Load at ",
]




def sensitive(copy, name):
    return copy.find(name).getState().contains(pyatspi.STATE_SENSITIVE)


def test_first_start_asks_for_the_name(exe):
    env = Environment(1920, 1080)
    try:
        home = env.new_home("nieuw")
        first = Copy(env, exe, home)
        first.wait_for_log("asking for name local player at ")
        box = first.find("User_Name")
        check(box.queryText().getText(0, -1) == "je_naam", "the name box does not show je_naam")

        # Digits and the underscore type nothing; the box ends at 10 characters.
        first.click("User_Name")
        harness.wait_for(lambda: box.getState().contains(pyatspi.STATE_FOCUSED), 10, "focus in the name box")
        subprocess.check_call(["xdotool", "type", "--delay", "30", "Pi3et_ van der Berg"], env=env.env)
        subprocess.check_call(["xdotool", "key", "Return"], env=env.env)
        first.wait_for_log("End of Form Load at ")

        stored = read_settings(home)
        check(stored.get("LocalUser") == "Piet van d", "stored name %r" % stored.get("LocalUser"))
        identity = stored.get("LocalID", "")
        check(len(identity) == 12 and all(c in "0123456789ABCDEFabcdef" for c in identity),
              "stored identity %r" % identity)
        check_order(first.log_lines(), PLAYER_LINES)
        # After start-up nobody is connected yet: no game to start and nothing to break.
        check(not sensitive(first, "Spel Starten"), "Spel Starten is usable after start-up")
        check(not sensitive(first, "Verbreken"), "Verbreken is usable after start-up")
        check(sensitive(first, "Map toevoegen..."), "Map toevoegen... is not usable after start-up")

        first.press("Afsluiten")
        first.find("Bent u zeker dat u 'Tarvelon!' wilt afsluiten?")
        first.press("Ja")
        first.wait_exit()

        # The next start knows the player and the machine. (Its log replaces this one.)
        os.remove(first.log_path)
        second = Copy(env, exe, home)
        second.wait_for_log("End of Form Load at ")
        check(not any(line.startswith("asking for name") for line in second.log_lines()),
              "the second start asked for the name again")
        check(second.find("User_Name").queryText().getText(0, -1) == "Piet van d", "the second start shows another name")
        check(read_settings(home).get("LocalID") == identity, "the identity changed at the second start")
    finally:
        env.close()


if __name__ == "__main__":
    sys.exit(harness.run_tests([test_first_start_asks_for_the_name]))
