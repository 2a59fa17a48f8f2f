"""Keeps two folders in step, as a synchronised folder service does: a new or changed file in one
is copied to the other, a removed file is removed from the other, each after a delay.

    /usr/bin/python3 tests/e2e/folder_sync.py FOLDER_A FOLDER_B [--delay 0.5]

Only plain files directly in the folders count; links, sub-folders and temporary names (ours and
the game's ".tmp") are left alone. The folders are watched through inotify; a name that changed is
looked at once its delay has passed, and then its two copies are compared with what was last the
same on both sides:

- one side changed (new, rewritten or removed): the change goes to the other side;
- both changed, one of them by a removal: the removal wins. The reader of a message file deletes
  it once it has taken it; a copy on its way must not bring it back;
- both changed to different contents: the newer file wins.

A copy is written under a temporary name in the target folder and renamed over the target in one
step, so a reader never sees half a file. The rename swaps with the file that was there
(renameat2 RENAME_EXCHANGE) or insists that none was (RENAME_NOREPLACE): if the reader deleted the
target while the copy was on its way, the swap fails and nothing comes back.

Ends on SIGTERM or SIGINT and prints one line: files copied, removed, and copies dropped because
the other side had removed the file meanwhile.
"""

import argparse
import ctypes
import errno
import os
import select
import signal
import stat
import struct
import sys
import time

TEMP_PREFIX = ".folder-sync-"

IN_CLOSE_WRITE, IN_MOVED_FROM, IN_MOVED_TO = 0x8, 0x40, 0x80
IN_CREATE, IN_DELETE, IN_Q_OVERFLOW = 0x100, 0x200, 0x4000
WATCH_MASK = IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO | IN_CREATE | IN_DELETE

AT_FDCWD = -100
RENAME_NOREPLACE, RENAME_EXCHANGE = 1, 2

_libc = ctypes.CDLL(None, use_errno=True)


def rename2(source, target, flags):
    """renameat2: raises OSError with the errno of a refused rename."""
    if _libc.renameat2(AT_FDCWD, os.fsencode(source), AT_FDCWD, os.fsencode(target), flags) != 0:
        code = ctypes.get_errno()
        raise OSError(code, os.strerror(code), target)


def synchronised_name(name):
    """A name this program keeps in step: one plain name, no temporary of ours or of the game."""
    return (bool(name) and name not in (".", "..") and "/" not in name and "\0" not in name
            and not name.startswith(TEMP_PREFIX) and not name.endswith(".tmp"))


def read_plain(path):
    """The bytes of a plain file; None when it is missing. A link, folder or other kind of file
    raises ValueError: it is never copied nor removed."""
    try:
        fd = os.open(path, os.O_RDONLY | os.O_NOFOLLOW | os.O_NONBLOCK)
    except FileNotFoundError:
        return None
    except OSError as e:
        if e.errno in (errno.ELOOP, errno.EISDIR):
            raise ValueError(path)
        raise
    try:
        if not stat.S_ISREG(os.fstat(fd).st_mode):
            raise ValueError(path)
        chunks = []
        while True:
            chunk = os.read(fd, 1 << 16)
            if not chunk:
                return b"".join(chunks)
            chunks.append(chunk)
    finally:
        os.close(fd)


