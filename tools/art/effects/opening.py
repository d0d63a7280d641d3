"""The three beats before a player's first squad: the city falls, the squad turns up, the sun rises.

Each is centred on the origin and covers a screen of 1016 by 2400 units.
"""
import random

from effects.effect import POP, Effect
from effects.pieces import burst, pulse, trail, twinkle
from figures.faces import expressions
from figures.look import parse_look
from figures.paints import ball, cel
from output import ART, read_manifest
from palette import GOLD, INK, LIME, ORANGE, PALE, RED, TEAL, WHITE, YELLOW, dark, light, mix
from shapes import rays
from svg import at, box, disc, fade, glow, linear, polygon

_BEAT = 1.7
_HORIZON = 150
# Skin, place and size, from the back row to the front.
_HORDE = (
    ("office", -350, 170, 2.1),
    ("shopper", 350, 170, 2.1),
    ("jogger", -210, 300, 2.6),
    ("worker", 220, 310, 2.6),
    ("1", 0, 440, 3.4),
)


def _backdrop(fx, stops, **more):
    """A small gradient, stretched well past the screen."""
    paint = linear(0, -60, 0, 60, [(offset, tone, 1) for offset, tone in stops])
    fx.show(box(-16, -60, 32, 120, 0, paint), 0, _BEAT, scaleX=40, scaleY=21, **more)


def _skyline(seed, tallest, tone, lit):
    """Stands on the origin."""
    rng, x, body = random.Random(seed), -560, ""
    while x < 560:
        # Low in the middle, where the sun comes up.
        w, h = rng.randint(80, 130), tallest * rng.uniform(0.6, 1) * (0.3 + 0.7 * min(1, abs(x + 50) / 420))
        roof = [(x + w * 0.3, -h - 26), (x + w * 0.55, -h + 14), (x + w * 0.75, -h)] if rng.random() < 0.4 else []
        body += polygon([(x, 30), (x, -h), *roof, (x + w, -h), (x + w, 30)], tone)
        for y in range(round(-h) + 34, -20, 46):
            body += "".join(box(x + left, y, 14, 20, 2, lit) for left in range(18, w - 24, 32) if rng.random() < 0.25)
        x += w - 2
    return body


def _city(fx, far, near, lit, **more):
    fx.show(_skyline(3, 520, far, far), 0, _BEAT, x=(14, 0), y=_HORIZON, **more)
    fx.show(_skyline(8, 400, near, lit), 0, _BEAT, x=(-24, 0), y=_HORIZON + 10, **more)
    ground = box(-16, 0, 32, 120, 0, fade(near, INK, 0, 60))
    fx.show(ground, 0, _BEAT, y=_HORIZON + 16, scaleX=40, scaleY=10, **more)


def _bust(look, scale, waist=104):
    torso = f"M-56 {waist}V104Q-52 46-14 42H18Q54 46 58 104V{waist}Z"
    shoulders = cel(torso, look.outfit.sleeves or look.skin, 44, waist, 4.5)
    body = look.hair.mane + look.hair.tail + shoulders + look.head() + expressions(look)["face"] + look.headgear()
    return at(0, 0, body, scale)


def _curtain(fx, alpha):
    fx.show(box(-16, -16, 32, 32, 0, INK), 0, _BEAT, alpha, scaleX=40, scaleY=90)


