"""The small pictures of a fight: marks over a hit, shadows and splats."""
import random

from glyphs import glyph
from lettering import advance, lettering
from palette import ELEMENT, INK, MINT, RED, SILVER, SKY, WHITE, YELLOW, dark
from svg import at, centred, disc, num, oval, path, polar, polygon, star_points


def _critical(tone):
    burst = at(0, 0, polygon(star_points(46, 32, 11), dark(tone, .35), 3), (1.7, .72))
    return centred(168, 76, burst + lettering("CRIT!", 0, 0, 26, tone))


def _mark(words, name, tone):
    width = advance(words, 36)
    return centred(round(width) + 84, 72, glyph(name, -width / 2 - 4, 0, 58, tone) + lettering(words, 32, 0, 36, tone))


def _shadow(ring=None):
    edge = oval(0, 0, 57, 17, "none", 5, ring, .85) if ring else ""
    return centred(120, 40, oval(0, 0, 58, 17, INK, opacity=.2) + oval(0, 0, 48, 13, INK, opacity=.22) + edge)


def _splat(seed):
    """White, because the battle tints it."""
    rng = random.Random(seed)
    lobes = rng.randint(7, 9)
    points = [polar(rng.uniform(24, 40) if i % 2 else rng.uniform(10, 17), 180 * i / lobes) for i in range(2 * lobes)]
    middles = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2) for a, b in zip(points, points[1:] + points[:1])]
    curve = "".join(f"Q{num(x)} {num(y)} {num(mx)} {num(my)}" for (x, y), (mx, my) in zip(points, middles))
    drops = "".join(disc(*polar(rng.uniform(34, 42), rng.uniform(0, 360)), rng.uniform(2, 4.5), WHITE) for _ in range(6))
    return centred(96, 60, at(0, 0, path(f"M{num(middles[-1][0])} {num(middles[-1][1])}{curve}Z", WHITE) + drops, (1, .6)))


def pictures():
    for element, tone in ELEMENT.items():
        yield f"damage_rating_{element}", _critical(tone)
    yield "heal_rating", _critical(MINT)
    yield "stun", _mark("STUN", "knockout", YELLOW)
    yield "miss", _mark("MISS", "dodging", SILVER)
    yield "immunity", _mark("IMMUNE", "shield-reflect", SKY)
    yield "shadow_n", _shadow()
    yield "shadow_player", _shadow(SKY)
    yield "shadow_enemy", _shadow(RED)
    for number in range(8):
        yield f"Splat sprites_{number}", _splat(number)
