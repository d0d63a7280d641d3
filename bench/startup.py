#!/usr/bin/env python3
"""Times the game from its start to the first frame that shows the whole login screen.

Each run starts the game afresh, with a new data folder and no server, and waits for the debug line that the
login screen logs once all of its pictures are drawn. The game's picture cache is emptied before every run
(cold) or kept from an earlier one (warm); the graphics driver's own caches stay warm, as on a player's machine,
unless the whole cache folder is emptied too (empty).
Without a display the game runs on SDL's offscreen driver.

  bench/startup.py build/release/bin/dawnward --runs 9 --cache cold
  DISPLAY=:99 bench/startup.py build/release/bin/dawnward --display
"""

import argparse
import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

SHOWN = "the login screen is drawn whole"
TIMEOUT = 20.0


def config(folder: Path) -> Path:
    """The development configuration with debug lines on, and a server that nothing asks before a tap."""
    shipped = Path(__file__).resolve().parent.parent / "res" / "config" / "config-develop.json"
    text = shipped.read_text().replace("{sandbox}", "http://127.0.0.1:9")
    settings = json.loads(text)
    settings["DEBUG"] = 2
    path = folder / "config.json"
    path.write_text(json.dumps(settings))
    return path


def run_once(game: str, folder: Path, cache: Path, display: bool, language: str) -> float:
    data = Path(tempfile.mkdtemp(dir=folder))
    env = dict(os.environ, XDG_CACHE_HOME=str(cache))
    if not display:
        env.pop("DISPLAY", None)
        env["SDL_VIDEODRIVER"] = "offscreen"
    command = [game, "--config", str(config(folder)), "--data-dir", str(data), "--language", language]
    started = time.perf_counter()
    process = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    deadline = threading.Timer(TIMEOUT, process.kill)
    deadline.start()
    try:
        for line in process.stdout:
            if SHOWN in line:
                return time.perf_counter() - started
        sys.exit(f"the game never drew its login screen whole: {' '.join(command)}")
    finally:
        deadline.cancel()
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("game", help="the dawnward program")
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--cache", choices=["cold", "warm", "empty"], default="cold",
                        help="empty: the driver's caches too, as at the first start on a new machine")
    parser.add_argument("--display", action="store_true", help="open a window on $DISPLAY")
    parser.add_argument("--language", default="ch")
    parser.add_argument("--budget", type=float, default=400, help="in ms; a median above it fails")
    args = parser.parse_args()
    if args.display and not os.environ.get("DISPLAY"):
        sys.exit("--display needs $DISPLAY")

    with tempfile.TemporaryDirectory() as scratch:
        folder = Path(scratch)
        cache = folder / "cache"
        run_once(args.game, folder, cache, args.display, args.language)
        times = []
        for _ in range(args.runs):
            if args.cache != "warm":
                shutil.rmtree(cache if args.cache == "empty" else cache / "dawnward", ignore_errors=True)
            times.append(run_once(args.game, folder, cache, args.display, args.language) * 1000)
        where = "display" if args.display else "headless"
        median = statistics.median(times)
        print(f"{where}, {args.cache} cache, {args.runs} runs: median {median:.0f} ms"
              f" ({' '.join(f'{time:.0f}' for time in sorted(times))})")
        if median > args.budget:
            sys.exit(f"over the budget of {args.budget:.0f} ms")


if __name__ == "__main__":
    main()
