"""The colours that looks are written in, and the shaded shapes that parts are drawn with."""
import palette
from palette import dark, light
from svg import box, disc, fade, oval, path

LINE = 5.5
LEATHER, IRON, GUNMETAL, BLADE, WOOD, GLASS, BONE = (
    "#4a362e",
    "#8793ad",
    "#46506a",
    "#dfe9f5",
    "#a06a3f",
    "#7fe3ff",
    "#f6efd8",
)

SKINS = {
    "fair": "#ffe3cc",
    "peach": "#ffd3ae",
    "tan": "#eab488",
    "bronze": "#c88c5e",
    "deep": "#96623f",
    "metal": "#b4c0d6",
    "rotten": "#9cc487",
    "mouldy": "#8fb8ad",
    "sickly": "#c5cf6e",
    "drowned": "#7aa7d6",
    "icy": "#bfe9f7",
    "charred": "#57505c",
    "ashen": "#d5d0d8",
    "bruised": "#ad8fd0",
    "chitin": "#6d4658",
    "charged": "#ecd96a",
}
_DYES = {
    "black": "#37344a",
    "coal": "#4b4f63",
    "snow": "#f2f4fa",
    "ash": "#aab0bf",
    "cream": "#f3e3bd",
    "blond": "#f6d26b",
    "ginger": "#e8762e",
    "flame": "#e8562e",
    "auburn": "#a8452f",
    "chestnut": "#7a4a30",
    "hide": "#96603a",
    "khaki": "#c2a66b",
    "olive": "#6f8a4c",
    "forest": "#3a7a52",
    "navy": "#35507f",
    "indigo": "#4a479c",
    "purple": "#7a4bb8",
    "lilac": "#c7aee8",
    "wine": "#8e2848",
    "crimson": "#c92f43",
    "scarlet": "#e5483c",
    "amber": "#f5932b",
    "lemon": "#f8d93a",
    "ice": "#b5e2f7",
    "rose": "#f06fa8",
    "denim": "#4a78b8",
    "brass": "#cf9440",
    "straw": "#e8c872",
    "neon": "#b4f53c",
}


def dye(word):
    return _DYES.get(word) or palette.colour(word)


def shade(tone, top, bottom):
    return fade(light(tone, 0.16), dark(tone, 0.2), top, bottom)


def cel(d, tone, top, bottom, ink=LINE):
    """An outlined shape, lit from above between the two heights."""
    return path(d, shade(tone, top, bottom), ink)


def block(x, y, w, h, r, tone, ink=4.5):
    return box(x, y, w, h, r, shade(tone, y, y + h), ink)


def ball(x, y, r, tone, ink=4.5):
    return disc(x, y, r, shade(tone, y - r, y + r), ink)


def lens(x, y, r, tone, ink=4):
    return disc(x, y, r, fade(light(tone, 0.5), tone, y - r, y + r), ink) + oval(
        x - r * 0.3, y - r * 0.35, r * 0.28, r * 0.2, palette.WHITE
    )


def cloud(puffs, paint):
    """Discs (x, y, r) that share one outline."""
    return "".join(disc(x, y, r, palette.INK, 2 * LINE - 1) for x, y, r in puffs) + "".join(
        disc(x, y, r, paint) for x, y, r in puffs
    )
