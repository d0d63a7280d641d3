"""The logo, the desktop icon and the backdrops of the first screens."""
from lettering import lettering
from palette import GOLD, INK, NIGHT, PALE, light
from scenery import buildings, nature, props, skies
from scenery.brush import BONE, IRON, each, placed, veiled
from scenery.ground import crack
from shapes import rays, sparkle
from svg import Picture, at, box, centred, fade, glow, line, linear, path, polar, polygon

_SUNRISE = "#ff8a3c"
# 破晓小队 as centre lines, each on a grid of 100.
_CHINESE = (
    "M3 15H39M21 15Q17 44 2 62M15 50H35V84H15ZM53 25H95L90 37M53 25V56Q53 80 45 95M73 4V50M56 52H89Q82 82 59 96M63 56Q74 84 98 95",
    "M4 18H28V80H4ZM4 48H28M43 21 92 14M59 3Q65 40 94 47L96 38M85 28Q68 42 45 47M41 63H97M58 63Q58 88 39 96M77 63V88Q77 95 84 95H97V85",
    "M50 5V86Q50 96 35 93M26 32Q20 56 6 72M73 32Q86 50 94 72",
    "M9 96V10H36L25 38Q42 52 35 67Q31 73 24 71M67 6Q69 66 43 95M67 42Q75 76 98 94",
)


def _rising_sun(r):
    """Half a sun with pointed rays, standing on (0, 0)."""
    spikes = each(
        lambda turn: polygon(
            [polar(r * 0.9, turn - 10), polar(r * (1.62 if turn % 40 == 0 else 1.4), turn), polar(r * 0.9, turn + 10)],
            fade("#ffe27a", _SUNRISE, -r * 1.6, 0),
            r / 16,
        ),
        range(-80, 81, 20),
    )
    body = path(f"M{-r} 0A{r} {r} 0 0 1 {r} 0Z", fade("#fff6c8", "#ffab3c", -r, 0), r / 13)
    return spikes + body


def _chinese(y, height):
    def coat(width, paint, drop):
        return each(lambda one: at(one[0] * 116 - 224, drop, line(one[1], width, paint)), enumerate(_CHINESE))

    face = coat(30, INK, 5) + coat(12.5, "#b85a1e", 3.5) + coat(12.5, fade("#fffbe0", GOLD, 10, 85), 0)
    return at(0, y - height / 2, face, height / 100)


def _logo(name, motto):
    ribbon = path("M-150 82H150L136 101 150 120H-150L-136 101Z", fade("#ee4564", "#a82848", 82, 120), 5)
    glints = sparkle(-205, -72, 13) + sparkle(190, -84, 9) + sparkle(232, -58, 6)
    return centred(560, 260, at(0, -10, _rising_sun(70)) + ribbon + name + lettering(motto, 0, 101, 15, PALE) + glints)


def _english():
    return lettering("DAWNWARD", 0, 30, 62, "#b85a1e") + lettering("DAWNWARD", 0, 24, 62, GOLD, ink="none")


def _dawn(sun_height):
    """A tall sky over the ruined city; the horizon is y = 0."""
    return (
        skies.air("#141434", "#2c2860", "#6a4484", "#d8747a", "#ffc070", height=880)
        + skies.stars(70, -780, -400)
        + at(320, -sun_height, rays(520, "#ffe0a0", 16, 0.3))
        + skies.sun(320, -sun_height, 96)
        + skies.streak(20, -270, 170, "#ffc9a8")
        + skies.streak(440, -215, 160, "#ffe0b8")
        + skies.birds(430, -290, "#4a3060")
        + skies.skyline(3, 40, 105, "#c87884")
        + at(-430, 0, skies.skyline(8, 110, 250, "#7a5080", "#ffd97a", 0.1))
        + at(460, 0, skies.skyline(5, 110, 250, "#7a5080", "#ffd97a", 0.1))
        + skies.mist(90, "#ffb080", 0.6)
    )


def _dusk_below(top):
    """Darkens the foot of a backdrop, where the controls are."""
    return box(0, top, 640, 1280 - top, 0, linear(0, top, 0, 1280, ((0, NIGHT, 0), (0.6, NIGHT, 0.85), (1, INK, 1))))


