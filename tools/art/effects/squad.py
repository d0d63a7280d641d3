"""Effects that a figure carries, in its own units: muzzle flash, spent shells and the hormone's flames."""
import math

from effects.effect import POP, Effect
from effects.pieces import FIRE, cartridge, pulse, puff, rim, spark, tongue, twinkle
from palette import GOLD, ORANGE, SILVER, WHITE, YELLOW, light
from svg import at, glow, num, path, polygon

# The flames' origin is at the figure's chest.
_FEET = 122
_FLICKER, _FLICKER_PAGES = 0.5, 6
# Tone, core and size by level.
_AURAS = {1: (GOLD, "#fff3b0", 0.86), 2: (FIRE, "#ffd95a", 0.96), 3: ("#4f8dff", "#8ff0ff", 1.05)}

_FLASHES = (
    ((0, 0), (14, -34), (30, -14), (56, -26), (58, -10), (122, 0), (58, 10), (56, 26), (30, 14), (14, 34)),
    ((0, 0), (4, -44), (26, -16), (78, -32), (62, -8), (104, 0), (62, 8), (78, 32), (26, 16), (4, 44)),
    ((0, 0), (34, -38), (40, -16), (78, -16), (136, 0), (78, 16), (40, 16), (34, 38)),
)


def _gunfire():
    fx = Effect()
    for number, points in enumerate(_FLASHES, 1):
        flash = polygon(points, ORANGE, 5, rim(ORANGE)) + at(5, 0, polygon(points, YELLOW), 0.74)
        flash += at(8, 0, polygon(points, WHITE), 0.42)
        fx.show(puff(20, SILVER), 0.07, 0.34, 0.8, x=(40, 76), y=(0, -30), scale=POP)
        fx.show(glow(0, 0, 80, GOLD, 0.7), 0, 0.12, (1, 0), x=40, additive=True)
        fx.show(flash, 0, 0.15, scaleX=(0.9, 1.25, 1.1), scaleY=[(0, 1.3), (0.6, 1.2), (1, 0.3, "in")], x=(0, 0, 16))
        fx.spray(spark(26, GOLD), 2, 0.03, 0.16, 130, x=20, arc=(50, 130))
        fx.finish(f"attack{number}")
    return fx


def _shells():
    """Each animation has its own shell, since they play side by side on four tracks."""
    fx = Effect()
    for number, (back, high) in enumerate(((70, 60), (104, 44), (52, 82), (126, 66)), 1):
        bounce = [(0, 0), (0.22, -high), (0.6, 104, "in"), (0.75, 80), (0.9, 104, "in")]
        fade = [(0, 1), (0.85, 1), (1, 0)]
        fx.show(cartridge(20), 0, 0.7, fade, x=(0, -back), y=bounce, turn=(0, -450 - 180 * number))
        fx.finish(f"attack{number}")
    return fx


def _blaze(phase):
    """The outline of a tall flame whose licks climb by one place as `phase` goes from 0 to 1."""
    licks, height = 5, 380

    def edge(share, side, out):
        share = min(1, max(0, share))
        width = 122 * math.sin(math.pi * (0.16 + 0.84 * share) ** 1.1) ** 0.9 if share < 1 else 0
        sway = 16 * share**2 * math.sin(2 * math.pi * (phase - share))
        return f"{num(side * width * (1 + out * min(1, share * 5)) + sway)} {num(-height * share)}"

    halves = ""
    for side in (-1, 1):
        halves += f"M0 16Q{side * 50} 16 {edge(0, side, 0)}"
        for i in range(-1, licks):
            root, step = (i + (phase + side / 4) % 1) / licks, 1 / licks
            halves += f"Q{edge(root + 0.5 * step, side, 0.24)} {edge(root + 1.3 * step, side, 0.24)}"
            halves += f"L{edge(root + step, side, -0.14)}"
        halves += f"L{edge(1, side, 0)}"
    return halves


def _aura_page(phase, tone, core, size):
    shape = _blaze(phase)
    seam = f"M0 14 -30 -150 {num(16 * math.sin(2 * math.pi * phase))} -376 30 -150Z"
    outer = path(shape, tone, 7, rim(tone)) + path(seam, tone)
    inner = path(shape, core) + path(seam, core)
    return at(0, 0, outer + at(0, 0, inner, (0.72, 0.8)), size)


def _aura_behind():
    fx = Effect()
    for level, (tone, core, size) in _AURAS.items():
        pages = [_aura_page(i / _FLICKER_PAGES, tone, core, size) for i in range(_FLICKER_PAGES)]
        fx.show(pages, 0, _FLICKER, 0.92, y=_FEET, scaleY=pulse(0.97, 1.03))
        fx.finish(f"fire{level}")
    return fx


def _aura_in_front():
    """Low flames and embers only: the figure must stay readable."""
    fx = Effect()
    for level, (tone, core, _) in _AURAS.items():
        for i, x in enumerate((-58, 62, -20, 28)[: level + 1]):
            flicker = [tongue(56, tone, core, lean) for lean in (1, -1) * 4]
            fx.show(flicker, 0, 1, x=x, y=_FEET + 14, turn=x / 4, scaleY=pulse(0.7, 1.1, 2 + i % 2))
        for i in range(2 * level):
            start = 0.5 * i / (2 * level - 1)
            ember = twinkle(22, light(tone))
            fx.show(ember, start, start + 0.5, x=92 * math.cos(2.4 * i), y=(60, -110), scale=POP, ease="linear")
        fx.finish(f"fire{level}")
    return fx


def effects():
    yield "gm_animation/gunfire", _gunfire()
    yield "gm_animation/bullet", _shells()
    yield "gm_animation/jisu", _aura_behind()
    yield "gm_animation/jisu_above", _aura_in_front()
