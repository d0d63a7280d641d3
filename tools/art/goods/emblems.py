"""A union's emblem is a background, a symbol and a ring, all of one size; and a shop's discount marks."""
from glyphs import glyph
from lettering import lettering
from palette import GOLD, PALE, RED, WHITE, dark, light
from svg import centred, disc, fade, path, polar, polygon, star_points

_SIZE, _RADIUS = 100, 44
_FIELDS = ["#d8403c", "#e88a2c", "#3a9a50", "#2aa0a8", "#3f6fd0", "#9050c8"]
_SYMBOLS = """sunrise crossed-swords wolf-head eagle-emblem lion crowned-skull anchor fire power-lightning snowflake-2
              biohazard fist rose castle crossed-pistols clover paw""".split()


def _sectors(count, start, tone):
    """Every other one of `count` slices of the field."""
    step = 360 / count
    arc = "M0 0L{:.1f} {:.1f}A{r} {r} 0 0 1 {:.1f} {:.1f}Z"
    turns = (start + index * step for index in range(0, count, 2))
    return "".join(
        path(arc.format(*polar(_RADIUS, turn), *polar(_RADIUS, turn + step), r=_RADIUS), tone) for turn in turns
    )


def _backgrounds():
    patterns = (
        lambda tone: disc(0, 0, 32, tone),
        lambda tone: _sectors(2, 45, tone),
        lambda tone: _sectors(4, 0, tone),
        lambda tone: _sectors(16, 0, tone),
    )
    for pattern in patterns:
        for tone in _FIELDS:
            yield disc(0, 0, _RADIUS, fade(light(tone, 0.15), tone, -40, 40), 3) + pattern(dark(tone, 0.4))


def pictures():
    for number, body in enumerate(_backgrounds(), 1):
        yield f"unioniconbg/{number}", centred(_SIZE, _SIZE, body)
    for number, shape in enumerate(_SYMBOLS, 1):
        yield f"unionicon/{number}", centred(_SIZE, _SIZE, glyph(shape, 0, 0, 56, PALE))
    ring = disc(0, 0, _RADIUS, "none", 10) + disc(
        0, 0, _RADIUS, "none", 5, fade(light(GOLD, 0.6), dark(GOLD, 0.2), -44, 44)
    )
    yield "unionicon_bg", centred(_SIZE, _SIZE, ring)
    yield "discount", centred(
        72, 72, polygon(star_points(34, 28, 12), fade(light(RED, 0.2), dark(RED, 0.15), -30, 30), 3)
    )
    for tenths in range(1, 10):
        yield f"discount{tenths}", centred(60, 24, lettering(f"-{100 - 10 * tenths}%", 0, 0, 13, WHITE))
