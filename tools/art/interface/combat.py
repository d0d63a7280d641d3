"""The small pictures of a fight: marks over a hit, bullets, shadows and splats."""
import random

from glyphs import glyph
from lettering import advance, lettering
from palette import ELEMENT, INK, MINT, RED, SILVER, SKY, WHITE, YELLOW, dark, light
from svg import at, box, centred, disc, line, linear, num, oval, path, polar, polygon, star_points


def _critical(tone):
    burst = at(0, 0, polygon(star_points(46, 32, 11), dark(tone, 0.35), 3), (1.7, 0.72))
    return centred(168, 76, burst + lettering("CRIT!", 0, 0, 26, tone))


def _mark(words, name, tone):
    width = advance(words, 36)
    return centred(round(width) + 84, 72, glyph(name, -width / 2 - 4, 0, 58, tone) + lettering(words, 32, 0, 36, tone))


def _shadow(ring=None):
    edge = oval(0, 0, 57, 17, "none", 5, ring, 0.85) if ring else ""
    return centred(120, 40, oval(0, 0, 58, 17, INK, opacity=0.2) + oval(0, 0, 48, 13, INK, opacity=0.22) + edge)


def _side_ring(tone):
    return centred(156, 56, oval(0, 0, 72, 22, tone, opacity=0.38) + oval(0, 0, 72, 22, "none", 8, tone))


def _side_marks():
    """The shapes differ as well as the colours."""
    yield "player", SKY, polygon([(-10, -7), (10, -7), (0, 8)], SKY, 2.5)
    yield "enemy", RED, polygon([(0, -9), (9, 0), (0, 9), (-9, 0)], RED, 2.5)


def _splat(seed):
    """White, because the battle tints it."""
    rng = random.Random(seed)
    lobes = rng.randint(7, 9)
    points = [polar(rng.uniform(24, 40) if i % 2 else rng.uniform(10, 17), 180 * i / lobes) for i in range(2 * lobes)]
    middles = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2) for a, b in zip(points, points[1:] + points[:1])]
    curve = "".join(f"Q{num(x)} {num(y)} {num(mx)} {num(my)}" for (x, y), (mx, my) in zip(points, middles))
    drops = "".join(
        disc(*polar(rng.uniform(34, 42), rng.uniform(0, 360)), rng.uniform(2, 4.5), WHITE) for _ in range(6)
    )
    return centred(
        96, 60, at(0, 0, path(f"M{num(middles[-1][0])} {num(middles[-1][1])}{curve}Z", WHITE) + drops, (1, 0.6))
    )


def _streak(tone):
    return path("M-20 0 14-4.5Q22 0 14 4.5Z", linear(-20, 0, 16, 0, ((0, tone, 0.1), (0.6, tone, 1), (1, WHITE, 1))))


def _bullets():
    """By number; they fly to the right."""
    flame = "M-22-6Q-8-12 8-10A10 10 0 0 1 8 10Q-8 12-24 6L-12 1Z"
    exhaust = path("M-28 0-12-5V5Z", YELLOW)
    return {
        0: _streak(YELLOW),
        1: path(flame, ELEMENT[1]) + at(4, 0, path(flame, YELLOW), 0.55),
        2: _streak(SKY) + path("M-8 0 6-6 22 0 6 6Z", light(SKY, 0.6), 2, dark(SKY)),
        3: line("M-22 0-12-7-4 6 4-7 12 5 22 0", 7, ELEMENT[3], 0.6)
        + line("M-22 0-12-7-4 6 4-7 12 5 22 0", 2.5, WHITE),
        4: disc(-18, 2, 3, ELEMENT[4])
        + path("M-12 0Q0-11 10-10C23-8 23 8 10 10Q0 11-12 0Z", ELEMENT[4], 2)
        + oval(11, -4, 4, 2, WHITE),
        5: box(-15, -5, 9, 10, 2, SILVER, 2) + oval(4, 0, 13, 10, "#6f8a4c", 2.5) + line("M0-9V9M8-9V9M-8 0H16", 1.5),
        6: line("M-16 0H22", 3, SILVER) + path("M-22-7-10 0-22 7Z", RED, 1.5) + box(-6, -4, 18, 8, 3, MINT, 2),
        15: exhaust
        + path("M-16-11-4-5V5L-16 11Z", RED, 2)
        + box(-12, -6, 26, 12, 2, SILVER, 2)
        + path("M12-6Q22-5 27 0 22 5 12 6Z", RED, 2),
    }


def pictures():
    for number, body in _bullets().items():
        yield f"bullet_{number}", centred(60, 26, body)
    for element, tone in ELEMENT.items():
        yield f"damage_rating_{element}", _critical(tone)
    yield "heal_rating", _critical(MINT)
    yield "stun", _mark("STUN", "knockout", YELLOW)
    yield "miss", _mark("MISS", "dodging", SILVER)
    yield "immunity", _mark("IMMUNE", "shield-reflect", SKY)
    yield "shadow_n", _shadow()
    yield "shadow_player", _shadow(SKY)
    yield "shadow_enemy", _shadow(RED)
    for side, tone, mark in _side_marks():
        yield f"side_ring_{side}", _side_ring(tone)
        yield f"side_mark_{side}", centred(26, 24, mark)
    for number in range(8):
        yield f"Splat sprites_{number}", _splat(number)
