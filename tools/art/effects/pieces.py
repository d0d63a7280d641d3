"""What effects are made of: flat, outlined shapes around (0, 0)."""
import math
import random

from palette import ELEMENT, SILVER, WHITE, YELLOW, dark, light
from svg import at, box, disc, line, linear, num, oval, path, polar, polygon

PLAIN, FIRE, ICE, SHOCK, TOXIC = (ELEMENT[number] for number in range(5))
SMOKE = "#6b6680"
EDGE = 3.5


def rim(tone):
    """Coloured outlines keep an effect bright where black ones would make it a solid thing."""
    return dark(tone, 0.68)


def burst(r, tone, tips=8, seed=0, core=None):
    rng = random.Random(seed)
    reaches = [rng.uniform(0.42, 0.52) if i % 2 else rng.uniform(0.74, 1) for i in range(2 * tips)]

    def star(size):
        return [polar(size * reach, 180 * i / tips) for i, reach in enumerate(reaches)]

    return (
        polygon(star(r), tone, EDGE, rim(tone))
        + polygon(star(r * 0.72), core or light(tone, 0.55))
        + polygon(star(r * 0.44), WHITE)
    )


def ring(r, tone, width=7):
    return "".join(
        disc(0, 0, r, "none", stroke, paint)
        for stroke, paint in ((width + 5, dark(tone, 0.5)), (width, tone), (width * 0.4, light(tone, 0.8)))
    )


def spark(length, tone):
    """Points right, as does everything that flies."""
    half, width = length / 2, max(4, length / 8)
    return polygon([(-half, 0), (half * 0.5, -width), (half, 0), (half * 0.5, width)], light(tone), 2.5, rim(tone))


def twinkle(r, tone):
    shape = "M0-10Q1.5-1.5 10 0Q1.5 1.5 0 10Q-1.5 1.5-10 0Q-1.5-1.5 0-10Z"
    return at(0, 0, path(shape, tone, 22 / r, rim(tone)) + at(0, 0, path(shape, WHITE), 0.6), r / 10)


def puff(r, tone, core=None):
    lobes = [(*polar(r * 0.55, 20 + 60 * i), r * (0.48, 0.38, 0.44)[i % 3]) for i in range(6)] + [(0, 0, r * 0.6)]

    def cloud(paint, grown=0):
        return "".join(disc(x, y, size + grown, paint) for x, y, size in lobes)

    body = cloud(rim(tone), EDGE) + cloud(tone) + at(-r * 0.06, -r * 0.13, cloud(core or light(tone, 0.3)), 0.74)
    return body + (at(-r * 0.1, -r * 0.2, cloud(light(core, 0.7)), 0.4) if core else "")


def fireball(r):
    return puff(r, FIRE, "#ffc53d")


def tongue(height, tone, core=YELLOW, lean=1):
    """A flame that stands on the origin."""
    shape = "M0 0C-30 0-36-26-24-46L-17-37C-18-62-2-72 6-100 14-76 20-66 21-52L27-60C38-30 32 0 0 0Z"
    layers = path(shape, tone, EDGE * 100 / height, rim(tone)) + at(0, -4, path(shape, core), 0.64)
    return at(0, 0, layers + at(0, -6, path(shape, WHITE), 0.3), (lean * height / 100, height / 100))


def crystal(length, tone=ICE):
    """Grows upward from the origin."""
    w = length * 0.17
    tip, left, right = (0, -length), (-w, -length * 0.62), (w, -length * 0.68)
    edge = [(-w * 0.55, 0), left, tip, right, (w * 0.55, 0)]
    return (
        polygon(edge, tone)
        + polygon([edge[0], left, tip, (w * 0.1, -length * 0.6), (0, 0)], light(tone, 0.7))
        + polygon([tip, right, (w * 0.1, -length * 0.6)], WHITE)
        + polygon(edge, "none", EDGE, rim(tone))
    )


def chip(r, tone):
    corners = [(-r, 0), (0, -r * 0.6), (r, 0), (r * 0.2, r * 0.7)]
    return polygon(corners, tone) + polygon(corners[:3], light(tone, 0.6)) + polygon(corners, "none", 2.5, rim(tone))


def snowflake(r):
    arm = f"M0 0V{-r}M{num(-r * 0.26)} {num(-r * 0.8)}L0 {num(-r * 0.55)} {num(r * 0.26)} {num(-r * 0.8)}"
    strokes = ((r * 0.14 + 5, dark(ICE, 0.5)), (r * 0.14, WHITE))
    return "".join(at(0, 0, line(arm, *stroke), turn=60 * i) for stroke in strokes for i in range(6))


