"""The keyframe effects of the big skills, by the file names of KeyframeTable.cpp.

Most stand on the ground in the middle of a squad, in screen units. Those on a figure are in its units, and those
that fly point right. The damage shows a tenth of a second in, so each strikes early.
"""
from effects.effect import ARRIVE, FADE, POP, SHRINK, SWELL, Effect, times
from effects.pieces import (
    FIRE, ICE, PLAIN, SHOCK, SMOKE, TOXIC, beam, bolt, bubble, burst, cartridge, chip, crescent, crystal, fireball,
    missile, puff, pulse, rim, ring, snowflake, spark, swirl, tongue, trail, twinkle,
)
from palette import GOLD, INK, ORANGE, PINK, RED, SKY, VIOLET, WHITE, YELLOW, light
from shapes import rays
from svg import at, disc, fade, glow, polar, polygon, star_points

_CHEST = -60
_HOVER = -110
# On a figure, the origin lies this far from its feet and from its middle.
_FIGURE_FEET, _FIGURE_MIDDLE = {"x": -32, "y": 32}, {"x": -32, "y": -98}
_VOID = "#9a5cf0"


def _ground_wave(fx, tone, start, r=150):
    fx.show(ring(r, tone, 12), start, start + 0.42, FADE, scaleX=(0.2, 1.15), scaleY=(0.06, 0.36))


def _light(fx, tone, start, end, y=_CHEST, scale=1.8):
    fx.show(glow(0, 0, 100, tone, 0.85), start, end, SWELL, y=y, scale=scale, additive=True)


def _detonation(fx, tone, second, start, y):
    _light(fx, tone, start, start + 0.45, y, 2.2)
    fx.show(ring(130, second, 9), start + 0.04, start + 0.42, FADE, y=y, scale=(0.2, 1.2))
    fx.show(burst(128, tone, 11), start, start + 0.34, y=y, scale=POP, turn=(0, 14))
    fx.spray([spark(62, tone), spark(46, second)], 14, start + 0.06, 0.45, 196, y=y)


def piercing_round(fx):
    for i in range(4):
        start = 0.12 * i
        fx.show(ring(34, PLAIN, 6), start, start + 0.3, FADE, x=(0, -190), y=-40, scaleX=0.4, scaleY=(0.5, 1.3))
    fx.show(trail(260, 30, PLAIN), 0, 0.8, y=-40, scaleX=[(0, 0.1), (0.25, 1)])
    fx.show(cartridge(30, RED), 0, 0.8, y=-40, turn=90)


def cross_cut(fx):
    _ground_wave(fx, PLAIN, 0.2)
    _detonation(fx, PLAIN, RED, 0.2, _CHEST - 10)
    for start, turn in ((0, -48), (0.09, 228)):
        stroke = fx.group(y=_CHEST - 10, turn=turn)
        along = [(0, 0.1), (0.2, 1), (1, 1.15)]
        fx.show(crescent(170, RED), start, start + 0.5, parent=stroke, scaleY=along, scaleX=SHRINK, x=-24)


def glacier(fx):
    _light(fx, ICE, 0, 0.9)
    _ground_wave(fx, ICE, 0.05)
    grow = [(0, 0), (0.14, 1.12), (0.24, 1)]
    behind = (0.3, -44, -26, 150), (0.42, 48, -22, 160), (0.06, 0, 0, 200)
    in_front = (0.18, -78, 14, 120), (0.18, 82, 16, 116), (0.42, -30, 34, 70), (0.3, 34, 36, 78)
    for start, x, y, length in behind + in_front:
        fx.show(crystal(length), start, 0.85, x=x, y=y, turn=x * 0.36, scale=grow)
        fx.show(puff(26, light(ICE, 0.6)), start, start + 0.4, x=x, y=(y, y - 12), scale=POP)
    fx.show(snowflake(84), 0.8, 1.25, FADE, y=-96, scale=(0.6, 1.15), turn=(0, 50))
    splinters = [chip(24, ICE), chip(15, light(ICE)), snowflake(14)]
    fx.spray(splinters, 21, 0.83, 0.5, 160, y=-70, arc=(-125, 125), fall=80, spin=280)


