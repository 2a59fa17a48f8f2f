"""Start-up, the single-instance guard, the quit and the screen test, with the real program."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import harness  # noqa: E402
from harness import Copy, Environment, check, check_order, write_settings  # noqa: E402

MESSAGE_FILES = ["anna.wrp", "x.D07", "p.xid", "bob.act"]
OTHER_FILES = ["notes.doc", "a.dat", "a.d1", "a.d123", "r.docx", "readme.txt"]

STARTUP_LINES = [
    "Program Start at ", "Showing splash screen at ", "Hiding splash screen at ", "Loading playboard at ",
    "Testing requirements of computer screen at ", "Positioning program window at ",
    "Initiating program data at ", "Showing program window at ", "Enabling scroll timer at ",
    "Initiating players at ", "Invoking randomizer at ", "End of Form Load at ",
]


def fill_shared_folder(folder):
    os.makedirs(os.path.join(folder, "sub.act"), exist_ok=True)
    for name in MESSAGE_FILES + OTHER_FILES:
        with open(os.path.join(folder, name), "w") as f:
            f.write("[GENERAL]\r\nX=1\r\n")


def check_startup_order(copy):
    lines = copy.log_lines()
    check_order(lines, STARTUP_LINES)
    check("-" * 53 in lines, "no separator of 53 dashes after start-up")


def remaining(folder):
    return sorted(os.listdir(folder))


def test_start_second_copy_and_quit(exe):
    env = Environment(1920, 1080)
    try:
        home = env.new_home("anna")
        shared = os.path.join(env.tmp, "shared")
        fill_shared_folder(shared)
        write_settings(home, {"LocalUser": "anna", "ExtUsersCount": "1", "Folder01": shared,
                              "External_User01": "bob", "Active01": "0"})

        first = Copy(env, exe, home)
        first.wait_for_log("End of Form Load at ")
        check_startup_order(first)
        check(remaining(shared) == sorted(OTHER_FILES + ["sub.act"]),
              "start-up left %r in the shared folder" % remaining(shared))

        # A second copy of the same user refuses to start and leaves the log alone.
        log_before = open(first.log_path, "rb").read()
        second = Copy(env, exe, home)
        second.find("Tarvelon is al gestart!", timeout=30)
        second.press("OK")
        second.wait_exit()
        check(open(first.log_path, "rb").read() == log_before, "the second copy touched the log")
        check(first.running(), "the first copy ended when the second started")

        # Messages written during the session are gone after the quit; other files stay.
        fill_shared_folder(shared)
        first.press("Afsluiten")
        first.find("Bent u zeker dat u 'Tarvelon!' wilt afsluiten?")
        first.press("Ja")
        first.wait_exit()
        check(remaining(shared) == sorted(OTHER_FILES + ["sub.act"]),
              "the quit left %r in the shared folder" % remaining(shared))
        check(os.path.exists(os.path.join(shared, "sub.act", "")), "the quit removed a sub-folder")
    finally:
        env.close()


def test_small_screen_ends_the_program(exe):
    env = Environment(1280, 800)
    try:
        home = env.new_home("klein")
        write_settings(home, {"LocalUser": "klein"})
        copy = Copy(env, exe, home)
        copy.find("Spijtig, maar je scherm is niet groot genoeg om dit spel te spelen. "
                  "Het programma wordt afgesloten.", timeout=60)
        copy.press("OK")
        copy.wait_exit()
        check(not any("End of Form Load" in line for line in copy.log_lines()),
              "the program went on after the screen test")
    finally:
        env.close()


if __name__ == "__main__":
    sys.exit(harness.run_tests([test_start_second_copy_and_quit, test_small_screen_ends_the_program]))
