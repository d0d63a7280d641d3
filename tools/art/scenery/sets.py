"""The campaign's eight scenery sets.

The rows repeat every PERIOD. Their tiles overlap at the seam, so only opaque things may cross it.
"""
from typing import NamedTuple

from palette import WHITE
from scenery import buildings as b
from scenery import ground as g
from scenery import nature as n
from scenery import props as p
from scenery import skies as s
from scenery.brush import BONE, IRON, LEAF, SNOW, each, lit, placed, puffs, rod, slab, stencil, veiled
from svg import at, box, disc, glow, line, oval, path


class Scenery(NamedTuple):
    """The horizon is y = 0 in `sky`, `earth` and `back`; `front` stands on the picture's lower edge."""

    sky: str
    earth: str
    back: str
    front: str


def _row(*things):
    """Like `placed`, with a twin beyond the seam for whatever stands near it."""
    twins = [(x + g.PERIOD * (1 if x < 200 else -1), *rest) for x, *rest in things if not 200 <= x <= g.PERIOD - 200]
    return placed(*twins, *things)


def _foreground(shade, *things):
    """Things are (x, body, scale), and sink a little out of the picture."""
    return veiled(_row(*((x, 5, body, scale) for x, body, scale in things)), shade, 0.38)


def town():
    sky = (
        s.air("#3d3570", "#7a4f86", "#d9807a", "#ffc078")
        + s.sun(455, -175, 58)
        + s.streak(40, -205, 150, "#ffc9a8")
        + s.streak(470, -190, 130, "#ffe0b8")
        + s.skyline(3, 90, 190, "#b9708a")
        + s.birds(250, -205, "#5a4070")
        + s.skyline(8, 50, 130, "#835a86", "#ffd97a", 0.1)
        + s.mist(70, "#f0a080", 0.5)
    )
    earth = (
        g.field("#6a5a74", "#3b3550") + g.pavement("#9a8494") + g.dashes(160, "#e8c890") + at(880, 0, g.crossing(BONE))
    )
    earth += g.strewn(1, 16, g.crack("#3c344e"), g.litter(BONE), g.pebbles("#74688a"), top=60) + placed(
        (330, 110, g.manhole("#5f5470"))
    )
    back = _row(
        (80, 6, b.shop("BAKERY", "sliced-bread", 140, 136, "#d9a078", "#d8483c")),
        (215, 6, b.shop("BOOKS", "open-book", 124, 172, "#8fa0c0", "#3a8f78")),
        (110, -136, stencil("cat", 0, 0, 26, "#2a2440")),
        (470, 6, n.tree("#7f9a4f"), 0.85),
        (300, 6, p.fence(224, "#d8c8b0"), 0.9),
        (600, 6, b.house("#e0c890", "#a84a4a")),
        (790, 6, b.billboard("USE IT!", "brain", "#3a8f9a"), 0.95),
        (965, 6, b.shop("PIZZA", "pizza-slice", 136, 136, "#c97868", "#3f9a58")),
        (1110, 6, b.house("#9fc0b8", "#5a5a8a")),
        (1220, 6, n.tree("#c98a48"), 0.9),
        (300, 22, p.lamp()),
        (400, 30, p.car("#58a8b0")),
        (540, 22, p.hydrant()),
        (690, 20, p.hand()),
        (780, 24, p.sandbags()),
        (870, 22, p.lamp()),
        (1050, 26, p.barrier()),
    )
    front = _foreground(
        "#2a2040", (150, p.cone(), 1.3), (520, p.tyres(), 1.5), (575, p.cone(), 1.1), (980, p.sandbags(), 1.4)
    )
    return Scenery(sky, earth, veiled(back, "#6a4070", 0.24), front)


