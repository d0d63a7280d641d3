"""What lies far away and does not scroll. The horizon is y = 0."""
import math
from random import Random

from palette import WHITE
from scenery.brush import each
from shapes import sparkle
from svg import at, box, disc, glow, line, linear, path, polygon

WIDTH = 640


def air(*tones, height=500):
    """From overhead down to the horizon, whose colour carries on below it."""
    stops = [(i / (len(tones) - 1), tone, 1) for i, tone in enumerate(tones)]
    return box(0, -height, WIDTH, height + 320, 0, linear(0, 100 - height, 0, 0, stops))


def sun(x, y, r, tone="#fff0c0"):
    return glow(x, y, r * 4, tone, 0.5) + disc(x, y, r * 1.55, tone, opacity=0.2) + disc(x, y, r, tone)


def moon(x, y, r):
    craters = ((-0.35, -0.25, 0.22), (0.3, 0.3, 0.28), (0.25, -0.45, 0.12), (-0.4, 0.42, 0.11))
    return sun(x, y, r, "#dfe8ff") + each(lambda c: disc(x + c[0] * r, y + c[1] * r, c[2] * r, "#c0cdf2"), craters)


def stars(count, top, bottom):
    dice = Random(count)
    spots = [(dice.uniform(0, WIDTH), dice.uniform(top, bottom), dice.uniform(0.6, 1.6)) for _ in range(count)]
    return each(lambda s: sparkle(s[0], s[1], 5) if s[2] > 1.5 else disc(*s, WHITE, opacity=0.7), spots)


def cloud(x, y, scale, tone=WHITE, opacity=0.85):
    outline = "M-62 0A13 13 0 0 1-48-19A21 21 0 0 1-16-33A25 25 0 0 1 28-26A18 18 0 0 1 52-16A9 9 0 0 1 60 0Z"
    return at(x, y, path(outline, tone, opacity=opacity), scale)


def streak(x, y, length, tone, opacity=0.35):
    """A thin evening cloud."""
    return box(x, y, length, 9, 5, tone, opacity=opacity) + box(
        x + 26, y + 9, length * 0.8, 7, 4, tone, opacity=opacity
    )


def birds(x, y, tone):
    flock = ((0, 0), (24, -12), (44, 5))
    return each(lambda b: line(f"M{x + b[0]} {y + b[1]}q5-5 8 1q3-6 8-1", 1.8, tone), flock)


def mist(height, tone, strength=0.8):
    return box(0, -height, WIDTH, height + 4, 0, linear(0, -height, 0, 0, ((0, tone, 0), (1, tone, strength))))


def hills(height, swell, wave, phase, tone):
    ridge = [(x, -height - swell * math.sin(x / wave + phase)) for x in range(0, WIDTH + 1, 10)]
    return polygon([(0, 10), *ridge, (WIDTH, 10)], tone)


def peak(x, height, tone, shade, cap):
    body = (
        path("M-120 4-52-58-36-52 0-100 30-66 44-70 120 4Z", tone)
        + path("M0-100 30-66 44-70 120 4H20L-4-40 8-62Z", shade)
        + path("M0-100 30-66 16-70 8-56-4-70-18-58-26-64Z", cap)
    )
    return at(x, 0, body, height / 100)


def mesa(x, width, height, tone, shade):
    half = width / 2
    return at(
        x,
        0,
        path(
            f"M{-half - 46} 4L{-half - 8} {-height * 0.45} {-half} {-height}H{half}l8 {height * 0.55}L{half + 46} 4Z",
            tone,
        )
        + path(f"M{half * 0.5} {-height}H{half}l8 {height * 0.55}L{half + 46} 4H{half * 0.7}Z", shade)
        + line(f"M{-half} {-height * 0.8}h{width * 0.6}M{-half + 8} {-height * 0.6}h{width * 0.7}", 3, shade),
    )


def skyline(seed, low, high, tone, window=None, lit_share=0.15):
    """Towers, some with their tops knocked off."""
    dice, body, x = Random(seed), "", -10
    while x < WIDTH:
        w, h = dice.randint(38, 66), dice.randint(low, high)
        roof = dice.choice(
            (f"h{w}", f"h{w}", f"h{w * 0.3}l{w * 0.2} 16 {w * 0.2}-9 {w * 0.3} 22", f"h12v-10h6v-20h2v20h8v10h{w - 28}")
        )
        body += path(f"M{x} 4V{-h}{roof}V4Z", tone)
        panes = [(x + dx, y) for dx in range(8, w - 10, 13) for y in range(34 - h, -8, 18)] if window else []
        body += each(lambda p: box(*p, 6, 9, 1, window), [p for p in panes if dice.random() < lit_share])
        x += w + dice.randint(-4, 8)
    return body


def treeline(seed, height, tone):
    dice = Random(seed)
    fir = path("M0-100 13-68H7L20-38H12L28 4H-28L-12-38H-20L-7-68H-13Z", tone)
    return each(
        lambda x: at(x + dice.uniform(-8, 8), 0, fir, height * dice.uniform(0.7, 1.1) / 100), range(0, 660, height // 4)
    )


def shaft(x, width, tone, strength=0.3):
    """Light that slants down through leaves or a skylight."""
    paint = linear(0, -400, 0, 0, ((0, tone, strength), (1, tone, 0.04)))
    return polygon([(x, -500), (x + width, -500), (x + width * 1.8 - 170, 0), (x - 170, 0)], paint)


def aurora(y, tone):
    """A curtain of upright streaks along a wave."""

    def fold(x):
        hem = y + 22 * math.sin(x / 70) + 8 * math.sin(x / 23)
        paint = linear(0, hem - 110, 0, hem, ((0, tone, 0), (0.85, tone, 0.36 + 0.14 * math.sin(x / 11)), (1, tone, 0)))
        return box(x, hem - 110, 8, 110, 0, paint)

    return each(fold, range(0, WIDTH, 8))
