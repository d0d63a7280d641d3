"""Holds every #include to the layering. Targets alone cannot: they all share one include path."""

import os
import re
import subprocess
import sys
from pathlib import Path

# Lowest first. A layer may include itself and the layers before it, unless ONLY narrows that.
LAYERS = [
    ("core", ["src/core"]),
    ("protocol", ["src/protocol"]),
    ("properties", ["src/properties"]),
    ("common", ["src/common", "src/version"]),
    ("battle", ["src/battle"]),
    ("session", ["src/session"]),
    ("platform", ["src/platform"]),
    ("shell", ["src/shell"]),
    ("kit", ["src/kit"]),
    ("area", ["src/areas"]),
    ("app", ["src/app"]),
    ("sandbox", ["sandbox"]),
    ("harness", ["tools/drive"]),
]
ONLY = {
    "properties": {"core"},
    "battle": {"core", "properties", "common"},
    "platform": {"core"},
    "sandbox": {"core", "protocol", "properties", "common", "battle"},
}
ORDER = [name for name, _ in LAYERS]
# Folders in which no two may include each other, even through others. Elsewhere a library's root folder holds
# the hub (GameData, Session, Director) that its topic folders both use and make up.
ACYCLIC = ("src/shell/", "src/kit/", "src/areas/", "sandbox/", "tools/drive/")
INCLUDE = re.compile(r'\s*#\s*include\s*(["<])([^">]+)')


def layer_of(path):
    return next((name for name, folders in LAYERS if path.startswith(tuple(f + "/" for f in folders))), None)


def target_of(header):
    return header if header.startswith(("sandbox/", "tools/", "tests/", "bench/")) else "src/" + header


def stray(source):
    """Why a source that no layer holds cannot be checked, and what to do about it."""
    folder = os.path.dirname(source)
    return (f"{folder} is in no layer: move the file into a layer's folder, or add {folder} to LAYERS in "
            f"tools/build/check_layers.py (and to the same table in CMakeLists.txt)")


def complaint(source, quote, header):
    layer = layer_of(source)
    if quote == "<":
        return "only the platform may use SDL" if header.startswith("SDL") and layer != "platform" else None
    if "/" not in header or ".." in header:
        return "name a header by its path from src/"
    target = target_of(header)
    used = layer_of(target)
    if used == layer:
        apart = layer == "area" and source.split("/")[2] != target.split("/")[2]
        return "an area reaches another through a route" if apart else None
    allowed = ONLY.get(layer, ORDER[: ORDER.index(layer)])
    return None if used in allowed else f"{layer} may not use {used or 'tests'}"


def folder_cycle(edges):
    """A cycle of folders as a list that starts and ends with the same one, or None."""
    state = {}

    def visit(folder, path):
        state[folder] = "open"
        for used in sorted(edges.get(folder, ())):
            if state.get(used) == "open":
                return path[path.index(used):] + [used]
            if used not in state and (cycle := visit(used, path + [used])):
                return cycle
        state[folder] = "done"
        return None

    return next((cycle for folder in sorted(edges) if folder not in state and (cycle := visit(folder, [folder]))),
                None)


def warn_untracked(root):
    """The build takes every source in the tree, so a stray file that git does not know still joins the link."""
    try:
        listed = subprocess.run(["git", "-C", str(root), "ls-files", "--others", "--exclude-standard", "--", "*.h",
                                 "*.cpp"], capture_output=True, text=True, check=True).stdout.split()
    except (OSError, subprocess.CalledProcessError):
        return
    for source in listed:
        print(f"{source}: warning: not in git, but built all the same")


def main():
    root = Path(sys.argv[1])
    failed = False
    warn_untracked(root)
    edges = {}
    for folder in ("src", "sandbox", "tools/drive"):
        for file in sorted((root / folder).rglob("*")):
            if file.suffix not in (".h", ".cpp"):
                continue
            source = file.relative_to(root).as_posix()
            if not layer_of(source):
                print(f"{source}: error: {stray(source)}")
                failed = True
                continue
            for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                problem = match and complaint(source, *match.groups())
                if problem:
                    print(f"{source}:{number}: error: {match[2]}: {problem}")
                    failed = True
                if match and match[1] == '"' and source.startswith(ACYCLIC):
                    used = os.path.dirname(target_of(match[2]))
                    if used != os.path.dirname(source) and (used + "/").startswith(ACYCLIC):
                        edges.setdefault(os.path.dirname(source), set()).add(used)
    while cycle := folder_cycle(edges):
        print(f"{cycle[0]}: error: folders include each other: {' -> '.join(cycle)}")
        edges[cycle[-2]].discard(cycle[-1])
        failed = True
    return failed


sys.exit(main())