def bolt(length, tone, seed):
    """Comes down from above and strikes the origin."""
    rng, joints, side = random.Random(seed), max(4, round(length / 36)), 1 if seed % 2 else -1
    width = 6 + length / 36
    spine = [
        (side * (-1) ** i * width * rng.uniform(0.6, 1.7) * (i > 0), -length * i / joints) for i in range(joints + 1)
    ]

    def blade(half):
        sides = [[(x + sign * half, y + sign * half * 0.5) for x, y in spine[1:-1]] for sign in (-1, 1)]
        return [spine[0], *sides[0], spine[-1], *reversed(sides[1])]

    return polygon(blade(width), tone, EDGE, rim(tone)) + polygon(blade(width * 0.45), WHITE)


def crescent(r, tone):
    """The trail of a blade: upright, bulging to the right."""

    def arc(belly):
        return f"M{num(-r * 0.2)} {-r}Q{num(r * 0.75)} 0 {num(-r * 0.2)} {r}Q{num(r * belly)} 0 {num(-r * 0.2)} {-r}Z"

    return path(arc(0.1), tone, EDGE, rim(tone)) + path(arc(0.38), WHITE)


def drop(r, tone):
    shape = path("M-19 0Q-6-10 2-10A10 10 0 0 1 2 10Q-6 10-19 0Z", tone, 28 / r, rim(tone))
    return at(0, 0, shape + oval(3, -3, 4, 2.5, WHITE), r / 10)


def bubble(r, tone, fill=0.45):
    shine = f"M{num(-r * 0.68)} {num(-r * 0.2)}Q{num(-r * 0.6)} {num(-r * 0.6)} {num(-r * 0.2)} {num(-r * 0.68)}"
    width = 2 + r / 26
    edge = disc(0, 0, r, "none", width + 4, rim(tone)) + disc(0, 0, r, "none", width, light(tone))
    return disc(0, 0, r, tone, opacity=fill) + edge + line(shine, width * 1.2, WHITE)


def splash(r, tone, lobes=7):
    rng = random.Random(lobes)
    tips = [(360 * i / lobes + rng.uniform(-9, 9), r * rng.uniform(0.62, 0.86)) for i in range(lobes)]

    def blob(paint, grown):
        root, width = r * 0.26, r * 0.1 + 2 * grown
        arms = (
            polygon([polar(root, angle - 90), polar(far, angle), polar(root, angle + 90)], paint, width, paint)
            + disc(*polar(far, angle), r * 0.15 + grown, paint)
            for angle, far in tips
        )
        return "".join(arms) + disc(0, 0, r * 0.44 + grown, paint)

    shine = "".join(disc(*polar(far, angle - 3), r * 0.06, light(tone, 0.8)) for angle, far in tips)
    return blob(rim(tone), EDGE) + blob(tone, 0) + at(0, 0, blob(light(tone, 0.55), 0), 0.5) + shine


def swirl(r, tone, arms=3):
    arm = path("M14 0C34-34 4-84-52-85 22-122 78-44 30 18Z", tone, EDGE * 100 / r, rim(tone))
    edge = path("M34-4C48-44 20-86-22-91 30-100 62-48 34-4Z", light(tone, 0.7))
    return "".join(at(0, 0, arm + edge, r / 100, 360 * i / arms) for i in range(arms))


def trail(length, width, tone):
    """Ends at the origin, and fades away to the left."""

    def taper(half, paint):
        fill = linear(-length, 0, 0, 0, ((0, paint, 0), (0.7, paint, 0.9), (1, paint, 1)))
        return path(f"M{-length} 0L0 {num(-half)}Q{num(half * 1.6)} 0 0 {num(half)}Z", fill)

    return taper(width / 2, tone) + taper(width / 5, WHITE)


def beam(height, width, tone):
    """A column of light that stands on the origin."""

    def column(share, paint, strength):
        fill = linear(0, -height, 0, 0, ((0, paint, 0), (0.7, paint, strength), (1, paint, strength)))
        half = width * share / 2
        return path(f"M{num(-half)} {-height}V0Q0 {num(half * 0.6)} {num(half)} 0V{-height}Z", fill)

    return column(1, tone, 0.45) + column(0.66, light(tone, 0.5), 0.5) + column(0.3, WHITE, 0.7)


def cartridge(length, tip=None):
    """Upright; a spent one has no `tip`."""
    nose = path("M-9-14Q-9-34 0-42 9-34 9-14Z", tip, 4) if tip else ""
    case = box(-10, -16, 20, 38, 3, "#f0b53c", 4) + box(-6, -11, 5, 26, 2, YELLOW)
    case += box(-12, 18, 24, 7, 2, "#c98a2a", 4)
    return at(0, 0, nose + case, length / 44)


def missile(length, tone):
    fins = path("M-34-20-12-8V8L-34 20-28 0Z", tone, 3)
    body = box(-28, -10, 48, 20, 5, light(SILVER, 0.5), 3) + path("M16-10Q34-9 44 0 34 9 16 10Z", tone, 3)
    return at(0, 0, fins + body, length / 78)


def pulse(low, high, beats=1):
    """A course that swings between two values and ends where it began, for loops."""
    steps = 8 * beats
    return [(i / steps, low + (high - low) * math.sin(math.pi * i / 8) ** 2, "linear") for i in range(steps + 1)]
