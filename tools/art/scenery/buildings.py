"""Houses, shops and works."""
from random import Random

from lettering import local, strokes
from palette import dark, light
from scenery.brush import BONE, IRON, RUST, SNOW, WOOD, ball, board, each, lit, rod, shadow, shape, slab, stencil
from scenery.props import GLASS, HAZARD, TYRE, pump
from svg import at, box, disc, glow, line, path

_WARM, _UNLIT = lit("#ffd97a"), "#3a3552"


def window(x, y, state):
    """`state` is 0 dark, 1 lit or 2 boarded up."""
    pane = slab(x - 11, y - 13, 22, 26, _UNLIT) + (box(x - 10, y - 12, 20, 24, 1, _WARM) if state == 1 else "")
    if state == 2:
        return pane + rod(f"M{x - 11} {y - 10}l22 20", 3.5, "#c9965a") + rod(f"M{x - 11} {y + 9}l22-18", 3.5, "#c9965a")
    return pane + line(f"M{x} {y - 12}v24M{x - 10} {y}h20", 1.5, "#5a4a5a")


def _block(width, height, tone):
    """A flat-roofed front with rows of windows above its ground floor."""
    dice, half = Random(width * height), width // 2
    spots = [(x, y) for y in range(28 - height, -84, 40) for x in range(24 - half, half - 14, (width - 48) // 2)]
    return (
        slab(-half, -height, width, height, tone)
        + box(half - 12, 1 - height, 11, height - 2, 0, dark(tone, 0.15))
        + slab(-half - 4, -height - 6, width + 8, 10, light(tone, 0.25))
        + each(lambda p: window(*p, dice.choice((0, 0, 1, 2))), spots)
    )


def _shopfront(half, awning, pane):
    stripes = each(
        lambda i: path(
            f"M{i * half / 4 - half} -60h{half / 4}v14q{-half / 8} 9 {-half / 4} 0Z", BONE if i % 2 else awning
        ),
        range(8),
    )
    return (
        slab(6 - half, -48, half * 1.1, 36, _UNLIT)
        + box(7 - half, -47, half * 1.1 - 2, 34, 1, pane)
        + slab(half - 36, -48, 26, 48, dark(awning, 0.4))
        + stripes
    )


def shop(words, ware, width, height, tone, awning):
    half = width / 2 - 8
    display = stencil(ware, 6 - half * 0.45, -14, 26, dark(GLASS, 0.55))
    return (
        _block(width, height, tone)
        + _shopfront(half, awning, GLASS)
        + display
        + board(words, 0, -73, width - 34, 22, dark(awning, 0.3), BONE)
    )


def nightspot(words, ware, width, height, tone, neon):
    half = width / 2 - 8
    sign = box(6 - half, -88, 2 * half - 12, 26, 6, "#161428", 2, lit(neon)) + strokes(
        words, 0, -75, 13, lit(light(neon, 0.5))
    )
    front = _shopfront(half, neon, lit(dark(neon, 0.35))) + stencil(ware, 6 - half * 0.45, -14, 26, "#161428")
    return _block(width, height, tone) + front + glow(0, -74, 70, neon, 0.4) + sign


def house(tone, roof, snowy=False):
    boards = line(each(lambda y: f"M-51 {y}H51", range(-62, 0, 12)), 1.5, dark(tone, 0.15))
    cover = rod("M-62-72-2-122 62-72", 9, SNOW) if snowy else ""
    return (
        slab(24, -124, 16, 40, RUST)
        + shape("M-52 0V-74L0-114 52-74V0Z", tone)
        + boards
        + rod("M-60-68 0-116 60-68", 9, roof)
        + cover
        + ball(0, -86, 8, _UNLIT)
        + window(-24, -38, 1 if snowy else 2)
        + slab(10, -48, 26, 48, dark(roof, 0.2))
        + disc(30, -24, 2, HAZARD)
    )


def barn():
    doors = slab(-34, -66, 68, 66, "#9c3430") + line(
        "M-32-64H32V-2H-32ZM0-64V-2M-32-64 0-2 32-64M-32-2 0-64 32-2", 3, BONE
    )
    return (
        shape("M-74 0V-78L-48-122 0-144 48-122 74-78V0Z", "#cf4a3e")
        + rod("M-80-74-50-124 0-147 50-124 80-74", 7, "#6a4a4a")
        + doors
        + window(0, -100, 0)
    )


def silo():
    bands = line(each(lambda y: f"M-27 {y}H27", range(-120, 0, 24)), 2, "#8f9bb3")
    return ball(0, -140, 28, RUST) + slab(-28, -142, 56, 142, "#c9d2e2") + box(12, -141, 15, 140, 0, "#aab5cc") + bands


def windmill():
    sail = rod("M0 0V-74", 3, dark(WOOD)) + slab(2, -74, 18, 54, BONE) + line("M2-56h18M2-38h18", 1.5, WOOD)
    tower = (
        shape("M-36 0-22-112H22L36 0Z", "#e8d8b8")
        + shape("M-28-110 0-142 28-110Z", RUST)
        + slab(-10, -34, 20, 34, WOOD, 8)
    )
    return tower + each(lambda turn: at(0, -112, sail, turn=turn), (25, 115, 205, 295)) + ball(0, -112, 6, WOOD)


def water_tower(words):
    legs = rod("M-30-1-22-96M30-1 22-96M-28-14 24-56-22-92M28-14-24-56 22-92", 3, dark(WOOD, 0.2))
    return (
        shadow(38)
        + legs
        + slab(-34, -146, 68, 52, "#9fb4b8", 5)
        + shape("M-39-144 0-168 39-144Z", RUST)
        + strokes(words, 0, -120, 15, RUST)
    )


def filling_station():
    hut = slab(10, -76, 104, 76, "#f0dcb4") + window(40, -42, 2) + slab(70, -52, 28, 52, "#3aa0a0")
    roof = (
        rod("M-96-1V-84M-8-1V-84", 5, BONE) + slab(-112, -96, 234, 18, "#d8483c", 5) + box(-110, -89, 230, 4, 0, BONE)
    )
    return hut + roof + at(-70, 0, pump()) + at(-36, 0, pump()) + board("LAST GAS", 4, -112, 136, 28, BONE, "#d8483c")


def billboard(words, picture, tone):
    face = slab(-76, -128, 152, 72, BONE) + box(-71, -123, 142, 62, 1, tone) + stencil(picture, -42, -68, 48, BONE)
    lines = each(lambda row: strokes(row[1], 26, -106 + row[0] * 26, 15, BONE), enumerate(local(words).split()))
    return rod("M-50-1V-60M50-1V-60", 6, dark(WOOD, 0.2)) + face + lines + path("M71-61H50L71-80Z", dark(BONE, 0.2))


def crane(tone):
    lattice = "M-12 0V-190M12 0V-190" + each(lambda y: f"M-12 {y}l24-19-24-19", range(0, -190, -38))
    jib = "M-50-190H140L0-222Z" + each(lambda x: f"M{x}-190l10-{28 - x // 5} 10 {28 - x // 5}", range(10, 100, 20))
    load = line("M116-190V-140", 2, TYRE) + stencil("grand-piano", 116, -100, 44, TYRE)
    return (
        load
        + rod(lattice + jib, 3, tone)
        + slab(-58, -194, 28, 22, IRON)
        + slab(-16, -188, 36, 26, tone, 4)
        + box(4, -183, 12, 12, 2, GLASS)
        + slab(-26, -12, 52, 12, IRON)
    )


def warehouse(tone):
    stack = slab(58, -168, 20, 80, RUST) + box(59, -156, 18, 9, 0, BONE)
    door = slab(-76, -62, 76, 62, IRON) + line(each(lambda y: f"M-74 {y}H-2", range(-52, 0, 10)), 1.5, dark(IRON))
    return (
        stack
        + shape("M-96 0V-118L-32-92V-118L32-92V-118L96-92V0Z", tone)
        + door
        + window(30, -46, 1)
        + window(66, -46, 2)
        + strokes("DOCK 13", -38, -76, 12, BONE)
    )


def lighthouse():
    tower = shape("M-20 0-12-92H12L20 0Z", BONE) + path("M-17-22-15-42H15L17-22ZM-14-60-12.5-78H12.5L14-60Z", "#d8483c")
    return (
        glow(0, -102, 44, "#fff3c4", 0.8)
        + tower
        + box(-9, -110, 18, 17, 1, _WARM)
        + shape("M-15-109 0-124 15-109Z", "#d8483c")
    )


def hazard_band(x, y, width):
    return box(x, y, width, 10, 0, HAZARD) + each(
        lambda dx: path(f"M{x + dx + 8} {y}h10l-8 10h-10Z", TYRE), range(0, width - 17, 20)
    )


def blast_door():
    leaves = (
        slab(-62, -128, 124, 128, "#7c88a4", 6)
        + line("M0-128V-76L14-64V-40L0-30V0", 3, TYRE)
        + stencil("biohazard", -30, -62, 40, HAZARD)
    )
    alarm = glow(0, -172, 46, "#ff4050", 0.7) + box(-9, -180, 18, 16, 7, lit("#ff6070"), 2)
    scratches = line("M26-100l18 30M35-104l18 30M20-92l14 24", 2, TYRE)
    return (
        slab(-74, -140, 148, 140, "#4a5470", 10)
        + leaves
        + scratches
        + hazard_band(-60, -22, 120)
        + alarm
        + board("ALL IS FINE", 0, -152, 132, 22, BONE, RUST)
    )