def icefall(fx):
    feet = fx.group(**_FIGURE_FEET)
    for start, x, length in ((0.1, -96, 210), (0.18, 92, 220), (0, 0, 320)):
        fall = [(0, -620), (0.25, 10 - length, "in")]
        fx.show(crystal(length), start, start + 0.5, [(0, 0), (0.12, 1)], feet, x=x, y=fall, turn=180)
        fx.spray(puff(52, light(ICE, 0.6)), 2, start + 0.12, 0.45, 110, x, arc=(-150, 150), spin=40, parent=feet)
        fx.spray(chip(32, ICE), 6, start + 0.48, 0.4, 200, x, -length / 2, fall=110, spin=260, parent=feet)


def thunderstorm(fx):
    for i, x in enumerate((0, -74, 70, -24, 36)):
        start, y = 0.06 + 0.13 * i, (8, -10, -6, 26, 20)[i]
        fx.show(glow(0, 0, 100, SHOCK, 0.8), start, start + 0.2, (1, 0), x=x, y=-50, scale=1.5, additive=True)
        fx.show(ring(64, VIOLET), start, start + 0.3, FADE, x=x, y=y, scaleX=(0.3, 1.1), scaleY=(0.1, 0.38))
        flicker = [bolt(270, YELLOW if i % 2 else SHOCK, seed) for seed in (1, 2, 1)]
        fx.show(flicker, start, start + 0.22, x=x, y=y, turn=-x * 0.08, scaleX=(1.1, 1, 0.3))
        fx.show(burst(46, VIOLET, 9, core=YELLOW), start, start + 0.24, x=x, y=y - 8, scale=POP)
        fx.spray(spark(28, YELLOW), 4, start + 0.03, 0.28, 84, x, y, (-80, 80))
    gather = [(0, 0.3), (0.12, 1), (0.8, 1.06), (1, 0, "in")]
    for x, y, r in ((-98, -232, 42), (98, -234, 42), (-50, -246, 58), (52, -248, 58), (0, -244, 66)):
        fx.show(puff(r, "#5d5690"), 0, 1.05, x=(x * 0.8, x * 1.1), y=y, scale=gather)


def big_blast(fx):
    fx.spray(puff(44, SMOKE), 7, 0.6, 0.6, 96, y=-170, fall=-30, spin=40, scale=POP)
    _light(fx, FIRE, 0.05, 0.9, -100, 2.4)
    _ground_wave(fx, YELLOW, 0.1, 170)
    billow = [(0, 0.2), (0.3, 1), (0.65, 1.08), (1, 0, "in")]
    for i in range(4):
        fx.show(fireball(38), 0.14, 0.8 + 0.04 * i, y=(-10, -24 - 36 * i), x=5 * (-1) ** i, scale=billow, turn=(0, 30))
    for x, y, r in ((-88, -158, 44), (88, -158, 44), (-48, -186, 58), (48, -186, 58), (0, -192, 68)):
        rise = [(0, -40), (0.4, y), (1, y - 22, "linear")]
        fx.show(fireball(r), 0.14, 0.95, x=[(0, x * 0.2), (0.5, x)], y=rise, scale=billow, turn=(0, x * 0.4))
    for x in (-104, 104, -56, 56, 0):
        fx.show(fireball(34), 0.12, 0.72, x=(x * 0.2, x), y=14 - abs(x) / 7, scale=billow, turn=(0, x))
    fx.show(burst(128, FIRE, 11, core=YELLOW), 0.09, 0.3, y=-40, scale=POP)
    fx.show(missile(84, RED), 0, 0.1, y=(-330, -40), turn=90, ease="in")
    fx.spray([twinkle(16, tone) for tone in (YELLOW, PINK, SKY)], 15, 0.35, 0.8, 180, y=-170, fall=60, spin=120)


