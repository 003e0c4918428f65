#!/usr/bin/env python3
"""Plays a serial device for a Windows test program run under Wine.

Opens a pseudo-terminal, links it as a COM port of the Wine prefix
($WINEPREFIX/dosdevices/comN), runs the given command with the port's name in
TARVO_TEST_SERIAL_PORT, and plays the far end while it runs:

- every byte received is sent back (echo), unless --no-echo is given: then it plays a
  device that hears commands and answers only what it is told to send;
- ESC P <command> ESC \\ is a command to the player, not echoed:
    hangup            the far end goes away: the link moves to a fresh terminal
                      first (so that the next open finds a live port), then the
                      old one's master side is closed;
    later MS TEXT     sends TEXT after MS milliseconds;
    deaf MS           reads nothing for MS milliseconds (what is sent meanwhile is echoed
                      after), so that the device side's output backs up.

The command gets a time limit: when it runs over, its process group is killed
and the player exits with 124, so a test that hangs fails instead of stalling.

    com_port_player.py [--port 12] [--time-limit 120] [--no-echo] -- wine serial_device_test.exe
"""

import argparse
import os
import select
import signal
import subprocess
import sys
import time
import tty

COMMAND_START = b"\x1bP"
COMMAND_END = b"\x1b\\"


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
    def __init__(self, link, echo):
        self.link = link
        self.echo = echo
        self.far_end = FarEnd(link)
        self.pending = b""  # received bytes that may begin a command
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

    def command(self, text):
        words = text.decode("latin-1").split(" ", 2)
        if words[0] == "hangup":
            old = self.far_end
            self.far_end = FarEnd(self.link)
            old.close()
        elif words[0] == "deaf" and len(words) == 2:
            self.deaf_until = time.monotonic() + int(words[1]) / 1000.0
        elif words[0] == "later" and len(words) == 3:
            due = time.monotonic() + int(words[1]) / 1000.0
            self.later.append((due, words[2].encode("latin-1")))
        else:
            print(f"com_port_player: unknown command {text!r}", file=sys.stderr)

    def echo_back(self, data):
        if self.echo:
            self.send(data)

    def received(self, data):
        self.pending += data
        while self.pending:
            start = self.pending.find(COMMAND_START)
            if start < 0:
                # Keep a trailing ESC: it may begin a command cut by the read.
                keep = 1 if self.pending.endswith(COMMAND_START[:1]) else 0
                self.echo_back(self.pending[: len(self.pending) - keep])
                self.pending = self.pending[len(self.pending) - keep :]
                return
            self.echo_back(self.pending[:start])
            end = self.pending.find(COMMAND_END, start + len(COMMAND_START))
            if end < 0:
                self.pending = self.pending[start:]
                if len(self.pending) > 4096:  # no command is this long: plain data
                    self.echo_back(self.pending)
                    self.pending = b""
                return
            self.command(self.pending[start + len(COMMAND_START) : end])
            self.pending = self.pending[end + len(COMMAND_END) :]

    def run_once(self, wait):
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


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=12, help="COM port number (default 12)")
    parser.add_argument("--time-limit", type=float, default=120, help="seconds (default 120)")
    parser.add_argument("--no-echo", action="store_true", help="send back only what is asked for")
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

    player = Player(link, echo=not arguments.no_echo)
    environment = dict(os.environ, TARVO_TEST_SERIAL_PORT=f"COM{arguments.port}")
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
            player.run_once(0.05)
        return child.returncode
    finally:
        if child.poll() is None:
            os.killpg(child.pid, signal.SIGKILL)
        player.far_end.close()
        os.unlink(link)


if __name__ == "__main__":
    sys.exit(main())
