"""What the table generators (make_*.py) share."""

import json
import sys
from pathlib import Path

WRITTEN_TABLES = Path(__file__).resolve().parents[2] / "res" / "properties"


def text(chinese, english):
    """A localised cell."""
    return [chinese, english]


def item(itemid, count, **more):
    """An entry of a cost or reward list."""
    return {"itemid": str(itemid), "count": count, **more}


def curve(anchors, x, geometric=False):
    """The value at x of the line through anchors ({x: y}); level beyond the first and last of them."""
    below = max((a for a in anchors if a <= x), default=min(anchors))
    above = min((a for a in anchors if a >= x), default=max(anchors))
    low, high = anchors[below], anchors[above]
    if below == above:
        return low
    t = (x - below) / (above - below)
    return low * (high / low) ** t if geometric else low + (high - low) * t


def tidy(value, digits=3):
    """A whole number with at most that many significant digits: a price that reads well."""
    return round(float(f"{value:.{digits}g}"))


def read_table(name):
    """The rows of a hand-written table."""
    return json.loads((WRITTEN_TABLES / f"{name}.json").read_text(encoding="utf-8"))


def write_table(name, rows):
    """Writes a table, a row a line, below the directory that the generator was given."""
    if (WRITTEN_TABLES / f"{name}.json").exists():
        sys.exit(f"{name} is also a hand-written table, which would hide the generated one")
    path = Path(sys.argv[1]) / "properties" / f"{name}.json"
    path.parent.mkdir(parents=True, exist_ok=True)
    lines = ",\n".join(json.dumps(row, ensure_ascii=False, separators=(",", ":")) for row in rows)
    path.write_text(f"[\n{lines}\n]\n", encoding="utf-8")
