#!/usr/bin/env python3
"""Plays the real game in a real window on a virtual X display: an X click and X key presses sign a player in.

    click_and_type.py DAWNWARD DAWNWARD_SANDBOX

The window must fit the screen, keep hitting the right spot after a resize that letterboxes it, keep the token to
its owner when no secret service answers, and exit cleanly when told to close.

Each step waits for what it needs on the screen, as a player would, and not for a fixed time: the virtual display
keeps its picture in a file, which tells when the form has opened, a field has its caret and the typed text shows.
"""

import json
import math
import mmap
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
from pathlib import Path

SCREEN = (1024, 768)
DESIGN = (640, 1280)
ACCOUNT, PASSWORD, MOBILE = "pilot7", "dawn-Word 9", "13800000042"
DRAWN = "the login screen is drawn whole"
# How long a picture must stay the same to count as still, and how long anything may take on a busy machine.
STILL, CAP = 1.0, 120


def fail(message):
    print(f"FAILED: {message}", file=sys.stderr)
    sys.exit(1)


def wait_for(what, check, seconds=CAP):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = check()
        if value:
            return value
        time.sleep(0.1)
    fail(f"waited {seconds} s in vain for {what}")


def develop_config(folder, url):
    """The development configuration with debug lines on, which say when the login screen is drawn whole."""
    shipped = Path(__file__).resolve().parent.parent.parent / "res" / "config" / "config-develop.json"
    settings = json.loads(shipped.read_text().replace("{sandbox}", url))
    settings["DEBUG"] = 2
    path = Path(folder) / "config.json"
    path.write_text(json.dumps(settings))
    return path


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

    def position(self, window):
        found = re.search(r"Position: (\d+),(\d+)", self.xdotool("getwindowgeometry", window))
        return int(found[1]), int(found[2])


class Framebuffer:
    """The virtual screen's pixels, from the picture file that Xvfb keeps up to date (XWD, 32 bits a pixel)."""

    def __init__(self, path):
        with open(path, "rb") as file:
            self.bytes = mmap.mmap(file.fileno(), 0, access=mmap.ACCESS_READ)
        header = [int.from_bytes(self.bytes[at:at + 4], "big") for at in range(0, 100, 4)]
        header_size, width, bits, self.stride, colours = header[0], header[4], header[11], header[12], header[19]
        if bits != 32 or width != SCREEN[0]:
            fail(f"an unexpected picture file: {header}")
        self.start = header_size + 12 * colours

    def area(self, left, top, right, bottom):
        rows = (self.bytes[self.start + y * self.stride + 4 * left:self.start + y * self.stride + 4 * right]
                for y in range(max(top, 0), min(bottom, SCREEN[1])))
        return b"".join(rows)


class Window:
    """Turns design units (y up, visible area fixed at the start) into the window's pixels, as the game does."""

    def __init__(self, display, window, visible, framebuffer):
        self.display, self.window, self.visible, self.framebuffer = display, window, visible, framebuffer

    def pixel(self, x, y):
        width, height = self.display.geometry(self.window)
        scale = min(width / self.visible[0], height / self.visible[1])
        left = math.floor((width - round(self.visible[0] * scale)) / 2)
        top = math.floor((height - round(self.visible[1] * scale)) / 2)
        return round(left + x * scale), round(top + (self.visible[1] - y) * scale)

    def click(self, x, y):
        px, py = self.pixel(x, y)
        self.display.xdotool("mousemove", "--window", self.window, px, py, "click", 1)

    def type(self, text):
        self.display.xdotool("type", "--delay", 40, "--window", self.window, text)

    def look(self, x, y, width, height):
        """The pixels of a box of the design, centred on a point."""
        left, top = self.pixel(x - width / 2, y + height / 2)
        right, bottom = self.pixel(x + width / 2, y - height / 2)
        offset_x, offset_y = self.display.position(self.window)
        return self.framebuffer.area(left + offset_x, top + offset_y, right + offset_x, bottom + offset_y)

    def changes(self, what, box, before):
        wait_for(what, lambda: self.look(*box) != before)

    def settles(self, what, box):
        """Waits until the box looks the same for a while: an entrance has ended."""
        state = {"look": None, "since": 0}

        def still():
            now, looks = time.monotonic(), self.look(*box)
            if looks != state["look"]:
                state.update(look=looks, since=now)
            return now - state["since"] >= STILL

        wait_for(what, still)
        return state["look"]

    def looks_while(self, box, seconds):
        """Every picture of the box over a while, such as a caret's blink."""
        seen, end = set(), time.monotonic() + seconds
        while time.monotonic() < end:
            seen.add(self.look(*box))
            time.sleep(0.05)
        return seen

    def focus_and_type(self, what, box, text):
        """Clicks a field, waits for its caret, types and waits for the text to show."""
        before = self.settles(f"the {what} field at rest", box)
        self.click(*box[:2])
        self.changes(f"a caret in the {what} field", box, before)
        empty = self.looks_while(box, 1.2)  # A blink of the caret.
        self.type(text)
        wait_for(f"the typed {what}", lambda: self.look(*box) not in empty)