class FolderSync:
    def __init__(self, folder_a, folder_b, delay=0.5, log=None):
        self.folders = (os.path.abspath(folder_a), os.path.abspath(folder_b))
        if self.folders[0] == self.folders[1]:
            raise ValueError("the two folders are one")
        self.delay = delay
        self.log = log
        self.synced = {}      # name -> the bytes last the same on both sides
        self.due = {}         # name -> when to look at it
        self.serial = 0
        self.copied = self.removed = self.dropped = 0
        self.stopping = False
        self.wake_read, self.wake_write = os.pipe()
        self.inotify = None
        self.watches = {}

    def note(self, text):
        if self.log:
            print("%.3f folder_sync: %s" % (time.monotonic(), text), file=self.log, flush=True)

    # Watching.
    def start_watching(self):
        self.inotify = _libc.inotify_init1(os.O_NONBLOCK | os.O_CLOEXEC)
        if self.inotify < 0:
            raise OSError(ctypes.get_errno(), "inotify_init1")
        for folder in self.folders:
            wd = _libc.inotify_add_watch(self.inotify, os.fsencode(folder), WATCH_MASK)
            if wd < 0:
                raise OSError(ctypes.get_errno(), "cannot watch", folder)
            self.watches[wd] = folder
        self.schedule_all(time.monotonic())

    def schedule_all(self, now):
        for folder in self.folders:
            for name in os.listdir(folder):
                self.schedule(name, now)

    def schedule(self, name, now):
        # The first change starts the delay; later ones ride along, so a file rewritten again
        # and again still travels.
        if synchronised_name(name) and name not in self.due:
            self.due[name] = now + self.delay

    def read_events(self, now):
        data = os.read(self.inotify, 65536)
        offset = 0
        while offset + 16 <= len(data):
            _wd, mask, _cookie, length = struct.unpack_from("iIII", data, offset)
            name = data[offset + 16:offset + 16 + length].rstrip(b"\0")
            offset += 16 + length
            if mask & IN_Q_OVERFLOW:
                self.schedule_all(now)
            elif name:
                self.schedule(os.fsdecode(name), now)

    def run(self):
        self.start_watching()
        try:
            while not self.stopping:
                now = time.monotonic()
                for name in sorted(n for n, when in self.due.items() if when <= now):
                    del self.due[name]
                    self.reconcile(name)
                timeout = max(0.0, min(self.due.values()) - time.monotonic()) if self.due else None
                ready, _, _ = select.select([self.inotify, self.wake_read], [], [], timeout)
                if self.inotify in ready:
                    self.read_events(time.monotonic())
        finally:
            os.close(self.inotify)

    def stop(self):
        """Ends run() (also from a signal handler or another thread)."""
        self.stopping = True
        os.write(self.wake_write, b"x")

    # Bringing one name in step.
    def reconcile(self, name):
        if not synchronised_name(name):
            return
        paths = [os.path.join(folder, name) for folder in self.folders]
        try:
            contents = [read_plain(path) for path in paths]
        except ValueError as e:
            self.note("leaving %s alone: not a plain file" % e)
            return
        known = self.synced.get(name)
        if contents[0] == contents[1]:
            self.remember(name, contents[0])
            return
        changed = [content != known for content in contents]
        if changed[0] and changed[1]:
            if None in contents:
                # Removed on one side while it changed on the other: the removal wins.
                source = contents.index(None)
            else:
                source = max((0, 1), key=lambda side: self.mtime(paths[side]))
        else:
            source = 0 if changed[0] else 1
        target = 1 - source
        if contents[source] is None:
            self.remove(name, paths[target], contents[target])
        else:
            self.copy(name, contents[source], paths[target], contents[target])

    def remember(self, name, content):
        if content is None:
            self.synced.pop(name, None)
        else:
            self.synced[name] = content

    @staticmethod
    def mtime(path):
        try:
            return os.stat(path).st_mtime_ns
        except OSError:
            return 0

    def temp_path(self, folder):
        self.serial += 1
        return os.path.join(folder, "%s%d-%d.part" % (TEMP_PREFIX, os.getpid(), self.serial))

    def copy(self, name, content, target, expected):
        """Puts `content` at `target`, which held `expected` (None: no file) when it was read."""
        temp = self.temp_path(os.path.dirname(target))
        with open(temp, "xb") as f:
            f.write(content)
        self.before_commit(name)
        try:
            if expected is None:
                rename2(temp, target, RENAME_NOREPLACE)
            else:
                rename2(temp, target, RENAME_EXCHANGE)
        except OSError as e:
            os.unlink(temp)
            if e.errno not in (errno.ENOENT, errno.EEXIST):
                raise
            # The target came or went meanwhile: look again once its own change is due.
            self.dropped += 1
            self.note("dropped the copy of %s: the target %s meanwhile" %
                      (name, "was removed" if e.errno == errno.ENOENT else "appeared"))
            self.schedule(name, time.monotonic())
            return
        if expected is not None:
            os.unlink(temp)  # what the target held before the swap
        self.synced[name] = content
        self.copied += 1
        self.note("copied %s to %s" % (name, os.path.dirname(target)))

    def remove(self, name, target, expected):
        """Removes `target` if it still holds `expected`: it is first moved aside in one step, so
        a change written meanwhile is put back instead of lost."""
        aside = self.temp_path(os.path.dirname(target))
        try:
            os.rename(target, aside)
        except FileNotFoundError:
            self.synced.pop(name, None)
            return
        if read_plain(aside) != expected:
            try:
                rename2(aside, target, RENAME_NOREPLACE)
            except OSError:
                os.unlink(aside)
            self.schedule(name, time.monotonic())
            return
        os.unlink(aside)
        self.synced.pop(name, None)
        self.removed += 1
        self.note("removed %s from %s" % (name, os.path.dirname(target)))

    def before_commit(self, name):
        """The moment a copy is written but not yet in place (a seam for the tests)."""

    def summary(self):
        return "folder_sync: %d copied, %d removed, %d copies dropped" % (self.copied, self.removed, self.dropped)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("folder_a")
    parser.add_argument("folder_b")
    parser.add_argument("--delay", type=float, default=0.5, help="seconds from a change to its copy (default 0.5)")
    parser.add_argument("--verbose", action="store_true", help="log every copy and removal on stderr")
    args = parser.parse_args()
    for folder in (args.folder_a, args.folder_b):
        if not os.path.isdir(folder):
            parser.error("%s is no folder" % folder)
    sync = FolderSync(args.folder_a, args.folder_b, args.delay, sys.stderr if args.verbose else None)
    signal.signal(signal.SIGTERM, lambda *_: sync.stop())
    signal.signal(signal.SIGINT, lambda *_: sync.stop())
    sync.run()
    print(sync.summary(), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