def farmland():
    beam = path("M-8 4H8L26 74H-26Z", "#f4ffc0", opacity=0.5)
    saucer = beam + stencil("cow", 0, 56, 24, "#5a6a80") + oval(0, -5, 10, 8, "#d8f4ff") + oval(0, 0, 25, 7, "#7f92b4")
    sky = (
        s.air("#3f8fdc", "#7cc4f0", "#d8f0e8")
        + s.sun(170, -205, 32, "#fffbe0")
        + placed((0, 0, s.cloud(290, -170, 1) + s.cloud(590, -130, 0.8) + s.cloud(40, -105, 0.7)), (440, -225, saucer))
        + s.hills(86, 22, 90, 1, "#9ccfb4")
        + s.hills(52, 18, 70, 3.4, "#8cc47c")
        + s.hills(22, 10, 110, 0, "#d8cc68")
    )
    earth = g.field("#8cc05c", "#4f8a44") + g.track(40, 252, "#cfa970", "#a87c50")
    earth += g.strewn(2, 26, g.pebbles("#dcbf90"), g.ripple("#a98250"), g.footprints("#a98250"), top=64, bottom=235)
    earth += g.strewn(3, 30, g.blades("#5f9e48"), top=12, bottom=30) + g.strewn(4, 24, g.blades("#7cb858"), top=268)
    sunflowers = [(x, 22, n.flower("#ffd23a", "#7a4a28"), 1 + x % 3 * 0.12) for x in (560, 586, 614, 640)]
    back = _row(
        (245, 6, b.silo()),
        (140, 8, b.barn()),
        (400, 6, n.tree(fruit="#e5484d")),
        (760, 4, b.windmill()),
        (1080, 6, n.tree("#6aae4a"), 1.15),
        (1170, 6, n.tree(fruit="#ffb040"), 0.8),
        (300, 14, p.fence(384)),
        (840, 14, p.fence(160)),
        (490, 24, p.scarecrow()),
        (320, 26, n.haystack()),
        (900, 30, p.tractor()),
        (1020, 24, p.signpost("EGGS", 62)),
        (1140, 28, p.hand()),
        (1240, 18, n.bush()),
        *sunflowers,
    )
    grass = [(x, n.tuft(LEAF), 1.2 + x % 7 / 10) for x in (60, 100, 380, 640, 690, 1010, 1200)]
    return Scenery(
        sky,
        earth,
        veiled(back, "#cfe8e0", 0.1),
        _foreground("#1f4030", *grass, (420, n.flower(WHITE), 0.9), (960, n.flower("#ff9ec7"), 1)),
    )


def desert():
    sky = (
        s.air("#3a9ab8", "#8fd0cc", "#ffe2a8", "#ffc888")
        + s.sun(330, -160, 44, "#fffbe6")
        + s.birds(470, -190, "#7a5a58")
        + s.mesa(210, 60, 90, "#eeb088", "#e2a07e")
        + s.mesa(450, 120, 74, "#eeb088", "#e2a07e")
        + s.mesa(60, 110, 150, "#dc8860", "#c47254")
        + s.mesa(580, 56, 168, "#dc8860", "#c47254")
        + s.hills(20, 12, 80, 2, "#eab878")
    )
    earth = g.field("#ecc080", "#c48a52") + g.track(56, 236, "#d8a66c", "#bc8654")
    earth += g.strewn(5, 34, g.ripple("#f2d09a"), g.crack("#a8744a"), g.pebbles("#b8825a"), top=36)
    back = _row(
        (70, 12, n.cactus()),
        (250, 10, b.filling_station()),
        (450, 28, p.car("#d88a9a")),
        (560, 8, n.cactus(), 0.65),
        (660, 10, b.water_tower("DRY")),
        (790, 22, n.ribs(), 1.2),
        (900, 14, n.rock("#c98860"), 1.6),
        (950, 22, n.cactus(), 1.1),
        (1100, 10, b.billboard("COLD SODA", "soda-can", "#d8583c")),
        (1220, 24, n.rock("#c98860")),
        (590, 26, p.signpost("SEA 900", 92, "#3a8f78")),
        (125, 24, p.barrel("#c2553a")),
    )
    front = _foreground(
        "#6a3428",
        (120, n.rock("#c98860"), 1.4),
        (470, n.tuft("#b8a850"), 1.5),
        (760, n.cactus(), 0.55),
        (1050, n.ribs(), 0.9),
    )
    return Scenery(sky, earth, veiled(back, "#ffd8a0", 0.12), front)


