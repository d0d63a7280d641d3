#!/usr/bin/env python3
"""Plays the real game in a real window on a virtual X display: an X click and X key presses sign a player in.

    click_and_type.py DAWNWARD DAWNWARD_SANDBOX

The window must fit the screen, keep hitting the right spot after a resize that letterboxes it, keep the token to
its owner when no secret service answers, and exit cleanly when told to close.
"""

import json
import math
import os
import re
import signal
import stat
import subprocess
import sys
import tempfile
import time
import urllib.parse
import urllib.request

SCREEN = (1024, 768)
DESIGN = (640, 1280)
ACCOUNT, PASSWORD, MOBILE = "pilot7", "dawn-Word 9", "13800000042"


def fail(message):
    print(f"FAILED: {message}", file=sys.stderr)
    sys.exit(1)


def wait_for(what, check, seconds=60):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = check()
        if value:
            return value
        time.sleep(0.1)
    fail(f"no {what} after {seconds} s")


def read_line(stream, pattern):
    for line in stream:
        found = re.search(pattern, line)
        if found:
            return found
    fail(f"the sandbox never printed {pattern!r}")


def post(url, path, **form):
    body = urllib.parse.urlencode(form).encode()
    with urllib.request.urlopen(urllib.request.Request(url + path, body), timeout=10) as reply:
        answer = json.load(reply)
    if answer.get("code") != 0:
        fail(f"{path}: {answer}")


class Display:
    def __init__(self, env):
        self.env = env

    def xdotool(self, *arguments, check=True):
        return subprocess.run(["xdotool", *map(str, arguments)], env=self.env, check=check, capture_output=True,
                              text=True, timeout=30).stdout

    def geometry(self, window):
        found = re.search(r"Geometry: (\d+)x(\d+)", self.xdotool("getwindowgeometry", window))
        return int(found[1]), int(found[2])


class Window:
    """Turns design units (y up, visible area fixed at the start) into the window's pixels, as the game does."""

    def __init__(self, display, window, visible):
        self.display, self.window, self.visible = display, window, visible

    def pixel(self, x, y):
        width, height = self.display.geometry(self.window)
        scale = min(width / self.visible[0], height / self.visible[1])
        left = math.floor((width - round(self.visible[0] * scale)) / 2)
        top = math.floor((height - round(self.visible[1] * scale)) / 2)
        return round(left + x * scale), round(top + (self.visible[1] - y) * scale)

    def click(self, x, y):
        px, py = self.pixel(x, y)
        self.display.xdotool("mousemove", "--window", self.window, px, py)
        time.sleep(0.2)
        self.display.xdotool("click", 1)
        time.sleep(1)

    def type(self, text):
        self.display.xdotool("type", "--delay", 40, "--window", self.window, text)
        time.sleep(0.3)


def main():
    game, sandbox = sys.argv[1:3]
    with tempfile.TemporaryDirectory() as temp:
        data = os.path.join(temp, "data")
        read, write = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24",
                                 "-nolisten", "tcp"], pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as numbers:
            number = numbers.readline().strip()
        if not number:
            fail("Xvfb did not start")
        env = dict(os.environ, DISPLAY=f":{number}")
        # Nothing here may reach the desktop's secret service.
        env["DBUS_SESSION_BUS_ADDRESS"] = f"unix:path={temp}/no-bus"
        env.pop("SDL_VIDEODRIVER", None)
        display = Display(env)

        server = subprocess.Popen([sandbox, "--port", "0", "--data-dir", os.path.join(temp, "sandbox")],
                                  stdout=subprocess.PIPE, text=True)
        client = None
        try:
            url = read_line(server.stdout, r"listening on (\S+)")[1]
            post(url, "/account/user/vacode/register", mobile=MOBILE)
            code = read_line(server.stdout, rf"verification code for {MOBILE}: (\S+)")[1]
            post(url, "/account/user/register", username=ACCOUNT, password=PASSWORD, mobile=MOBILE, vacode=code)

            log = open(os.path.join(temp, "game.log"), "w+")
            client = subprocess.Popen([game, "--sandbox", url, "--data-dir", data, "--language", "en"], env=env,
                                      stdout=log, stderr=subprocess.STDOUT)
            def find_window():
                if client.poll() is not None:
                    fail("the game ended")
                return display.xdotool("search", "--onlyvisible", "--pid", client.pid, check=False).split()

            window = wait_for("window", find_window)[0]

            width, height = display.geometry(window)
            print(f"window at start: {width}x{height} on a {SCREEN[0]}x{SCREEN[1]} screen")
            if width > SCREEN[0] or height > SCREEN[1] or abs(height / width - DESIGN[1] / DESIGN[0]) > .01:
                fail(f"a window of {width}x{height} does not fit the screen in the game's shape")
            visible = (DESIGN[0], DESIGN[0] * height / width)

            # Landscape: the picture shrinks to the height, and every click must still land where it is aimed.
            def resize():
                display.xdotool("windowsize", window, 900, 560)
                time.sleep(.3)
                return display.geometry(window) == (900, 560)

            wait_for("resize", resize)
            time.sleep(2)  # The login screen's entrance.
            screen = Window(display, window, visible)
            screen.click(320, 236)  # Sign in
            screen.click(320, 740)  # The account field of the form that opened.
            screen.type(ACCOUNT)
            screen.click(320, 654)  # The password field.
            screen.type(PASSWORD)
            screen.click(320, 550)  # Sign in

            token = os.path.join(data, "token")
            wait_for("token after signing in", lambda: os.path.exists(token) and os.path.getsize(token) > 0)
            mode = stat.S_IMODE(os.stat(token).st_mode)
            if mode != 0o600:
                fail(f"the token file is readable by others: {mode:o}")
            with open(os.path.join(data, "user_values")) as values:
                if json.load(values).get("vx.lastloginaccount") != ACCOUNT:
                    fail("the typed account name was not kept")

            # Put away and back: the game goes on.
            display.xdotool("windowunmap", window)
            time.sleep(1)
            display.xdotool("windowmap", window)
            time.sleep(.5)
            if client.poll() is not None:
                fail("the game ended while it was put away")

            # What a window manager's close button becomes in the game.
            client.send_signal(signal.SIGTERM)
            try:
                status = client.wait(timeout=15)
            except subprocess.TimeoutExpired:
                fail("the game did not close")
            log.seek(0)
            output = log.read()
            errors = [line for line in output.splitlines() if line.startswith("error: ")]
            if status != 0 or errors:
                fail(f"closing gave status {status}; errors: {errors}\n{output}")
            print("clicked, typed, signed in and closed")
        finally:
            for process in (client, server, xvfb):
                if process and process.poll() is None:
                    process.kill()
                    process.wait()


if __name__ == "__main__":
    main()
