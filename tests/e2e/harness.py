"""End-to-end harness: real tarvelon processes under Xvfb, driven as a player would drive them.

Each test gets its own X display, session bus and accessibility bus. Controls are found on the
accessibility bus by their accessible names (buttons by caption, other controls by layout name)
and pressed through it; pictures are clicked with xdotool at their screen extents.
"""

import os
import shutil
import signal
import subprocess
import tempfile
import time

import pyatspi  # noqa: E402  (needs the session bus: imported after Environment starts)


class E2EFailure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise E2EFailure(message)


def check_order(lines, expected):
    """Every text of `expected` starts a line of `lines`, in this order (other lines between)."""
    position = 0
    for text in expected:
        while position < len(lines) and not lines[position].startswith(text):
            position += 1
        check(position < len(lines), "log line %r missing or out of order in %r" % (text, lines))


def wait_for(predicate, timeout, what, interval=0.05):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = predicate()
        if value:
            return value
        time.sleep(interval)
    raise E2EFailure("timed out after %.1f s waiting for %s" % (timeout, what))


class Environment:
    """An X display of the given size, a session bus and the accessibility bus."""

    def __init__(self, width=1920, height=1080):
        self.tmp = tempfile.mkdtemp(prefix="tarvelon-e2e-")
        self.procs = []
        self.display = self._start_xvfb(width, height)
        self.env = dict(os.environ)
        self.env["DISPLAY"] = self.display
        self._start_session_bus()

    def _start_xvfb(self, width, height):
        # Xvfb picks a free display itself and tells its number, so tests that run at the same
        # time never share a display.
        read_end, write_end = os.pipe()
        proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % (width, height), "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        self.procs.append(proc)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise E2EFailure("Xvfb did not start")
        return ":" + number

    def _start_session_bus(self):
        out = subprocess.check_output(
            ["dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"], env=self.env, text=True)
        address, pid = out.split()[:2]
        self.bus_pid = int(pid)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        os.environ["DISPLAY"] = self.display
        launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                    env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.procs.append(launcher)
        wait_for(self._accessibility_bus_ready, 10, "the accessibility bus")

    def _accessibility_bus_ready(self):
        """True once the launcher answers with the accessibility bus's address."""
        reply = subprocess.run(
            ["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], env=self.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        return reply.returncode == 0 and "unix:" in reply.stdout

    def new_home(self, name):
        """A fresh user: HOME with its own config, data and runtime folders."""
        home = os.path.join(self.tmp, name)
        for sub in ("config", "data", "runtime"):
            os.makedirs(os.path.join(home, sub), mode=0o700, exist_ok=True)
        return home

    def close(self):
        for proc in reversed(self.procs):
            if proc.poll() is None:
                proc.terminate()
                try:
                    proc.wait(5)
                except subprocess.TimeoutExpired:
                    proc.kill()
        try:
            os.kill(self.bus_pid, signal.SIGTERM)
        except OSError:
            pass
        shutil.rmtree(self.tmp, ignore_errors=True)


def read_settings(home):
    """The player's settings as the game stored them: key to value."""
    values = {}
    try:
        with open(os.path.join(home, "config", "Tarvelon", "Tarvelon.ini")) as f:
            for line in f:
                if "=" in line:
                    key, value = line.rstrip("\n").split("=", 1)
                    values[key] = value
    except OSError:
        pass
    return values


def write_settings(home, values):
    """The player's settings file as the game keeps it (group DropBox)."""
    folder = os.path.join(home, "config", "Tarvelon")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "Tarvelon.ini"), "w") as f:
        f.write("[DropBox]\n")
        for key, value in values.items():
            f.write("%s=%s\n" % (key, value))