def reload(fx):
    middle = fx.group(**_FIGURE_MIDDLE)
    fx.show(ring(170, GOLD, 14), 0.42, 0.75, FADE, middle, scale=(0.6, 1.3))
    drum = fx.group(0, 0.6, middle, turn=(-120, 60))
    for i in range(6):
        chamber = fx.group(parent=drum, turn=60 * i)
        slide = [(0, -240), (0.3, -170), (0.7, -170), (1, -50, "in")]
        fx.show(cartridge(60, RED), 0.03 * i, 0.55, SWELL, chamber, y=slide)
    fx.show(twinkle(110, GOLD), 0.46, 0.75, parent=middle, scale=POP, turn=(0, 45))


def _singularity(fx, end, y, scale):
    hole = fx.group(0, end, y=y, scale=scale)
    fx.show(glow(0, 0, 100, _VOID, 0.8), 0, end, parent=hole, scale=1.5, additive=True)
    fx.show(swirl(104, _VOID, 4), 0, end, parent=hole, turn=(0, -540 * end), ease="linear")
    fx.show(swirl(66, TOXIC), 0, end, parent=hole, turn=(0, -810 * end), ease="linear")
    fx.show(ring(32, PINK, 5) + disc(0, 0, 28, INK), 0, end, parent=hole, scale=pulse(1, 1.15, 2))


def singularity_in(fx):
    fx.show(trail(130, 46, _VOID), 0, 0.8, SWELL)
    _singularity(fx, 0.8, 0, (0.15, 0.45))


def singularity_stand(fx):
    _singularity(fx, 0.9, [(0, 0), (0.25, _CHEST)], [(0, 0.45), (0.25, 1.05), (0.8, 1), (1, 0.2, "in")])
    for start in (0.05, 0.25, 0.45):
        fx.spray([spark(44, VIOLET), chip(10, TOXIC)], 6, start, 0.4, 190, y=_CHEST, inward=True, ease="in")


def singularity_go(fx):
    _singularity(fx, 0.35, _CHEST, SHRINK)
    fx.show(twinkle(40, VIOLET), 0.28, 0.5, y=_CHEST, scale=POP)


def singularity_boom(fx):
    fx.spray(puff(36, _VOID), 7, 0.1, 0.55, 104, y=_CHEST, fall=-24, spin=40)
    _ground_wave(fx, TOXIC, 0)
    _detonation(fx, _VOID, TOXIC, 0, _CHEST)


def _reticle(fx, end, alpha=1, **courses):
    mark = polygon([(-22, -186), (22, -186), (0, -112)], RED, 7, rim(RED))
    marks = "".join(at(0, 0, mark, turn=90 * i) for i in range(4))
    fx.show(ring(140, RED, 13) + marks + disc(0, 0, 14, RED, 6), 0, end, alpha, **_FIGURE_MIDDLE, **courses)


def salvo_in(fx):
    _reticle(fx, 0.3, (0, 1, 1), scale=(1.9, 1), turn=(-90, 0))


def salvo_stand(fx):
    _reticle(fx, 0.9, scale=pulse(1, 0.88, 3))


def salvo_go(fx):
    _reticle(fx, 0.25, FADE, scale=(1, 0.2), turn=(0, 90))


def salvo_boom(fx):
    fx.show(trail(220, 26, light(SMOKE)), 0, 0.4, x=-30, scaleX=[(0, 0.1), (0.25, 1)])
    fx.show([tongue(60, FIRE, lean=lean) for lean in (1, -1) * 3], 0, 0.4, x=-22, turn=-90)
    fx.show(missile(72, RED), 0, 0.4)


def _barrier(fx, end, alpha=1, **courses):
    cells = [(0, 0)] + [polar(104, 60 * i) for i in range(6)]
    hexagon = polygon([polar(54, 30 + 60 * i) for i in range(6)], "none", 5, WHITE, 0.35)
    comb = "".join(at(x, y, hexagon) for x, y in cells)
    fx.show(comb + bubble(176, SKY, 0.22), 0, end, alpha, **_FIGURE_MIDDLE, **courses)


def barrier_in(fx):
    _barrier(fx, 0.3, scale=ARRIVE)


def barrier_stand(fx):
    _barrier(fx, 1, scale=pulse(1, 1.05, 2))


