"""The synchronisation program of the end-to-end tests: what travels, what wins, what stays."""

import os
import shutil
import sys
import tempfile
import threading
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from folder_sync import FolderSync  # noqa: E402


class Folders(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="folder-sync-test-")
        self.a = os.path.join(self.root, "a")
        self.b = os.path.join(self.root, "b")
        os.mkdir(self.a)
        os.mkdir(self.b)
        self.sync = FolderSync(self.a, self.b, delay=0.05)

    def tearDown(self):
        shutil.rmtree(self.root)

    def write(self, folder, name, content):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(content)

    def content(self, folder, name):
        try:
            with open(os.path.join(folder, name), "rb") as f:
                return f.read()
        except FileNotFoundError:
            return None

    def listing(self, folder):
        return sorted(os.listdir(folder))

    def synced_file(self, name, content):
        """A file the program has seen the same on both sides."""
        self.write(self.a, name, content)
        self.sync.reconcile(name)
        self.assertEqual(self.content(self.b, name), content)


class OneSideChanges(Folders):
    def test_a_change_on_one_side_reaches_the_other(self):
        # (already on both sides, side changed, its new content or None for removed)
        cases = [
            (False, "a", b"[GOO]\r\nD1=3\r\n"),
            (False, "b", b"[ACC]\r\nUSER_ID=B0B0\r\n"),
            (True, "a", b"[GOO]\r\nD1=3\r\nD2=5\r\n"),
            (True, "b", b"[GOO]\r\nD1=1\r\n"),
            (True, "a", None),
            (True, "b", None),
        ]
        for index, (existing, side, new) in enumerate(cases):
            with self.subTest(existing=existing, side=side, new=new):
                name = "Anna%d.goo" % index
                if existing:
                    self.synced_file(name, b"[GOO]\r\nD1=0\r\n")
                changed, other = (self.a, self.b) if side == "a" else (self.b, self.a)
                if new is None:
                    os.unlink(os.path.join(changed, name))
                else:
                    self.write(changed, name, new)
                self.sync.reconcile(name)
                self.assertEqual(self.content(other, name), new)
                self.assertEqual(self.content(changed, name), new)
        self.assertEqual(self.listing(self.a), self.listing(self.b), "a temporary file was left")

    def test_both_changed_the_newer_content_wins(self):
        self.synced_file("Bob.xid", b"[ID]\r\nUSER_ID=1\r\n")
        self.write(self.b, "Bob.xid", b"[ID]\r\nUSER_ID=2\r\n")
        self.write(self.a, "Bob.xid", b"[ID]\r\nUSER_ID=3\r\n")
        os.utime(os.path.join(self.b, "Bob.xid"), ns=(0, 4 * 10**18))
        self.sync.reconcile("Bob.xid")
        self.assertEqual(self.content(self.a, "Bob.xid"), b"[ID]\r\nUSER_ID=2\r\n")

    def test_only_plain_files_with_plain_names_travel(self):
        os.mkdir(os.path.join(self.a, "Anna.goo"))
        os.symlink("/etc/passwd", os.path.join(self.a, "Anna.eot"))
        self.write(self.a, ".tarvelon-12-3.tmp", b"half")
        self.write(self.a, ".folder-sync-9-1.part", b"half")
        for name in os.listdir(self.a) + ["../escape", "sub/Anna.goo"]:
            self.sync.reconcile(name)
        self.assertEqual(self.listing(self.b), [])
        self.assertFalse(os.path.exists(os.path.join(self.root, "escape")))
        # A link on the other side is never removed for a missing file, nor followed.
        self.synced_file("Anna.stp", b"[STP]\r\n")
        os.unlink(os.path.join(self.b, "Anna.stp"))
        os.symlink("/etc/passwd", os.path.join(self.b, "Anna.stp"))
        self.sync.reconcile("Anna.stp")
        self.assertTrue(os.path.islink(os.path.join(self.b, "Anna.stp")))
        self.assertEqual(self.content(self.a, "Anna.stp"), b"[STP]\r\n")


class RemovalWins(Folders):
    """The reader deletes a message file once it has taken it: no copy brings it back."""

    def test_removed_while_the_copy_was_on_its_way(self):
        self.synced_file("Anna.eot", b"[EOT]\r\n")
        self.write(self.a, "Anna.eot", b"[EOT]\r\nDONE=1\r\n")
        seen = []

        def reader_deletes(name):
            seen.append(self.content(self.b, name))
            os.unlink(os.path.join(self.b, name))
        self.sync.before_commit = reader_deletes
        self.sync.reconcile("Anna.eot")
        self.assertEqual(seen, [b"[EOT]\r\n"], "the reader saw the copy before it was complete")
        self.assertIsNone(self.content(self.b, "Anna.eot"), "the deleted file came back")
        self.assertEqual(self.sync.dropped, 1)
        # The removal then travels, and nothing is left on either side.
        self.sync.before_commit = lambda name: None
        self.sync.reconcile("Anna.eot")
        self.assertEqual(self.listing(self.a), [])
        self.assertEqual(self.listing(self.b), [])

    def test_removed_on_one_side_rewritten_on_the_other(self):
        self.synced_file("Bob.d01", b"[D]\r\nV=1\r\n")
        os.unlink(os.path.join(self.b, "Bob.d01"))
        self.write(self.a, "Bob.d01", b"[D]\r\nV=2\r\n")
        self.sync.reconcile("Bob.d01")
        self.assertEqual((self.listing(self.a), self.listing(self.b)), ([], []))

    def test_a_new_file_never_overwrites_one_that_appeared_meanwhile(self):
        self.write(self.a, "Anna.rqs", b"[RQS]\r\nUSER_ID=A\r\n")
        self.sync.before_commit = lambda name: self.write(self.b, name, b"[RQS]\r\nUSER_ID=B\r\n")
        self.sync.reconcile("Anna.rqs")
        self.assertEqual(self.content(self.b, "Anna.rqs"), b"[RQS]\r\nUSER_ID=B\r\n")
        self.assertEqual(self.listing(self.b), ["Anna.rqs"])


class Running(Folders):
    def test_watches_both_folders_and_stops_on_request(self):
        self.sync.delay = 0.3
        runner = threading.Thread(target=self.sync.run)
        runner.start()
        try:
            time.sleep(0.1)
            # Written as the game writes: a temporary file renamed over the name.
            self.write(self.a, ".tarvelon-1-1.tmp", b"[GOO]\r\nD1=4\r\n")
            os.rename(os.path.join(self.a, ".tarvelon-1-1.tmp"), os.path.join(self.a, "Anna.goo"))
            time.sleep(0.1)
            self.assertIsNone(self.content(self.b, "Anna.goo"), "copied before its delay")
            self.wait(lambda: self.content(self.b, "Anna.goo") == b"[GOO]\r\nD1=4\r\n", "the copy to B")
            os.unlink(os.path.join(self.b, "Anna.goo"))
            self.wait(lambda: self.content(self.a, "Anna.goo") is None, "the removal in A")
        finally:
            self.sync.stop()
            runner.join(2)
        self.assertFalse(runner.is_alive(), "the program did not stop")
        self.assertEqual((self.listing(self.a), self.listing(self.b)), ([], []))

    def wait(self, condition, what):
        end = time.monotonic() + 5
        while not condition():
            self.assertLess(time.monotonic(), end, "timed out waiting for " + what)
            time.sleep(0.02)


if __name__ == "__main__":
    unittest.main()