def city():
    sky = (
        s.air("#0e1030", "#1e2258", "#4a3a84", "#a04f94")
        + s.stars(80, -500, -120)
        + s.moon(420, -205, 34)
        + s.skyline(11, 80, 160, "#35306e", "#7f86d0", 0.25)
        + s.skyline(5, 50, 120, "#262454", "#ffd97a", 0.22)
        + s.mist(80, "#b050a0", 0.45)
    )
    earth = (
        g.field("#383660", "#1e2038")
        + g.pavement("#55527e")
        + g.dashes(160, "#a8a8d8")
        + at(420, 0, g.crossing("#b9c6e4"))
    )
    earth += g.strewn(6, 9, g.puddle("#d060b0", 0.25), g.puddle("#45cecf", 0.22), top=66) + g.strewn(
        7, 12, g.crack("#191a30"), g.litter("#8f9bb3"), top=60
    )
    earth += each(lambda x: at(x, 50, glow(0, 0, 100, "#ffe0a0", 0.3), (1, 0.34)), (369, 759, 1169))
    back = _row(
        (100, 6, b.nightspot("NOODLES", "noodles", 156, 176, "#8a6a8a", "#ff5f8f")),
        (250, 6, b.nightspot("BAR", "martini", 120, 136, "#5f7a9a", "#45e0e0")),
        (570, 6, b.nightspot("HOT L", "bed", 140, 212, "#7a6a9a", "#ffb040")),
        (900, 6, b.nightspot("CINEMA", "film-projector", 160, 140, "#9a6a6a", "#c080ff")),
        (1050, 6, b.nightspot("24H", "shopping-cart", 124, 176, "#5f8a8a", "#6fe08a")),
        (330, 6, p.fence(160, IRON)),
        (690, 8, n.bush("#3f7a6a"), 1.3),
        (690, 8, n.eyes(0, -22)),
        (340, 24, p.lamp(True)),
        (440, 30, p.car("#f3c53a")),
        (730, 24, p.lamp(True)),
        (790, 22, p.barrel(IRON)),
        (1140, 24, p.lamp(True)),
        (1220, 26, p.barrier()),
    )
    front = _foreground(
        "#10102a", (220, p.hydrant(), 1.5), (640, p.barrier(), 1.2), (1060, p.tyres(), 1.4), (1115, p.cone(), 1.2)
    )
    return Scenery(sky, earth, veiled(back, "#1c1a48", 0.45), front)


