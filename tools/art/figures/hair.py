"""Hair, drawn around the middle of a head 120 across that looks to the right."""
from typing import NamedTuple

from figures.paints import LINE, block, cloud
from palette import BLUE, GOLD, GREEN, PINK, RED, SKY, VIOLET, WHITE, dark, light
from svg import at, box, fade, line, linear, oval, path, polar

# Where a tail hangs from, and so the point that it swings about.
TAIL_ROOT = (-48, -40)


class Hair(NamedTuple):
    """`front` covers the head, `mane` hangs behind the body and `tail` swings there."""

    front: str = ""
    mane: str = ""
    tail: str = ""
    shows_ear: bool = True


# Hairlines, from the right temple to the left.
_JAGGED = "L52-26 42-10 27-30 12-12-2-30-22-8"
_BLUNT = "L62-14Q52-15 46-16L43-26 39-17Q20-19 4-17L0-28-4-16-22-12"
_SWEPT = "Q54-22 46-40Q22-12-22-8"
_PARTED = "Q38-16 24-46Q10-16-22-6"
_HIGH = "L58-30Q24-46-12-32L-22-8"


def _paint(tone, other=None):
    if other:
        return linear(-6, 0, 6, 0, ((0, tone, 1), (1, other, 1)))
    return fade(light(tone, 0.2), dark(tone, 0.15), -80, 40)


def _shine(tone):
    return line("M-44-38Q-34-56-14-60M-2-62H6", 5, light(tone, 0.55), 0.7)


def _short(tone, fringe):
    return path(
        f"M-50 36C-72 10-70-30-52-52-38-68-18-74 4-74 40-74 68-54 65-14{fringe}L-22 12-30 10-34 32Z", _paint(tone), LINE
    ) + _shine(tone)


def _framing(tone, fringe, other=None):
    return (
        path(
            f"M-60 44C-82-6-62-74 2-74 48-74 72-44 66-2{fringe}Q-18 24-26 48C-38 56-52 54-60 44Z",
            _paint(tone, other),
            LINE,
        )
        + line("M-44 0Q-46 22-42 40", 3, dark(tone, 0.4), 0.6)
        + _shine(tone)
    )


def _spikes(tone, d):
    return Hair(
        path(d + "L-22 12-30 10-34 32Z", _paint(tone), LINE) + line("M-40-42Q-30-56-14-58", 5, light(tone, 0.55), 0.7)
    )


def _behind(d, tone):
    return path(d, fade(tone, dark(tone, 0.3), -60, 100), LINE)


def _long(tone, other=None):
    mane = _behind("M-56-30C-84 10-76 56-88 92L-68 88-62 106-42 94-26 104 40 84 56 90C66 60 66 20 60-10Z", tone)
    return Hair(
        _framing(tone, _PARTED, other), mane + line("M-62 40Q-60 66-64 82", 3, dark(tone, 0.5), 0.6), shows_ear=False
    )


def _ponytail(tone, tie=RED):
    tail = _behind("M-44-52C-62-92-108-76-106-28-105 2-94 22-106 52-70 44-62 4-62-28Z", tone) + line(
        "M-84-52Q-94-30-86 0", 4, light(tone, 0.4), 0.6
    )
    return Hair(at(-56, -48, block(-9, -13, 16, 26, 6, tie), turn=35) + _short(tone, _SWEPT), tail=tail)


def _bunches(tone, tie, d, y):
    bunch = _behind(d, tone) + block(-72, y, 16, 20, 6, tie)
    return Hair(_short(tone, _BLUNT), mane=at(8, 0, bunch, (0.92, 1), mirror=True), tail=bunch)


def _plait(x, y, tone, tie):
    links = "".join(oval(x + i * 2, y + i * 17, 14 - i, 12, _paint(tone), 4.5) for i in range(3, -1, -1))
    return (
        path(f"M{x + 6} {y + 60}l-11 22q12 5 24-1Z", dark(tone, 0.1), 4.5)
        + links
        + block(x - 2, y + 58, 17, 8, 3, tie, 3.5)
    )


def _knot(x, y, r, tone):
    return oval(x, y, r, r * 0.92, _paint(tone), LINE) + line(
        f"M{x - r * .5} {y}q{r * .2} {-r * .6} {r * .8} {-r * .4}", 3, dark(tone, 0.4), 0.7
    )


def _ringlets(tone):
    puffs = [(*polar(56, angle), 21) for angle in range(-130, 50, 25)] + [
        (-46, 52, 17),
        (54, -24, 14),
        (-8, -38, 20),
        (20, -38, 17),
        (-34, -16, 18),
    ]
    curls = "".join(
        line(f"M{x} {y}q8-9 14 1", 3, dark(tone, 0.35), 0.7)
        for x, y in ((-60, 6), (-44, -38), (-6, -56), (26, -44), (-54, 42))
    )
    return Hair(
        cloud(puffs, _paint(tone)) + curls, mane=cloud([(56, 20, 16), (50, 44, 15)], dark(tone, 0.2)), shows_ear=False
    )


def _afro(tone):
    puffs = [(x - 6, y - 30, 27) for x, y in (polar(50, angle) for angle in range(-140, 80, 27))] + [
        (-6, -52, 32),
        (24, -46, 24),
        (-38, -24, 22),
    ]
    return Hair(cloud(puffs, _paint(tone)) + line("M-52-62Q-40-84-16-88", 5, light(tone, 0.4), 0.6))


