"""The ground, from the horizon at y = 0 down to the viewer. It stays quiet: the fight happens on it."""
import math
from random import Random

from palette import INK, dark, light
from scenery.brush import each
from svg import at, box, fade, line, oval, path, polygon

PERIOD, DEPTH = 1280, 280
_LEFT, _SPAN = -10, PERIOD + 20


def field(far, near):
    return box(_LEFT, 0, _SPAN, DEPTH, 0, fade(far, near, 0, DEPTH))


def band(y, height, tone, opacity=1):
    return box(_LEFT, y, _SPAN, height, 0, tone, opacity=opacity)


def repeated(step, body):
    """`step` must divide the period."""
    return each(lambda x: at(x, 0, body), range(-step, PERIOD + step + 1, step))


def pavement(tone, depth=30):
    joints = repeated(64, line(f"M0 1l-10 {depth - 2}", 1.5, dark(tone, 0.2)))
    return (
        band(0, depth, tone)
        + joints
        + band(depth, 3, light(tone, 0.2))
        + band(depth + 3, 7, dark(tone))
        + band(depth + 10, 6, INK, 0.15)
    )


def track(top, bottom, far, near):
    """A path with wandering edges."""

    def edge(y, phase):
        turns = [(x, 2 * math.pi * x / PERIOD) for x in range(-16, PERIOD + 17, 16)]
        return [(x, y + 6 * math.sin(3 * turn + phase) + 3 * math.sin(8 * turn)) for x, turn in turns]

    return polygon(edge(top, 0) + edge(bottom, 2)[::-1], fade(far, near, top, bottom), 3, dark(far, 0.12))


def dashes(y, tone):
    return repeated(128, path(f"M4 {y}h66l-3 7H1Z", tone, opacity=0.55))


def tiles(tone):
    rows = (26, 62, 108, 162, 226)
    return each(lambda y: band(y, 2, tone), rows) + repeated(128, line(f"M100 0 0 {DEPTH}", 2, tone))


def strewn(seed, count, *marks, top=50, bottom=DEPTH - 8):
    """Marks grow towards the viewer, and those at the seam appear on both sides of it."""
    dice, body = Random(seed), ""
    for index in range(count):
        x, y = (index + dice.random()) * PERIOD / count, dice.uniform(top, bottom)
        mark, scale = dice.choice(marks), 0.6 + 0.6 * y / DEPTH
        body += each(
            lambda copy: at(copy, y, mark, scale), [c for c in (x - PERIOD, x, x + PERIOD) if -120 < c < PERIOD + 120]
        )
    return body


def crack(tone):
    return line("M-34 4-14-4 2 3 18-3 36 1M2 3-4 11M18-3 22-9", 2, tone)


def pebbles(tone):
    return oval(0, 0, 7, 4, dark(tone, 0.2)) + oval(-1, -1.5, 6, 3, tone) + oval(14, 3, 3.5, 2, tone)


def blades(tone):
    return line("M-6 0-9-8M0 0V-11M6 0 9-7", 2.2, tone)


def ripple(tone):
    return line("M-40 0Q-20-7 0 0T40 0M-14 9Q4 3 22 9", 2.2, tone)


def puddle(tone, opacity=0.4):
    pool = path("M-44 0Q-44-10-16-9 4-15 26-8 52-6 44 3 30 12 0 9-40 12-44 0Z", tone, opacity=opacity)
    return pool + line("M-24-2h22M6 3h16", 2, light(tone, 0.5), opacity)


def footprints(tone):
    return each(lambda i: oval(i * 22 - 44, i % 2 * 9, 7, 3, tone), range(5))


def litter(tone):
    return path("M-10-3 6-6 12 2-5 5Z", tone, opacity=0.55)


def manhole(tone):
    return oval(0, 0, 30, 10, dark(tone, 0.15), 2, dark(tone, 0.4)) + line(
        "M-16-4H16M-21 0H21M-16 4H16", 1.5, dark(tone, 0.4)
    )


def crossing(tone):
    return each(
        lambda i: path(f"M{-i * 12} {54 + i * 37}h{84 + i * 6}l-6 {17 + i}h-{84 + i * 6}Z", tone, opacity=0.22),
        range(6),
    )