def main():
    game, sandbox = sys.argv[1:3]
    with tempfile.TemporaryDirectory() as temp:
        data = os.path.join(temp, "data")
        read, write = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24",
                                 "-fbdir", temp, "-nolisten", "tcp"], pass_fds=[write], stderr=subprocess.DEVNULL)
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
        framebuffer = Framebuffer(os.path.join(temp, "Xvfb_screen0"))

        server = subprocess.Popen([sandbox, "--port", "0", "--data-dir", os.path.join(temp, "sandbox")],
                                  stdout=subprocess.PIPE, text=True)
        client = None
        try:
            url = read_line(server.stdout, r"listening on (\S+)")[1]
            post(url, "/account/user/vacode/register", mobile=MOBILE)
            code = read_line(server.stdout, rf"verification code for {MOBILE}: (\S+)")[1]
            post(url, "/account/user/register", username=ACCOUNT, password=PASSWORD, mobile=MOBILE, vacode=code)

            log = open(os.path.join(temp, "game.log"), "w+")
            config = develop_config(temp, url)
            client = subprocess.Popen([game, "--config", config, "--data-dir", data, "--language", "en"], env=env,
                                      stdout=log, stderr=subprocess.STDOUT)

            def logged(piece):
                log.seek(0)
                return piece in log.read()

            def find_window():
                if client.poll() is not None:
                    fail("the game ended")
                return display.xdotool("search", "--onlyvisible", "--pid", client.pid, check=False).split()

            window = wait_for("the window", find_window)[0]

            width, height = display.geometry(window)
            print(f"window at start: {width}x{height} on a {SCREEN[0]}x{SCREEN[1]} screen")
            if width > SCREEN[0] or height > SCREEN[1] or abs(height / width - DESIGN[1] / DESIGN[0]) > .01:
                fail(f"a window of {width}x{height} does not fit the screen in the game's shape")
            visible = (DESIGN[0], DESIGN[0] * height / width)

            # Landscape: the picture shrinks to the height, and every click must still land where it is aimed.
            def resize():
                display.xdotool("windowsize", window, 900, 560)
                return display.geometry(window) == (900, 560)

            wait_for("the resize", resize)
            screen = Window(display, window, visible, framebuffer)
            wait_for("the login screen drawn whole", lambda: logged(DRAWN))
            sign_in, account, password = (320, 236, 380, 88), (320, 740, 400, 60), (320, 654, 400, 60)
            screen.settles("the end of the login screen's entrance", sign_in)
            before = screen.look(*account)
            screen.click(*sign_in[:2])
            screen.changes("the sign-in form", account, before)
            screen.focus_and_type("account", account, ACCOUNT)
            screen.focus_and_type("password", password, PASSWORD)
            screen.click(320, 550)  # Sign in

            token = os.path.join(data, "token")
            wait_for("a token after signing in", lambda: os.path.exists(token) and os.path.getsize(token) > 0)
            mode = stat.S_IMODE(os.stat(token).st_mode)
            if mode != 0o600:
                fail(f"the token file is readable by others: {mode:o}")
            with open(os.path.join(data, "user_values")) as values:
                if json.load(values).get("vx.lastloginaccount") != ACCOUNT:
                    fail("the typed account name was not kept")

            # Put away and back: the game goes on, and draws again.
            def shown():
                return window in display.xdotool("search", "--onlyvisible", "--pid", client.pid, check=False).split()

            display.xdotool("windowunmap", window)
            wait_for("the window put away", lambda: not shown())
            blank = screen.look(320, 640, 640, 1280)
            display.xdotool("windowmap", window)
            wait_for("the window back", shown)
            screen.changes("the game drawn again", (320, 640, 640, 1280), blank)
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
