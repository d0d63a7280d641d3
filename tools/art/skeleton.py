"""Writes skeletons and keyframe effects in the format of docs/skeletons.md.

Everything here is in picture coordinates (y down, turns clockwise); y is flipped on the way out.
"""
import json
import math

from bounds import bounds
from output import write
from svg import Picture, at

_LEAST_SHEET_WIDTH = 512
# Wide enough that neighbours stay apart when a sheet is rasterised at a quarter of its size.
_GUTTER = 8


def wave(period, amplitude, phase=0, middle=0, cycles=1):
    """Keys of a sine that loops; `phase` is in cycles."""
    steps = 12 * cycles
    return [
        (period * i / steps, middle + amplitude * math.sin(2 * math.pi * (i / 12 + phase)), "linear")
        for i in range(steps + 1)
    ]


def _pack(pictures):
    """Shelves, tallest first. Returns the sheet and each picture's atlas line."""
    boxes = {name: bounds(body) for name, body in pictures.items() if body}
    area = sum((box.right - box.left) * (box.bottom - box.top) for box in boxes.values())
    limit = max(_LEAST_SHEET_WIDTH, math.sqrt(area))
    lines, placed, x, y, shelf, width = [], "", 0, 0, 0, 1
    for name, box in sorted(boxes.items(), key=lambda entry: (entry[1].top - entry[1].bottom, entry[0])):
        origin_x, origin_y = _GUTTER // 2 - math.floor(box.left), _GUTTER // 2 - math.floor(box.top)
        w, h = origin_x + math.ceil(box.right) + _GUTTER // 2, origin_y + math.ceil(box.bottom) + _GUTTER // 2
        if x and x + w > limit:
            x, y, shelf = 0, y + shelf + _GUTTER // 2, 0
        placed += at(x + origin_x, y + origin_y, pictures[name])
        lines.append(f"picture {name} {x} {y} {w} {h} {origin_x} {origin_y}")
        width, shelf, x = max(width, x + w), max(shelf, h), x + w + _GUTTER // 2
    return Picture(math.ceil(width / 8) * 8, math.ceil(max(1, y + shelf) / 8) * 8, placed), lines


def _placement(x=0, y=0, turn=0, scale=1):
    return [round(x, 2), round(-y, 2) or 0, turn, scale]


def _key(channel, time, value, ease="smooth"):
    if not isinstance(value, str):
        value = round(-value if channel == "y" else value, 3) or 0
    return [round(time, 3), value, ease]


class Skeleton:
    def __init__(self, mix=0):
        """`mix` is the time over which one animation gives way to the next."""
        self._data = {"mix": mix, "bones": [], "slots": [], "skins": {}, "animations": {}}
        self._pictures = {}

    def bone(self, name, parent=None, x=0, y=0, turn=0, scale=1):
        self._data["bones"].append({"name": name, "parent": parent or "", "at": _placement(x, y, turn, scale)})

    def slot(self, name, bone=None, picture=None, alpha=1, additive=False):
        """Slots are drawn in the order given. The bone and the picture default to the slot's own name."""
        self._data["slots"].append(
            {"name": name, "bone": bone or name, "picture": picture or name, "alpha": alpha, "additive": additive}
        )

    def sprite(self, name, picture=None, parent=None, x=0, y=0, turn=0, scale=1, alpha=0, additive=False):
        """A bone and a slot of one name, unseen until an animation raises its alpha: the stuff of effects."""
        self.bone(name, parent, x, y, turn, scale)
        self.slot(name, name, picture, alpha, additive)

    def skin(self, name, pictures, bones=None):
        """`pictures` maps names to SVG drawn around the bone; `bones` gives some another (x, y, turn, scale)."""
        self._pictures[name] = pictures
        self._data["skins"][name] = {"bones": {bone: _placement(*place) for bone, place in (bones or {}).items()}}

    def animation(self, name, duration, keys, events=(), release=False):
        """`keys` maps "bone.x|y|turn|scale|scaleX|scaleY" and "slot.alpha|picture" to (time, value[, ease]) lists.

        The ease says how a key is reached. `events` are (time, name[, text]). The last frame is held, unless
        `release` gives the track up at the end.
        """
        timelines = {}
        for target, frames in keys.items():
            owner, channel = target.split(".")
            for part in ("scaleX", "scaleY") if channel == "scale" else (channel,):
                timelines[f"{owner}.{part}"] = [_key(part, *frame) for frame in frames]
        self._data["animations"][name] = {
            "duration": duration,
            "release": release,
            "events": list(events),
            "keys": timelines,
        }

    def write(self, path, suffix=".skel.bytes"):
        """A keyframe effect takes the suffix ".keyframe" and has one animation."""
        atlas = []
        for skin, pictures in self._pictures.items():
            stem = f"{path}-{skin}" if skin else path
            sheet, lines = _pack(pictures)
            write(f"images/{stem}.svg", sheet.text())
            self._data["skins"][skin]["sheet"] = f"{stem}.png"
            atlas += [f"sheet {stem}.png {sheet.width} {sheet.height}"] + lines
        write(f"{path}.atlas.txt", "\n".join(atlas) + "\n")
        write(path + suffix, json.dumps(self._data, separators=(",", ":")) + "\n")
