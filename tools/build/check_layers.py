"""Holds every #include to the layering. Targets alone cannot: they all share one include path."""

import re
import sys
from pathlib import Path

# Lowest first. A layer may include itself and the layers before it, unless ONLY narrows that.
LAYERS = [
    ("core", ["src/core"]),
    ("protocol", ["src/protocol"]),
    ("properties", ["src/properties"]),
    ("common", ["src/app/common", "src/version"]),
    ("battle", ["src/app/logic/battle"]),
    ("session", ["src/app/logic/session"]),
    ("platform", ["src/platform"]),
    ("shell", ["src/packages/mvc", "src/app/views/shell"]),
    ("kit", ["src/app/views/kit"]),
    ("area", ["src/app/views"]),
    ("app", ["src"]),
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
INCLUDE = re.compile(r'\s*#\s*include\s*(["<])([^">]+)')


def layer_of(path):
    return next((name for name, folders in LAYERS if path.startswith(tuple(f + "/" for f in folders))), None)


def complaint(source, quote, header):
    layer = layer_of(source)
    if quote == "<":
        return "only the platform may use SDL" if header.startswith("SDL") and layer != "platform" else None
    if "/" not in header or ".." in header:
        return "name a header by its path from src/"
    target = header if header.startswith(("sandbox/", "tools/", "tests/", "bench/")) else "src/" + header
    used = layer_of(target)
    if used == layer:
        apart = layer == "area" and source.split("/")[3] != target.split("/")[3]
        return "an area reaches another through a route" if apart else None
    allowed = ONLY.get(layer, ORDER[: ORDER.index(layer)])
    return None if used in allowed else f"{layer} may not use {used or 'tests'}"


def main():
    root = Path(sys.argv[1])
    failed = False
    for folder in ("src", "sandbox", "tools/drive"):
        for file in sorted((root / folder).rglob("*")):
            if file.suffix not in (".h", ".cpp"):
                continue
            source = file.relative_to(root).as_posix()
            for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                problem = match and complaint(source, *match.groups())
                if problem:
                    print(f"{source}:{number}: error: {match[2]}: {problem}")
                    failed = True
    return failed


sys.exit(main())
