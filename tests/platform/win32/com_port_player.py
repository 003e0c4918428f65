#!/usr/bin/env python3
"""Plays a serial device for a Windows test program run under Wine.

Opens a pseudo-terminal, links it as a COM port of the Wine prefix
($WINEPREFIX/dosdevices/comN), runs the given command with the port's name in
TARVO_TEST_SERIAL_PORT, and plays the far end while it runs:

- every byte received is sent back (echo), unless --record is given: then what it hears is
  appended to the file "heard", for the test to read, and nothing is sent back unasked;
- the test asks for more through the file "commands", one line each, in a folder whose
  Windows name is in TARVO_TEST_FAR_END (the port itself may carry any byte):
    later MS HEX      sends the bytes after MS milliseconds (0: at once);
    deaf MS           reads nothing for MS milliseconds (what is sent meanwhile is taken
                      after), so that the device side's output backs up;
    hangup            the far end goes away: the link moves to a fresh terminal first (so
                      that the next open finds a live port), then the old one's master side
                      is closed.

The command gets a time limit: when it runs over, its process group is killed
and the player exits with 124, so a test that hangs fails instead of stalling.

    com_port_player.py [--port 12] [--time-limit 120] [--record] -- wine serial_device_test.exe
"""

import argparse
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import tty


class FarEnd:
    """One pseudo-terminal linked as the COM port."""

    def __init__(self, link):
        self.master, self.slave = os.openpty()
        # Raw until the device side sets its own mode: no echo or line editing by the driver.
        tty.setraw(self.slave)
        temporary = link + ".new"
        if os.path.lexists(temporary):
            os.unlink(temporary)
        os.symlink(os.ttyname(self.slave), temporary)
        os.replace(temporary, link)  # the port never goes missing in between

    def close(self):
        for descriptor in (self.master, self.slave):
            try:
                os.close(descriptor)
            except OSError:
                pass


class Player:
    def __init__(self, link, folder, record):
        self.link = link
        self.far_end = FarEnd(link)
        commands = os.path.join(folder, "commands")
        open(commands, "wb").close()  # there before the test appends to it
        self.commands = open(commands, "rb", buffering=0)
        self.unread_commands = b""
        self.heard = open(os.path.join(folder, "heard"), "ab") if record else None
        self.later = []  # (due time, bytes) to send
        self.deaf_until = 0.0

    def send(self, data):
        view = memoryview(data)
        while view:
            try:
                written = os.write(self.far_end.master, view)
            except BlockingIOError:
                time.sleep(0.01)
                continue
            except OSError:
                return  # the device side is not open: nobody hears it
            view = view[written:]

    def command(self, line):
        words = line.decode("ascii", "replace").split()
        try:
            if words == ["hangup"]:
                old = self.far_end
                self.far_end = FarEnd(self.link)
                old.close()
            elif len(words) == 3 and words[0] == "later":
                due = time.monotonic() + int(words[1]) / 1000.0
                self.later.append((due, bytes.fromhex(words[2])))
            elif len(words) == 2 and words[0] == "deaf":
                self.deaf_until = time.monotonic() + int(words[1]) / 1000.0
            else:
                raise ValueError("unknown")
        except ValueError:
            print(f"com_port_player: cannot do {line!r}", file=sys.stderr)

    def take_commands(self):
        self.unread_commands += self.commands.readall()
        *lines, self.unread_commands = self.unread_commands.split(b"\n")
        for line in lines:
            self.command(line)

    def received(self, data):
        if self.heard is None:
            self.send(data)
        else:
            self.heard.write(data)
            self.heard.flush()

    def run_once(self, wait):
        self.take_commands()
        now = time.monotonic()
        for due, data in [entry for entry in self.later if entry[0] <= now]:
            self.later.remove((due, data))
            self.send(data)
        if self.later:
            wait = min(wait, max(0.0, min(due for due, _ in self.later) - now))
        if now < self.deaf_until:
            time.sleep(min(wait, self.deaf_until - now))
            return
        master = self.far_end.master
        readable, _, _ = select.select([master], [], [], wait)
        if not readable:
            return
        try:
            data = os.read(master, 4096)
        except OSError:
            data = b""
        if data:
            self.received(data)
        else:
            time.sleep(wait)  # no device side open: nothing to read yet


def windows_name(path):
    """The name Wine gives a file of this system: drive Z: is the root."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=12, help="COM port number (default 12)")
    parser.add_argument("--time-limit", type=float, default=120, help="seconds (default 120)")
    parser.add_argument("--record", action="store_true",
                        help="keep what is heard for the test instead of sending it back")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    arguments = parser.parse_args()
    command = arguments.command[1:] if arguments.command[:1] == ["--"] else arguments.command
    if not command:
        parser.error("no command to run")
    prefix = os.environ.get("WINEPREFIX", os.path.expanduser("~/.wine"))
    dosdevices = os.path.join(prefix, "dosdevices")
    if not os.path.isdir(dosdevices):
        sys.exit(f"com_port_player: {dosdevices} missing: create the prefix with wineboot -i")
    link = os.path.join(dosdevices, f"com{arguments.port}")

    folder = tempfile.mkdtemp(prefix="com_port_player_")
    player = Player(link, folder, arguments.record)
    environment = dict(os.environ, TARVO_TEST_SERIAL_PORT=f"COM{arguments.port}",
                       TARVO_TEST_FAR_END=windows_name(folder))
    child = subprocess.Popen(command, env=environment, start_new_session=True)
    deadline = time.monotonic() + arguments.time_limit
    try:
        while child.poll() is None:
            if time.monotonic() > deadline:
                print(f"com_port_player: time limit of {arguments.time_limit:g} s passed: "
                      "killing the test", file=sys.stderr)
                os.killpg(child.pid, signal.SIGKILL)
                child.wait()
                return 124
            player.run_once(0.01)
        return child.returncode
    finally:
        if child.poll() is None:
            os.killpg(child.pid, signal.SIGKILL)
        player.far_end.close()
        os.unlink(link)
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