def barrier_go(fx):
    _barrier(fx, 0.15, (1, 0), scale=(1, 1.2))
    fx.spray(chip(34, SKY), 10, 0.04, 0.4, 280, **_FIGURE_MIDDLE, fall=60, spin=240)


def _sun(fx, end, y, turn, scale=1):
    sun = fx.group(0, end, y=y, scale=scale)
    corona = polygon(star_points(76, 54, 12), ORANGE, 3.5, rim(ORANGE))
    fx.show(rays(190, YELLOW), 0, end, parent=sun, turn=turn, ease="linear", additive=True)
    fx.show(corona, 0, end, parent=sun, turn=tuple(-angle for angle in turn), ease="linear")
    fx.show(disc(0, 0, 48, fade(WHITE, GOLD, -40, 40), 3.5, rim(ORANGE)), 0, end, parent=sun)


def daybreak_in(fx):
    _ground_wave(fx, GOLD, 0)
    _sun(fx, 0.42, (-20, -210), (0, 15), ARRIVE)
    fx.show(burst(90, GOLD, 10), 0, 0.26, y=-40, scale=POP)


def daybreak_stand(fx):
    for i, x in enumerate((0, -76, 76)):
        start = 0.1 * i
        fx.show(beam(250, 76, GOLD), start, start + 0.45, x=x, y=14, turn=-x * 0.25, scaleX=POP)
        fx.show(ring(54, GOLD), start, start + 0.4, FADE, x=x, y=14, scaleX=(0.4, 1.2), scaleY=(0.13, 0.4))
        fx.spray(twinkle(15, YELLOW), 4, start, 0.45, 100, x, arc=(-60, 60))
    _sun(fx, 0.65, -210, (15, 45), pulse(1, 1.08, 3))


def daybreak_go(fx):
    _sun(fx, 0.28, -210, (45, 60), [(0, 1), (0.3, 1.15), (1, 0, "in")])
    fx.spray(twinkle(17, YELLOW), 10, 0.2, 0.4, 130, y=-210, fall=40)


def _white_star(fx, end, scale, turn):
    star = fx.group(0, end, y=_HOVER, scale=scale)
    fx.show(glow(0, 0, 100, ICE, 0.9) + rays(130, WHITE, 8), 0, end, parent=star, turn=turn, additive=True)
    fx.show(ring(42, ICE) + twinkle(84, ICE), 0, end, parent=star)


def white_light_in(fx):
    _white_star(fx, 0.25, ARRIVE, (0, 20))


def white_light_stand(fx):
    fx.spray(spark(54, ICE), 12, 0, 0.3, 210, y=_HOVER, inward=True, ease="in")
    _white_star(fx, 0.3, [(0, 1), (0.5, 1.12), (1, 0.4, "in")], (20, 45))


def white_light_go(fx):
    _white_star(fx, 0.3, SHRINK, (45, 90))


def white_light_boom(fx):
    fx.show(rays(240, WHITE, 14), 0, 0.6, FADE, y=_HOVER, scale=(0.5, 1.6), turn=(0, 24), additive=True)
    _detonation(fx, ICE, WHITE, 0, _HOVER)
    fx.show(twinkle(130, ICE), 0, 0.4, y=_HOVER, scaleX=(0.6, 2.4), scaleY=times(SHRINK, 0.7))
    fx.spray(snowflake(18), 10, 0.12, 0.7, 250, y=_HOVER, fall=50, spin=160)


_SKILLS = (
    (piercing_round, cross_cut, glacier, icefall, thunderstorm, big_blast, reload)
    + (singularity_in, singularity_stand, singularity_go, singularity_boom)
    + (salvo_in, salvo_stand, salvo_go, salvo_boom)
    + (barrier_in, barrier_stand, barrier_go)
    + (daybreak_in, daybreak_stand, daybreak_go)
    + (white_light_in, white_light_stand, white_light_go, white_light_boom)
)


def effects():
    for draw in _SKILLS:
        fx = Effect()
        draw(fx)
        fx.finish("play")
        yield f"keyframe/{draw.__name__}", fx
