"""What a game leaves in its folders and saved games: which files are message files, when each
came and went (FolderWatch), a saved game read, and whether two saved games mirror each other."""

import ctypes
import os
import select
import struct
import threading
import time

from harness import check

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


def hand(saved, side):
    """The cards in a hand of a saved game read, side "LOK" or "EXT", in the hand's order."""
    section = saved["CARD_" + side]
    return [int(section["CRD%d" % i]) for i in range(1, int(section["CNT"]) + 1)]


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
