"""Flat shapes with a soft outline, so that the figures' black one stands out against them."""
import re

from glyphs import silhouette
from lettering import strokes
from palette import INK, dark, mix
from svg import at, box, disc, line, oval, path

WOOD, IRON, RUST, LEAF, SNOW, BONE = "#a5703f", "#69738a", "#c2553a", "#4f9e4f", "#f2f8ff", "#efe4c8"


def slab(x, y, w, h, tone, r=2):
    return box(x, y, w, h, r, tone, 2, dark(tone, 0.55))


def shape(d, tone):
    return path(d, tone, 2, dark(tone, 0.55))


def ball(x, y, r, tone):
    return disc(x, y, r, tone, 2, dark(tone, 0.55))


def rod(d, width, tone):
    return line(d, width + 3.5, dark(tone, 0.55)) + line(d, width, tone)


def puffs(discs, tone):
    """Discs (x, y, r) that share one outline."""
    return "".join(ball(*one, tone) for one in discs) + "".join(disc(x, y, r - 1, tone) for x, y, r in discs)


def shadow(reach):
    return oval(0, 0, reach, 3 + reach / 14, INK, opacity=0.22)


def board(words, x, y, w, h, tone, paint):
    """A sign centred on (x, y)."""
    return slab(x - w / 2, y - h / 2, w, h, tone, 3) + strokes(words, x, y, h * 0.48, paint)


def stencil(name, x, y, size, tone):
    """A glyph standing on (x, y)."""
    return silhouette(name, x, y - size / 2, size, tone)


def lit(tone):
    """A colour that shines by itself. It is written in capitals, which `veiled` passes over."""
    return tone.upper()


def veiled(body, tone, share):
    """Pulls flat colours towards `tone`: haze with distance, or the light of the hour."""
    return re.sub(r'(?<=")#[0-9a-f]{6}(?=")', lambda found: mix(found[0], tone, share), body)


def each(draw, values):
    return "".join(map(draw, values))


def placed(*things):
    """Things are (x, y, body) or (x, y, body, scale)."""
    return "".join(at(*thing) for thing in things)
