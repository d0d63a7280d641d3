"""Outlined icons from the game-icons.net set (CC BY 3.0), read from the pinned npm package."""
import functools
import json
import os
from pathlib import Path

from palette import INK, PALE, light
from svg import at, fade, outline

_INSTALLED = Path(__file__).parent / "node_modules/@iconify-json/game-icons/icons.json"
_GRID = 512


@functools.cache
def _icons():
    return json.loads(Path(os.environ.get("DAWNWARD_GLYPHS") or _INSTALLED).read_text())["icons"]


def glyph(name, x, y, size, tone=PALE, ink=44):
    """Centred on (x, y). The outline, `ink` wide on the glyph's 512 grid, reaches a little beyond `size`."""
    if name not in _icons():
        raise KeyError(f'no glyph "{name}"')
    shape = _icons()[name]["body"]
    edge = shape.replace('fill="currentColor"', f'fill="{INK}" {outline(ink)}') if ink else ""
    face = shape.replace("currentColor", fade(light(tone, 0.6), tone, 40, 470))
    return at(x - size / 2, y - size / 2, edge + face, size / _GRID)


def silhouette(name, x, y, size, tone):
    """Centred on (x, y), in one flat colour."""
    return at(x - size / 2, y - size / 2, _icons()[name]["body"].replace("currentColor", tone), size / _GRID)