def _wig(_tone):
    tufts = ((-62, 6, RED), (-58, -30, GOLD), (52, -46, VIOLET), (-34, -58, GREEN), (26, -64, BLUE), (-4, -70, SKY))
    return Hair("".join(cloud([(x - 8, y, 16), (x + 8, y - 4, 16), (x, y + 8, 14)], tone) for x, y, tone in tufts))


def _curlers(tone):
    rollers = "".join(
        at(
            *polar(68, angle),
            block(-15, -10, 30, 20, 8, (PINK, SKY)[i % 2]) + box(-4, -9, 8, 18, 0, WHITE, opacity=0.5),
            turn=angle,
        )
        for i, angle in enumerate((-72, -38, -4, 30))
    )
    return Hair(_short(tone, _HIGH) + rollers)


STYLES = {
    "short": lambda c: Hair(_short(c, _JAGGED)),
    "crop": lambda c: Hair(_short(c, _HIGH)),
    "neat": lambda c: Hair(_short(c, _SWEPT)),
    "slick": lambda c: _spikes(c, "M-50 36C-72 10-72-40-48-58-24-78 30-90 60-76 78-66 72-42 56-36Q20-46-12-34L-22-8"),
    "spiky": lambda c: _spikes(
        c, "M-50 36-74 12-64 2-82-24-62-32-68-68-38-64-26-94 2-72 28-90 34-64 68-68 58-44 76-20" + _JAGGED
    ),
    "messy": lambda c: _spikes(
        c,
        "M-50 36-70 26-64 8-78-6-66-20Q-70-44-76-52L-50-56Q-34-76-8-74L-4-90 14-74Q40-76 52-58L72-56 64-40 72-10"
        + _JAGGED,
    ),
    "shock": lambda c: _spikes(
        c, "M-50 36-66 4-78-40-60-36-62-88-38-64-26-112-6-74 14-116 26-72 52-98 50-56 72-62 62-22" + _HIGH
    ),
    "wild": lambda c: _spikes(
        c,
        "M-50 36-84 42-72 18-102 6-76-10-100-42-66-42-72-78-38-66-24-94-2-72 26-92 36-66 72-74 62-46 88-34 64-16"
        + _HIGH,
    ),
    "blaze": lambda c: Hair(
        _framing(c, _JAGGED),
        _behind(
            "M-10-70-34-94-40-68-80-74-70-44-104-26-80-8-106 26-80 30-94 72-62 62-56 94-30 70 44 70 70 62 62 30 60-10Z",
            c,
        ),
        shows_ear=False,
    ),
    "mohawk": lambda c: Hair(
        path("M-56-16-86-32-62-44-78-76-44-68-42-106-14-78 4-112 18-78 48-94 40-46Q-14-72-56-16Z", _paint(c), LINE)
    ),
    "tuft": lambda c: Hair(
        path(
            "M-30-52Q-46-66-44-80Q-30-72-20-72Q-22-92-2-102Q-2-84 6-76Q22-90 42-82Q30-74 32-52L18-44 8-52-6-42-14-52Z",
            _paint(c),
            LINE,
        )
    ),
    "patchy": lambda c: Hair(
        path("M-58-10C-62-46-32-70 8-67L0-50-14-56-20-36-36-42-42-14Z", _paint(c), LINE)
        + line("M12-66q2-16 14-18M22-63q8-10 18-8", 3.5)
    ),
    "mop": lambda c: Hair(
        path(
            "M-66 22C-82-30-52-78 2-78 52-78 76-44 70 2L56-6 46 2 34-8 22 0 8-8-6 2-18-6-28 18-42 12-52 28Z",
            _paint(c),
            LINE,
        )
        + _shine(c),
        shows_ear=False,
    ),
    "topknot": lambda c: Hair(
        _knot(-14, -88, 19, c) + at(-11, -74, block(-13, -6, 26, 11, 4, RED), turn=-10) + _short(c, _HIGH)
    ),
    "bob": lambda c: Hair(_framing(c, _BLUNT), _behind("M20 0H62Q72 30 58 50L20 52Z", c), shows_ear=False),
    "pixie": lambda c: Hair(_framing(c, _JAGGED), shows_ear=False),
    "bun": lambda c: Hair(_knot(-44, -66, 26, c) + _short(c, _PARTED)),
    "buns": lambda c, tie=RED: Hair(
        "".join(oval(x * 0.86, -60, 23, 20, tie, 4.5) + _knot(x, -72, 21, c) for x in (-46, 46)) + _short(c, _BLUNT)
    ),
    "pigtails": lambda c, tie=RED: _bunches(c, tie, "M-58 2C-84-16-108 6-104 46-84 50-62 40-56 20Z", 0),
    "twintails": lambda c, tie=WHITE: _bunches(
        c, tie, "M-54-48C-96-72-112-20-100 24-96 48-100 66-108 80-70 74-62 20-62-20Z", -52
    ),
    "braid": lambda c, tie=RED: Hair(_short(c, _SWEPT), tail=_plait(-64, 22, c, tie)),
    "braids": lambda c, tie=RED: Hair(_short(c, _PARTED), mane=_plait(54, 18, c, tie), tail=_plait(-62, 22, c, tie)),
    "long": _long,
    "ponytail": _ponytail,
    "curls": _ringlets,
    "afro": _afro,
    "wig": _wig,
    "curlers": _curlers,
}