class Copy:
    """One running copy of the game for one user."""

    def __init__(self, env, exe, home, time_scale="0.05", seed=None):
        self.env_ = env
        self.home = home
        self.log_path = os.path.join(home, "data", "Tarvelon", "Tarvelon.log")
        run_env = dict(env.env)
        run_env.update({
            "HOME": home,
            "XDG_CONFIG_HOME": os.path.join(home, "config"),
            "XDG_DATA_HOME": os.path.join(home, "data"),
            "XDG_RUNTIME_DIR": os.path.join(home, "runtime"),
            "TARVELON_TIME_SCALE": time_scale,
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
            "QT_QPA_PLATFORM": "xcb",
        })
        if seed is not None:
            run_env["TARVELON_SEED"] = str(seed)
        self.exe, self.run_env = exe, run_env
        self.launches = 0
        self._launch()

    def _launch(self):
        self.launches += 1
        self.output_path = os.path.join(self.home, "stdout.txt")
        self.output = open(self.output_path, "w")
        self.proc = subprocess.Popen([self.exe], env=self.run_env, stdout=self.output, stderr=subprocess.STDOUT)
        self.env_.procs.append(self.proc)

    def _check_alive(self):
        """Raises when the copy has ended. On a loaded machine the X server now and then refuses
        a new client's first connection although it serves every other: a copy that ended for
        that reason never began the game, and is started once more (twice at most)."""
        if self.proc.poll() is None:
            return
        try:
            with open(self.output_path) as f:
                output = f.read()
        except OSError:
            output = ""
        if "could not connect to display" in output and self.launches < 3:
            self._launch()
            return
        raise E2EFailure("the copy ended (code %s): %s" % (self.proc.returncode, output[-1000:]))

    @property
    def pid(self):
        return self.proc.pid

    def running(self):
        return self.proc.poll() is None

    def wait_exit(self, timeout=20):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise E2EFailure("the copy did not end within %d s" % timeout)

    def log_lines(self):
        try:
            with open(self.log_path, "rb") as f:
                return [line.decode("utf-8", "replace").rstrip("\r") for line in f.read().split(b"\n") if line]
        except OSError:
            return []

    def wait_for_log(self, text, timeout=60):
        return wait_for(lambda: any(text in line for line in self.log_lines()) or self._died(text),
                        timeout, "log line %r" % text)

    def _died(self, text):
        try:
            self._check_alive()
        except E2EFailure as e:
            raise E2EFailure("before logging %r %s" % (text, e))
        return False

    # Accessibility bus.
    def application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                if app is not None and app.get_process_id() == self.pid:
                    return app
            except Exception:
                continue
        return None

    def fresh_application(self):
        """The copy's application with its accessibility tree to be read afresh (windows and
        dialogs come and go); None while it has none."""
        app = self.application()
        if app is not None:
            try:
                app.clear_cache()
            except Exception:
                pass
        return app

    def find(self, name, role=None, timeout=20):
        return self._find_where(lambda a: a.name == name and (role is None or a.getRole() == role),
                                "control %r" % name, timeout)

    def find_described(self, description, timeout=20):
        """A control by its layout name (its accessible description), for controls whose
        accessible name follows their contents, such as a drop-down list."""
        return self._find_where(lambda a: a.description == description, "control described %r" % description, timeout)

    def _find_where(self, predicate, what, timeout):
        def search():
            self._check_alive()
            # Windows and dialogs come and go: the tree is read afresh on every try.
            app = self.fresh_application()
            if app is None:
                return None
            return pyatspi.findDescendant(app, lambda a: a is not None and predicate(a), True)
        return wait_for(search, timeout, what, interval=0.2)

    def press(self, name, timeout=20):
        control = self.find(name, timeout=timeout)
        action = control.queryAction()
        for i in range(action.nActions):
            if action.getName(i) in ("Press", "press", "click", "Click"):
                action.doAction(i)
                return
        action.doAction(0)

    def extents(self, name):
        control = self.find(name)
        box = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height

    def raise_windows(self):
        """Brings the copy's windows to the top: with two copies on one display their windows
        overlap, and a click on the screen reaches the window on top."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.pid)],
                               env=self.env_.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        for window in found.stdout.split():
            subprocess.run(["xdotool", "windowraise", window], env=self.env_.env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def click(self, name, double=False):
        x, y, w, h = self.extents(name)
        self.click_at(x + w // 2, y + h // 2, double)

    def click_at(self, x, y, double=False):
        # No --sync: it waits for the pointer to move, and a click on the spot where the pointer
        # already stands would wait in vain. The pace of the hand instead: the pointer rests on
        # the spot before it presses, and a double-click's presses come 80 ms apart.
        subprocess.check_call(["xdotool", "mousemove", str(x), str(y), "sleep", "0.05", "click", "--repeat",
                               "2" if double else "1", "--delay", "80", "1"], env=self.env_.env)


def showing(copy, name):
    """True while the copy's control or picture `name` is on the screen."""
    try:
        return copy.find(name, timeout=0.5).getState().contains(pyatspi.STATE_SHOWING)
    except E2EFailure:
        return False


def sensitive(copy, name):
    """True while the copy's control `name` is on the screen and usable."""
    try:
        states = copy.find(name, timeout=1).getState()
        return states.contains(pyatspi.STATE_SENSITIVE) and states.contains(pyatspi.STATE_SHOWING)
    except E2EFailure:
        return False


def select_first_player(copy):
    """Picks item 1 of the player list: opens the list, and once it shows, goes one item down and
    takes it."""
    combo = copy.find_described("Combo_ExternUsers")
    combo.queryAction().doAction(0)
    wait_for(lambda: any(child is not None and child.getState().contains(pyatspi.STATE_SHOWING) for child in combo),
             10, "%s's player list open" % getattr(copy, "name", "the copy"))
    subprocess.check_call(["xdotool", "key", "Down", "Return"], env=copy.env_.env)
    copy.wait_for_log("selecting extern user at ")


def run_tests(tests):
    """Runs each test in a process of its own (the accessibility library binds to the first
    session bus it meets), reports each, and returns the exit code."""
    import argparse
    import sys

    parser = argparse.ArgumentParser()
    parser.add_argument("--tarvelon", required=True)
    parser.add_argument("--only")
    args = parser.parse_args()
    by_name = {test.__name__: test for test in tests}
    if args.only:
        by_name[args.only](args.tarvelon)
        return 0
    failures = 0
    for name in by_name:
        started = time.monotonic()
        result = subprocess.run([sys.executable, sys.argv[0], "--tarvelon", args.tarvelon, "--only", name],
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if result.returncode == 0:
            print("PASS %s (%.1f s)" % (name, time.monotonic() - started))
        else:
            failures += 1
            print("FAIL %s\n%s" % (name, result.stdout))
    print("%d passed, %d failed" % (len(by_name) - failures, failures))
    return 1 if failures else 0