def woods():
    sky = (
        s.air("#2f7060", "#7fc090", "#e8f0b0")
        + glow(400, -190, 260, "#fffbd0", 0.7)
        + s.treeline(1, 200, "#8fc498")
        + s.treeline(2, 140, "#62a682")
        + s.mist(90, "#dff0c0", 0.6)
        + s.treeline(3, 76, "#478a6c")
        + each(lambda beam: s.shaft(*beam, "#fffbd0"), ((300, 40), (420, 70), (580, 36)))
    )
    earth = g.field("#5a9a54", "#28573c") + g.track(46, 248, "#8f8a54", "#66603e")
    earth += g.strewn(
        8, 36, g.litter("#e0a040"), g.litter("#9fc860"), g.pebbles("#9a9878"), g.blades("#4f8a48"), top=30
    )
    earth += g.strewn(9, 6, oval(0, 0, 70, 14, "#fff6b0", opacity=0.1), top=70, bottom=230)
    canopy = each(
        lambda row: puffs([(x, row[0] - x * 7 % 160 // 5, 62) for x in range(-80, g.PERIOD + 161, 80)], row[1]),
        ((-296, "#2f7450"), (-350, "#245c44"), (-410, "#1d4c3c"), (-470, "#1d4c3c")),
    )
    back = _row(
        (200, 4, n.pine(), 1.3),
        (560, 4, n.pine("#3a8a60"), 1.1),
        (830, 4, n.tree("#5aa050"), 1.25),
        (1150, 4, n.pine(), 1.45),
        (70, 14, n.trunk("#7a5a3c")),
        (660, 16, n.trunk("#866444", hollow=True), 1.1),
        (1010, 12, n.trunk("#7a5a3c")),
        (330, 20, p.tent()),
        (430, 28, p.campfire()),
        (135, 20, n.bush()),
        (520, 24, n.mushroom()),
        (735, 26, n.mushroom("#f0a030"), 0.8),
        (790, 26, p.signpost("NO BITING", 112)),
        (915, 26, n.log()),
        (1090, 22, n.bush("#3f8a50") + n.eyes(2, -16), 1.3),
        (1230, 22, n.rock("#8f9a98")),
    )
    ferns = [(x, n.fern("#3f8f50"), 0.9 + x % 4 / 10) for x in (50, 331, 610, 903, 1150)]
    return Scenery(
        sky,
        earth,
        veiled(back, "#9fd0a0", 0.1) + canopy,
        _foreground("#102a24", *ferns, (390, n.mushroom(), 1.2), (1090, n.mushroom("#b98bff"), 1)),
    )


def snowfield():
    sky = (
        s.air("#2c3f88", "#5f86c8", "#b8d4f0", "#ffe0e0")
        + s.stars(24, -400, -200)
        + s.aurora(-190, "#7fffd0")
        + s.peak(330, 130, "#a8bce4", "#93a8d8", SNOW)
        + s.peak(110, 185, "#8aa2d6", "#7088c4", SNOW)
        + s.peak(520, 165, "#8aa2d6", "#7088c4", SNOW)
        + s.mist(90, "#e8f0ff")
        + s.treeline(4, 56, "#8fb0cc")
    )
    earth = g.field("#e4eefc", "#9fb6de") + g.track(54, 240, "#c8d8f2", "#a4b8de")
    earth += g.strewn(
        10, 26, g.footprints("#93a9d4"), g.ripple("#eef5ff"), g.puddle("#8fd8f0", 0.5), g.pebbles("#eef5ff"), top=44
    )
    pines = [
        (x, 8, n.pine("#3a7a78", snowy=True), size)
        for x, size in ((40, 1.2), (110, 0.85), (500, 1.35), (570, 0.9), (860, 1), (930, 1.4), (1210, 0.9))
    ]
    flakes = g.strewn(11, 70, disc(0, 0, 4, WHITE), top=-100, bottom=200)
    back = _row(
        *pines,
        (270, 10, b.house("#a5703f", "#6a4a3a", snowy=True), 1.1),
        (400, 26, n.snowman()),
        (620, 14, p.fence(160, "#8a6a58")),
        (720, 30, p.car("#d8584c") + at(-8, -52, n.drift(), 0.5) + at(30, 2, n.drift(), 0.8)),
        (1060, 26, p.signpost("BRRR", 66)),
        (1125, 26, p.hand()),
        (170, 22, n.drift()),
        (985, 22, n.drift(), 0.8),
    )
    front = _foreground(
        "#8fa8d8", (140, n.drift(), 1.5), (560, n.rock("#7f8cb0"), 1.2), (610, n.drift(), 1), (1000, n.drift(), 1.7)
    )
    return Scenery(sky, earth, veiled(back, "#b8ccf0", 0.16) + at(0, -230, flakes), front)


def harbour():
    ship = path("M-70-14H74L58 4H-60ZM-52-14V-40H-28V-14M-46-40v-12h9v12M-18-14v-13h36v-11h30v24Z", "#62809c")
    glitter = each(
        lambda i: line(f"M{190 - 30 - i * 7 + i % 2 * 14} {-56 + i * 10}h{50 + i * 12}", 2.5, "#fff0c8", 0.6), range(6)
    )
    sky = (
        s.air("#3a5a86", "#7f9cb4", "#f0c8a0", "#ffd8a0")
        + s.sun(190, -92, 40)
        + s.cloud(90, -175, 1.1, "#f6dcc8", 0.6)
        + s.cloud(430, -165, 1.3, "#f6dcc8", 0.5)
        + s.birds(280, -150, WHITE)
        + at(380, -60, ship, 0.9, -7)
        + box(0, -62, s.WIDTH, 70, 0, "#4f8fa4")
        + box(0, -62, s.WIDTH, 14, 0, "#78a8b4")
        + glitter
        + at(580, -50, veiled(at(0, -8, b.lighthouse()) + at(0, 4, n.rock(IRON), (1.8, 0.8)), "#9fb0c0", 0.35), 0.85)
    )
    earth = (
        g.field("#8a909c", "#4c5468")
        + g.tiles("#4a5064")
        + g.band(0, 8, "#565c70")
        + g.repeated(160, b.hazard_band(0, 34, 160))
    )
    earth += g.strewn(12, 14, g.puddle("#9fd0e0", 0.3), g.puddle("#2a2c3c", 0.3), g.crack("#484e62"), top=70)
    back = _row(
        (110, 10, p.container("#c2553a", "FISH")),
        (240, 10, p.container("#3a8f9a")),
        (165, -44, p.container("#e0a83a")),
        (370, 12, b.crane("#e8a030")),
        (620, 2, p.tentacle()),
        (840, 10, b.warehouse("#8a98a8")),
        (1150, 10, p.container("#5a78b8", "SOCKS")),
        (1170, -44, stencil("seagull", 0, 0, 28, WHITE)),
        (530, 16, p.bollard()),
        (690, 16, p.bollard()),
        (960, 24, p.crate()),
        (1002, 24, p.crate()),
        (980, -12, p.crate()),
        (1050, 26, p.barrel("#3f7fd0")),
        (320, 26, p.barrel("#d8483c", "flame")),
    )
    front = _foreground(
        "#1c2438", (180, p.bollard(), 1.5), (600, p.crate(), 1.2), (660, p.tyres(), 1.2), (1040, p.bollard(), 1.5)
    )
    return Scenery(sky, earth, veiled(back, "#8a90a8", 0.16), front)


def laboratory():
    cavern = s.air("#0a101c", "#122834", "#1c4a4c") + s.skyline(21, 200, 330, "#10222e", "#2f8f88", 0.2)
    panels = g.repeated(
        160,
        slab(4, -172, 152, 146, "#3c5468", 6)
        + each(lambda spot: disc(*spot, 2, "#6a8498"), ((14, -162), (146, -162), (14, -36), (146, -36))),
    )
    pipes = rod(f"M-20-192H{g.PERIOD + 20}", 14, "#5a7488") + rod(f"M-20-214H{g.PERIOD + 20}", 7, "#a86a48")
    brackets = g.repeated(160, rod("M80-220V-500", 4, "#34485c") + slab(74, -222, 12, 42, "#74889c"))
    strips = g.repeated(
        320, box(130, -182, 60, 6, 3, lit("#c8fff4")) + at(160, -170, glow(0, 0, 90, "#8ff0e0", 0.3), (1, 0.6))
    )
    earth = (
        g.field("#35505c", "#1a2634")
        + g.tiles("#1e2e3a")
        + veiled(g.repeated(160, b.hazard_band(0, 30, 160)), "#1a2634", 0.45)
    )
    earth += g.strewn(
        13, 12, g.puddle("#8fe04a", 0.3), g.litter("#b9c6e4"), g.manhole("#344a58"), g.footprints("#3f6a48"), top=70
    )
    back = (
        g.band(-184, 188, "#2c4052")
        + panels
        + pipes
        + brackets
        + strips
        + _row(
            (110, 16, p.vat("shambling-zombie", "#8fe04a")),
            (210, 16, p.vat("brain", "#ff8fc8")),
            (330, 18, p.console("#6fe08a")),
            (540, 6, b.blast_door()),
            (680, 20, p.barrel(p.HAZARD, "radioactive")),
            (714, 26, p.barrel("#7fb040", "biohazard")),
            (830, 16, p.vat("plastic-duck", "#ffd84a")),
            (930, 16, p.vat("octopus", "#45cecf")),
            (1060, 18, p.console("#6fd3ff")),
            (1190, -90, b.board("WASH HANDS", 0, 0, 136, 24, "#3a8f78", BONE)),
            (1200, 22, p.crate()),
        )
    )
    front = _foreground(
        "#0a141e", (200, p.barrel("#7fb040", "biohazard"), 1.2), (640, p.cone(), 1.2), (1020, p.crate(), 1.2)
    )
    return Scenery(cavern, earth, veiled(back, "#102430", 0.3), front)


SETS = (town, farmland, desert, city, woods, snowfield, harbour, laboratory)
