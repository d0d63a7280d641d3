"""The maps of the districts that players fight over, and the mines on them."""
import math
from random import Random

from output import read_table
from palette import BLUE, INK, RED, VIOLET, dark, light
from scenery import buildings as b
from scenery import nature as n
from scenery import props as p
from scenery.brush import BONE, IRON, WOOD, each, placed, rod, shadow, shape, slab, veiled
from shapes import sparkle
from svg import Picture, at, box, centred, glow, line, linear, oval, path

_WIDTH, _HEIGHT = 640, 1280
_TOP = 160  # The table's points count down from the top of a map 960 high, in the middle of this one.
_MINE_FRAMES = 4


def _styles():
    """Each district's ground, and what stands on it."""
    houses = [b.house("#e0c890", "#a84a4a"), b.house("#9fc0b8", "#5a5a8a"), n.tree(), n.tree("#c98a48"), n.bush()]
    shops = [
        b.shop("FRUIT", "shiny-apple", 130, 110, "#d9a078", "#3f9a58"),
        b.shop("HATS", "top-hat", 124, 136, "#8fa0c0", "#d8483c"),
        p.tent(),
        p.crate(),
        n.tree(),
    ]
    works = [b.silo(), b.water_tower("OIL"), p.container("#c2553a"), p.barrel(p.HAZARD), p.tyres(), p.tractor()]
    docks = [
        p.container("#3a8f9a", "FISH"),
        p.container("#e0a83a"),
        b.warehouse("#8a98a8"),
        p.bollard(),
        p.barrel("#3f7fd0"),
        p.crate(),
    ]
    towers = [
        b.nightspot("BANK", "two-coins", 130, 176, "#7a6a9a", "#ffb040"),
        b.nightspot("BAR", "martini", 120, 136, "#5f7a9a", "#45e0e0"),
        p.car("#f3c53a"),
        p.lamp(True),
    ]
    return [("#6f9058", houses), ("#a88c68", shops), ("#7f7468", works), ("#62808c", docks), ("#4c4a74", towers)]


def _district(row, ground, things):
    mines = sorted(((mine["x"], mine["y"] + _TOP) for mine in row["kuangdian"]), key=lambda spot: spot[1])
    stops = [(320, -40), *mines, (320, _HEIGHT + 40)]
    road = [
        (x0 + (x1 - x0) * (1 - math.cos(math.pi * step / 16)) / 2, y0 + (y1 - y0) * step / 16)
        for (x0, y0), (x1, y1) in zip(stops, stops[1:])
        for step in range(17)
    ]
    route = "M" + "L".join(f"{x:.0f} {y:.0f}" for x, y in road)
    dice = Random(row["fieldid"])
    body = box(0, 0, _WIDTH, _HEIGHT, 0, ground)
    body += each(
        lambda _: oval(dice.uniform(0, _WIDTH), dice.uniform(0, _HEIGHT), dice.uniform(30, 80), 16, dark(ground, 0.08)),
        range(50),
    )
    for spread, tone in ((5, light(ground, 0.25)), (0, dark(ground, 0.3))):
        body += line(route, 44 + 2 * spread, tone) + each(
            lambda spot: oval(*spot, 76 + spread, 50 + spread, tone), mines
        )
    lots = [
        (x + dice.uniform(-14, 14), y + dice.uniform(-14, 14))
        for y in range(60, _HEIGHT + 60, 104)
        for x in range(20 + y % 208 // 2, _WIDTH + 40, 108)
    ]
    free = [
        (x, y)
        for x, y in lots
        if min(math.dist((x, y - 35), spot) for spot in road) > 78
        and min(math.dist((x, y - 35), spot) for spot in mines) > 125
    ]
    body += veiled(placed(*((x, y, dice.choice(things), 0.6) for x, y in free)), ground, 0.3)
    shade = linear(0, 0, 0, _HEIGHT, ((0, INK, 0.6), (0.2, INK, 0.1), (0.8, INK, 0.1), (1, INK, 0.6)))
    return body, Picture(_WIDTH, _HEIGHT, body + box(0, 0, _WIDTH, _HEIGHT, 0, shade))


_CARD_W, _CARD_H = 540, 136
_PREFIXES = ("swsh-", "tjsm-", "fbpy-", "kmgsl-", "ayd-")


def _card(body, ground, locked):
    """A field of the selection: a stretch of its map, darker on the left where its name is written."""
    scale = _CARD_W / _WIDTH
    view = at(0, -_CARD_H * 3.4, body, scale)
    shade = linear(0, 0, _CARD_W, 0, ((0, INK, 0.75), (0.55, INK, 0.35), (1, INK, 0.05)))
    cover = box(0, 0, _CARD_W, _CARD_H, 14, INK, opacity=0.6) if locked else ""
    rim = box(3, 3, _CARD_W - 6, _CARD_H - 6, 12, "none", 5, dark(ground, 0.55) if locked else light(ground, 0.35))
    return Picture(_CARD_W, _CARD_H, view + box(0, 0, _CARD_W, _CARD_H, 0, shade) + cover + rim)


def _crystal(tone):
    return path("M0 0-9-8-8-30 0-42 8-30 9-8Z", tone, 2.5) + path("M0-3-7-9-6-29 0-38Z", light(tone, 0.45))


def _mine(grade, tone, frame):
    """A richer mine has more crystals; a glint wanders over them."""
    spots = [(0, -2, 1.2), (-20, 0, 0.85), (21, 2, 0.9), (-36, 6, 0.65), (37, 8, 0.6), (-8, 10, 0.55)][: 2 + grade]
    derrick = rod("M-26 0-8-66H8L26 0M-19-26H19M-13-48H13", 4, WOOD) + slab(-12, -74, 24, 10, IRON) if grade > 2 else ""
    heap = shadow(52) + shape("M-50 8-36-10-10-16 26-14 50 6 20 16H-22Z", "#5f6480")
    crystals = each(lambda spot: at(spot[0], spot[1], _crystal(tone), spot[2], spot[0] * 0.8), spots)
    x, y, size = spots[frame % len(spots)]
    shine = glow(0, -18, 56, tone, 0.35 + 0.12 * abs(frame - 2))
    return centred(120, 120, at(0, 24, shine + heap + derrick + crystals + sparkle(x * 1.5, y - 32 * size, 9)))


def _flag(tone):
    return centred(44, 56, rod("M-14 24V-24", 3, BONE) + path("M-12-24Q2-18 18-22L12-10 19 0Q2 4-12-2Z", tone, 2.5))


def pictures():
    for row, style, prefix in zip(read_table("qx_pvpfield"), _styles(), _PREFIXES, strict=True):
        body, picture = _district(row, *style)
        yield row["img"], picture
        yield f"{prefix}1", _card(body, style[0], False)
        yield f"{prefix}3", _card(body, style[0], True)
    for grade, (name, tone) in enumerate(
        (("kd101", VIOLET), ("kd202", "#d070ff"), ("kd201", "#ff70d0"), ("kd401", "#ffc040")), 1
    ):
        for frame in range(1, _MINE_FRAMES + 1):
            yield f"Mine/{name}_{frame}", _mine(grade, tone, frame)
    yield "starlight", centred(40, 40, glow(0, 0, 18, "#fff2b0", 0.8) + sparkle(0, 0, 16, "#fffbe6"))
    yield "pvpMine_0", _flag(BLUE)
    yield "pvpMine_1", _flag(RED)
