"""Two copies that share a folder: they see each other present, learn each other's names,
invite, refuse and accept, and notice when the other copy ends."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import harness  # noqa: E402
from harness import Copy, Environment, check, read_settings, write_settings  # noqa: E402

import pyatspi  # noqa: E402

ANNA_ID = "A11A00000001"
BOB_ID = "B0B000000002"


def user_id(path):
    with open(path, "rb") as f:
        text = f.read().decode("cp1252")
    check(text.startswith("[GENERAL]\r\nUSER_ID="), "%s holds %r" % (path, text))
    return text.split("USER_ID=", 1)[1].strip()


def has_state(copy, name, state):
    return copy.find(name).getState().contains(state)


class Pair:
    """Anna and Bob, each with the shared folder as his only external player, not yet named."""

    def __init__(self, exe):
        self.env = Environment(1920, 1080)
        self.shared = os.path.join(self.env.tmp, "gedeeld")
        os.makedirs(self.shared)
        self.copies = {}
        for name, identity in (("Anna", ANNA_ID), ("Bob", BOB_ID)):
            home = self.env.new_home(name.lower())
            write_settings(home, {"LocalUser": name, "LocalID": identity, "ExtUsersCount": "1",
                                  "Folder01": self.shared, "External_User01": "ExtSpeler01", "Active01": "False"})
            self.copies[name] = Copy(self.env, exe, home, time_scale="0.05")
        self.anna, self.bob = self.copies["Anna"], self.copies["Bob"]

    def close(self):
        self.env.close()

    def path(self, name):
        return os.path.join(self.shared, name)

    def present_to_each_other(self):
        """Both tick "Aanwezig", select the other, and wait until each sees the other present."""
        for copy in (self.anna, self.bob):
            copy.wait_for_log("End of Form Load at ")
        for copy in (self.anna, self.bob):
            copy.press("Aanwezig")
            harness.select_first_player(copy)
        for copy, other in ((self.anna, "Bob"), (self.bob, "Anna")):
            copy.wait_for_log(" - name of external player ExtSpeler01 changed to %s at " % other, timeout=20)
            copy.wait_for_log(" - labeling %s as present at " % other, timeout=20)
            harness.wait_for(lambda: read_settings(copy.home).get("External_User01") == other, 10,
                             "%s stored in the settings" % other)


def both_presence_files(pair):
    """The two presence files at one moment (each side deletes the other's once a cycle)."""
    try:
        return user_id(pair.path("Anna.xid")), user_id(pair.path("Bob.xid"))
    except OSError:
        return None


def test_presence_and_leaving(exe):
    pair = Pair(exe)
    try:
        pair.present_to_each_other()
        ids = harness.wait_for(lambda: both_presence_files(pair), 10, "both presence files")
        check(ids == (ANNA_ID, BOB_ID), "presence files carry %r" % (ids,))
        check(pair.anna.find_described("Combo_ExternUsers").name == "Bob", "Anna's list does not show Bob")
        check(pair.bob.find_described("Combo_ExternUsers").name == "Anna", "Bob's list does not show Anna")

        # Bob ends his copy: Anna marks him absent within one cycle (80 polls of 25 ms here).
        pair.bob.press("Afsluiten")
        pair.bob.find("Bent u zeker dat u 'Tarvelon!' wilt afsluiten?")
        pair.bob.press("Ja")
        pair.bob.wait_exit()
        pair.anna.wait_for_log(" - labeling Bob as absent at ", timeout=6)
    finally:
        pair.close()


def test_invite_refuse_and_accept(exe):
    pair = Pair(exe)
    anna, bob = pair.anna, pair.bob
    try:
        pair.present_to_each_other()
        question = "U ontving een uitnodiging van Anna. Aanvaardt u deze uitnodiging?"

        # Refused: only the invitation goes; nobody is connected.
        harness.wait_for(lambda: has_state(anna, "Uitnodigen", pyatspi.STATE_SENSITIVE), 10, "Uitnodigen usable")
        anna.press("Uitnodigen")
        anna.wait_for_log("sending Bob a request to play at ")
        check(user_id(pair.path("Anna.rqs")) == ANNA_ID, "the invitation does not carry Anna's identity")
        bob.find(question)
        bob.press("Nee")
        harness.wait_for(lambda: not os.path.exists(pair.path("Anna.rqs")), 5, "the refused invitation deleted")
        check(not any(name.endswith(".acc") for name in os.listdir(pair.shared)), "an acceptance after a refusal")
        for copy in (anna, bob):
            check(not has_state(copy, "Verbonden", pyatspi.STATE_CHECKED), "connected after a refusal")

        # Accepted: both connected, ready to start.
        anna.press("Uitnodigen")
        bob.find(question)
        bob.press("Ja")
        anna.find("Bob heeft jouw uitnodiging aanvaard.")
        anna.press("OK")
        for copy, other in ((anna, "Bob"), (bob, "Anna")):
            copy.wait_for_log("connected and locked with %s at " % other, timeout=10)
            harness.wait_for(lambda: has_state(copy, "Verbonden", pyatspi.STATE_CHECKED), 5, "Verbonden ticked")
            harness.wait_for(lambda: has_state(copy, "Spel Starten", pyatspi.STATE_SENSITIVE), 5, "Spel Starten usable")
        check(not os.path.exists(pair.path("Bob.acc")), "the acceptance was not deleted")
        check(not os.path.exists(pair.path("Anna.rqs")), "the invitation was not deleted")
        bob.wait_for_log("sending acceptance to play at ")
        anna.wait_for_log("recieved acceptance to play at ")
    finally:
        pair.close()


if __name__ == "__main__":
    sys.exit(harness.run_tests([test_presence_and_leaving, test_invite_refuse_and_accept]))