def _outbreak(looks):
    fx = Effect()
    _backdrop(fx, ((0.1, "#0e1024"), (0.56, "#36506a")))
    fx.show(glow(0, 0, 100, LIME, 0.5), 0, _BEAT, y=-400, scale=5, additive=True)
    craters = "".join(disc(x, y, r, mix(PALE, LIME, 0.45)) for x, y, r in ((-60, -40, 34), (50, 50, 44), (64, -70, 18)))
    fx.show(disc(0, 0, 170, light(LIME, 0.75)) + craters, 0, _BEAT, y=(-380, -420))
    _city(fx, "#27344f", "#191e34", RED)
    for i, (skin, x, y, size) in enumerate(_HORDE):
        start = 0.2 + 0.13 * i
        lurch = fx.group(start, start + 0.3, x=x, y=(y + 260, y), scaleX=-1 if x > 0 else 1)
        appear = [(0, 0), (0.1, 1)]
        fx.show(_bust(looks[f"corpse-{skin}"], size, 300), start, _BEAT, appear, lurch, turn=pulse(-5, 6, 2))
    mist = box(-16, 0, 32, 120, 0, linear(0, 0, 0, 20, ((0, INK, 0), (1, INK, 1))))
    fx.show(mist, 0, _BEAT, y=540, scaleX=40, scaleY=9)
    _curtain(fx, [(0, 1), (0.2, 0), (0.9, 0), (1, 1)])
    fx.finish("open")
    return fx


def _squad(looks):
    fx = Effect()
    _backdrop(fx, ((0, INK), (0.5, "#2a3349"), (1, INK)))
    for i, (stem, tone) in enumerate((("swordsman-iris", TEAL), ("ak", RED), ("bigsoldier", GOLD))):
        start, side = 0.05 + 0.24 * i, (-1) ** (i + 1)
        slide = [(0, side * 1200), (0.14, 0), (0.88, -side * 24, "linear"), (1, -side * 1300, "in")]
        lane = fx.group(y=440 * (i - 1), turn=-7)
        panel = fx.group(start, _BEAT, lane, x=slide, scaleX=-side)
        paint = linear(-500, 0, 500, 0, ((0, light(tone, 0.2), 1), (1, dark(tone, 0.55), 1)))
        fx.show(box(-640, -180, 1280, 360, 0, paint, 12, PALE), start, _BEAT, parent=panel)
        for k, y in enumerate((-120, 70, -30, 130)):
            passes = start + 0.14 * k
            fx.show(trail(420, 18, WHITE), passes, passes + 0.6, 0.6, panel, x=(-500, 1000), y=y, ease="linear")
        flash = burst(170, ORANGE, 10, core=YELLOW)
        fx.show(flash, start + 0.2, start + 0.75, parent=panel, x=330, y=30, scale=POP, turn=(0, 20))
        fx.show(_bust(looks[stem], 2.7), start, _BEAT, parent=panel, x=(-260, -170), y=-104)
        weapon = looks[stem].weapon.body + ball(0, 4, 13, looks[stem].gloves or looks[stem].skin)
        recoil = [(0, 24), (0.14, 0), (0.2, -16), (0.45, -5, "smooth")]
        fx.show(at(0, 0, weapon, 2.4), start, _BEAT, parent=panel, x=(-130, -40), y=104, turn=recoil)
        fx.show(twinkle(60, YELLOW), start + 0.4, start + 0.8, parent=panel, x=-10, y=-130, scale=POP, turn=(0, 90))
    fx.finish("open")
    return fx


def _dawn():
    """Its last frame stays, as the backdrop of the screen."""
    fx = Effect()
    _backdrop(fx, ((0.1, "#241f45"), (0.3, "#5c4478"), (0.45, "#c4767a"), (0.56, "#ffb070")), stays=True)
    sun = fx.group(0, _BEAT, y=(_HORIZON + 190, -110))
    fx.show(rays(250, YELLOW, 16, 0.5), 0, _BEAT, (0, 1), sun, scale=(2, 4), turn=(-24, 0), additive=True, stays=True)
    fx.show(disc(0, 0, 250, PALE, opacity=0.25) + disc(0, 0, 160, "#fff0c0"), 0, _BEAT, parent=sun, stays=True)
    _city(fx, "#a8667f", "#4b3d66", YELLOW, stays=True)
    _curtain(fx, [(0, 1), (0.35, 0)])
    fx.finish("open")
    return fx


def effects():
    looks = {look.stem: look for look in read_manifest(ART / "figures/looks.txt", parse_look)}
    yield "skeleton_fx/show1", _outbreak(looks)
    yield "skeleton_fx/show2", _squad(looks)
    yield "skeleton_fx/show3", _dawn()