def _login():
    road = box(0, 0, 640, 540, 0, fade("#7a4c70", "#241e3c", 0, 300)) + path(
        "M296 0H344L860 520H-220Z", fade("#f0a878", "#383050", 0, 260)
    )
    road += line("M296 0-220 520M344 0 860 520", 3, linear(0, 0, 0, 260, ((0, "#ffd8a0", 0.5), (1, "#ffd8a0", 0))))
    road += each(
        lambda y: polygon(
            [(319 - y / 34, y), (321 + y / 34, y), (321 + y / 25, y * 1.36), (319 - y / 25, y * 1.36)],
            "#ffe8b0",
            opacity=0.6,
        ),
        (10, 20, 40, 80, 160),
    )
    far = placed(
        (236, 16, props.lamp(), 0.4),
        (404, 16, props.lamp(), (-0.4, 0.4)),
        (170, 30, props.car("#58a8b0"), 0.6),
        (470, 36, props.barrier(), 0.7),
        (430, 22, props.hand(), 0.6),
    )
    near = placed(
        (40, 44, buildings.shop("BAKERY", "sliced-bread", 140, 176, "#d9a078", "#d8483c"), 1.05),
        (606, 48, buildings.house("#9fc0b8", "#5a5a8a"), 1.15),
        (120, 90, props.lamp(True), 1.2),
        (520, 90, props.lamp(True), (-1.2, 1.2)),
        (40, 170, props.tyres(), 1.5),
        (596, 220, props.cone(), 1.4),
    )
    land = (
        road + placed((190, 220, crack("#2a2440"), 1.5)) + veiled(far, "#8a4c78", 0.55) + veiled(near, "#3a2850", 0.5)
    )
    return Picture(640, 1280, at(0, 740, _dawn(70) + land) + _dusk_below(960))


def _creation():
    """A roof above the city, on which the recruits line up."""
    parapet = (
        box(0, -22, 640, 26, 0, "#4a4068")
        + box(0, -28, 640, 8, 0, "#8a6c88")
        + line(each(lambda x: f"M{x}-20v22", range(32, 640, 64)), 2, "#383054")
    )
    roof = box(0, 0, 640, 760, 0, fade("#5a4c70", "#242440", 0, 320)) + at(
        320, 110, glow(0, 0, 300, "#ffc890", 0.4), (1, 0.3)
    )
    clutter = placed(
        (56, 26, buildings.water_tower("H2O"), 1.15),
        (570, 30, props.crate(), 1.2),
        (612, 40, props.barrel(IRON), 1.2),
        (520, 24, props.sandbags()),
        (130, 30, nature.tuft("#7f9a4f")),
    )
    return Picture(
        640, 1280, at(0, 520, _dawn(110) + roof + parapet + veiled(clutter, "#3a2850", 0.45)) + _dusk_below(700)
    )


def _desktop_icon():
    """The rising sun over the city's edge, on a rounded tile that reads at any size."""
    tile = box(8, 8, 240, 240, 52, linear(0, 8, 0, 170, ((0, "#2c2860", 1), (0.55, "#a8548a", 1), (1, "#ffb060", 1))))
    land = path(
        "M8 168V132H30V112H52V146H62V168H194V140H206V104H230V128H248V196A52 52 0 0 1 196 248H60A52 52 0 0 1 8 196Z",
        "#282444",
    )
    road = path("M116 168H140L196 248H60Z", fade("#ffc070", "#6a4c78", 168, 250))
    road += path("M126 176h4l1 14h-6ZM124 202h8l2 28h-12Z", BONE)
    windows = each(lambda spot: box(*spot, 7, 10, 1, "#ffd97a"), ((37, 122), (16, 144), (214, 116), (214, 140)))
    rim = box(8, 8, 240, 240, 52, "none", 10) + box(14, 14, 228, 228, 46, "none", 4, light(GOLD, 0.2))
    return Picture(256, 256, tile + at(128, 168, _rising_sun(62)) + land + road + windows + rim)


def pictures():
    yield "login/logo_en", _logo(_english(), "KEEP WALKING")
    yield "login/logo_ch", _logo(_chinese(22, 100), "DAWNWARD")
    yield "login/backdrop", _login()
    yield "login/creation", _creation()
    yield "login/desktop_icon", _desktop_icon()  # Installed as the desktop's icon of the game.
