"""Runs one generator and tells the build which files it read: run_generator.py SCRIPT OUT_DIR STAMP."""

import os
import runpy
import sys
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]


def main():
    script, out_dir, stamp = sys.argv[1:]
    read, written = set(), set()

    def watch(event, args):
        if event in ("open", "os.listdir", "os.scandir") and isinstance(args[0], (str, os.PathLike)):
            writes = event == "open" and args[2] & (os.O_WRONLY | os.O_RDWR)
            (written if writes else read).add(os.path.abspath(args[0]))

    sys.addaudithook(watch)
    sys.argv = [script, out_dir]
    sys.path[0] = os.path.dirname(script)
    try:
        runpy.run_path(script, run_name="__main__")
    except SystemExit as stop:
        if stop.code:
            raise

    def is_input(path):
        if os.path.isdir(path):  # Listing a folder of code is only Python looking for a module.
            return path.startswith((str(PROJECT / "res"), str(PROJECT / "tools/art/icons")))
        return os.path.exists(path) and path.startswith((str(PROJECT), out_dir))

    def escaped(path):
        return path.replace(" ", "\\ ")

    inputs = sorted(filter(is_input, read - written))
    Path(stamp + ".d").write_text(f"{escaped(stamp)}: {' '.join(map(escaped, inputs))}\n")
    Path(stamp).touch()


main()
