"""Two Syncthing instances on this machine that keep two folders in step, as two players' sync
engines keep their shared folder: each instance has its own home, listens on 127.0.0.1 only,
and knows the other by address; global and local discovery, relays, NAT traversal, usage
reports, upgrades and the web interface are off. The one shared folder is written into both
configurations, with the file-system watcher on and its shortest delay.

    pair = SyncthingPair(folder_a, folder_b, workdir)   # starts both, waits until a file travels
    ...
    print(pair.close())                                  # stops both; one line of figures

Run as a program it starts a pair on two new folders and prints how long a new file, a change
and a deletion take to travel:

    /usr/bin/python3 tests/e2e/syncthing_pair.py
"""

import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

FOLDER_ID = "tarvelon"
PROBE = "syncthing-probe.txt"


def free_port():
    """A TCP port on 127.0.0.1 that nothing listens on now."""
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def set_option(options, name, value):
    element = options.find(name)
    if element is None:
        element = ET.SubElement(options, name)
    element.text = value


class Instance:
    """One Syncthing with its home, device identity and listening port."""

    def __init__(self, name, home, folder):
        self.name, self.home, self.folder = name, home, folder
        self.port = free_port()
        os.makedirs(home, exist_ok=True)
        out = subprocess.run(["syncthing", "generate", "--home=" + home, "--no-default-folder", "--skip-port-probing"],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, check=True).stdout
        found = re.search(r"Device ID: ([A-Z0-9-]+)", out)
        if not found:
            raise RuntimeError("syncthing generate named no device: %s" % out)
        self.device = found.group(1)
        self.proc = None

    def configure(self, peer):
        path = os.path.join(self.home, "config.xml")
        tree = ET.parse(path)
        root = tree.getroot()
        for device in root.findall("device"):
            if device.get("id") != self.device:
                root.remove(device)
        for folder in root.findall("folder"):
            root.remove(folder)
        for instance in (self, peer):
            device = root.find("device[@id='%s']" % instance.device)
            if device is None:
                device = ET.SubElement(root, "device", {"id": instance.device, "compression": "never",
                                                        "introducer": "false", "skipIntroductionRemovals": "false",
                                                        "introducedBy": ""})
            device.set("name", instance.name)
            for address in device.findall("address"):
                device.remove(address)
            ET.SubElement(device, "address").text = "tcp://127.0.0.1:%d" % instance.port
        folder = ET.SubElement(root, "folder", {
            "id": FOLDER_ID, "label": FOLDER_ID, "path": self.folder, "type": "sendreceive",
            "rescanIntervalS": "60", "fsWatcherEnabled": "true", "fsWatcherDelayS": "1",
            "ignorePerms": "false", "autoNormalize": "true"})
        for instance in (self, peer):
            ET.SubElement(folder, "device", {"id": instance.device, "introducedBy": ""})
        gui = root.find("gui")
        if gui is not None:
            gui.set("enabled", "false")
        options = root.find("options")
        for name, value in (("listenAddress", "tcp://127.0.0.1:%d" % self.port),
                            ("globalAnnounceEnabled", "false"), ("localAnnounceEnabled", "false"),
                            ("relaysEnabled", "false"), ("natEnabled", "false"), ("startBrowser", "false"),
                            ("urAccepted", "-1"), ("autoUpgradeIntervalH", "0"), ("crashReportingEnabled", "false"),
                            ("reconnectionIntervalS", "1"), ("setLowPriority", "false")):
            set_option(options, name, value)
        tree.write(path)
        # The folder marker tells Syncthing that the folder is there and may be synchronised.
        os.makedirs(os.path.join(self.folder, ".stfolder"), exist_ok=True)

    def start(self):
        env = dict(os.environ, STNOUPGRADE="1", STNODEFAULTFOLDER="1")
        self.log = open(os.path.join(self.home, "syncthing.log"), "w")
        self.proc = subprocess.Popen(["syncthing", "serve", "--home=" + self.home, "--no-browser", "--no-restart"],
                                     env=env, stdout=self.log, stderr=subprocess.STDOUT)

    def stop(self):
        if self.proc and self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        if self.proc:
            self.log.close()


def wait_until(predicate, timeout, what):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if predicate():
            return time.monotonic()
        time.sleep(0.05)
    raise RuntimeError("timed out after %.0f s waiting for %s" % (timeout, what))


class SyncthingPair:
    """Two instances keeping `folder_a` and `folder_b` in step; their homes go below `workdir`."""

    def __init__(self, folder_a, folder_b, workdir, ready_timeout=90):
        self.folders = [folder_a, folder_b]
        self.instances = [Instance("anna", os.path.join(workdir, "syncthing-a"), folder_a),
                          Instance("bob", os.path.join(workdir, "syncthing-b"), folder_b)]
        a, b = self.instances
        a.configure(b)
        b.configure(a)
        for instance in self.instances:
            instance.start()
        try:
            # Ready once a file written on one side has come to the other, and its deletion too.
            self.travel(0, ready_timeout)
        except Exception:
            self.close()
            raise

    def running(self):
        return all(i.proc.poll() is None for i in self.instances)

    def travel(self, source, timeout=30):
        """Seconds a new file and then its deletion take from folder `source` to the other."""
        here, there = self.folders[source], self.folders[1 - source]
        started = time.monotonic()
        with open(os.path.join(here, PROBE), "w") as f:
            f.write("%f\n" % started)
        arrived = wait_until(lambda: os.path.exists(os.path.join(there, PROBE)), timeout, "a file to travel")
        os.remove(os.path.join(here, PROBE))
        removed = time.monotonic()
        gone = wait_until(lambda: not os.path.exists(os.path.join(there, PROBE)), timeout, "a deletion to travel")
        return arrived - started, gone - removed

    def conflicts(self):
        return [n for f in self.folders for n in os.listdir(f) if ".sync-conflict-" in n]

    def close(self):
        """Stops both instances and tells what they left: conflict copies, and whether both ran
        to the end."""
        ran = self.running()
        for instance in self.instances:
            instance.stop()
        conflicts = self.conflicts()
        return "syncthing: %s to the end, %d conflict copies%s" % (
            "both ran" if ran else "an instance ended before", len(conflicts),
            (": " + ", ".join(conflicts)) if conflicts else "")


def main():
    work = tempfile.mkdtemp(prefix="tarvelon-syncthing-")
    try:
        folders = [os.path.join(work, "a"), os.path.join(work, "b")]
        for folder in folders:
            os.makedirs(folder)
        started = time.monotonic()
        pair = SyncthingPair(folders[0], folders[1], work)
        print("ready after %.1f s" % (time.monotonic() - started))
        try:
            for i in range(4):
                new, deleted = pair.travel(i % 2)
                print("file %d: new %.2f s, deletion %.2f s" % (i, new, deleted))
        finally:
            print(pair.close())
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
