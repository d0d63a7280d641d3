"""Panels, buttons, tabs, bars and fields: what the layout styles are made of."""
from lettering import lettering
from palette import (
    BLUE,
    BRONZE,
    EDGE,
    GOLD,
    GREEN,
    GREY,
    INK,
    MINT,
    NIGHT,
    ORANGE,
    PALE,
    RED,
    SKY,
    SLATE,
    STEEL,
    TEAL,
    VIOLET,
    WHITE,
    dark,
    light,
)
from shapes import arrow, button, knob, medallion, panel, tick
from svg import Picture, at, box, centred, disc, fade, line, linear, oval, path, polygon, tube

BUTTONS = {"gold": GOLD, "blue": BLUE, "green": GREEN, "red": RED, "grey": GREY, "steel": SLATE}
BARS = {"red": RED, "teal": TEAL, "gold": GOLD, "green": GREEN, "blue": BLUE, "violet": VIOLET, "white": WHITE}
# Buttons that code swaps in by name.
SWAPPED_BUTTONS = {1: GOLD, 2: RED, 6: GREY, 7: BLUE, 11: GREEN}
HP_BARS = {"hp_": RED, "hp_2_quvex": ORANGE, "hp_3_quvex": GOLD, "hp_4_quvex": GREEN, "hp_5_quvex": VIOLET}


def _panel(tone, r=14):
    return Picture(96, 96, panel(0, 0, 96, 96, tone, r), (r + 4,) * 4)


def _button(tone):
    return Picture(160, 68, button(160, 68, tone), (20, 16, 20, 20))


def _bar(tone):
    return Picture(
        120,
        20,
        box(0, 0, 120, 20, 10, fade(light(tone), dark(tone, 0.15), 0, 20)) + box(8, 3, 104, 4, 2, WHITE, opacity=0.3),
        (10, 0, 10, 0),
    )


def _inset(r, edge, opacity=1):
    return Picture(
        64,
        2 * r + 8,
        box(1, 1, 62, 2 * r + 6, r, INK, opacity=opacity) + box(1, 1, 62, 2 * r + 6, r, "none", 2, edge),
        (r + 2,) * 4,
    )


def _tab(tone, accent):
    shape = "M1.5 62.5V16Q1.5 1.5 16 1.5H104Q118.5 1.5 118.5 16V62.5Z"
    return Picture(
        120,
        64,
        path(shape, fade(light(tone, 0.14), dark(tone, 0.2), 0, 64), 3)
        + line("M5 58V17Q5 5 17 5H103Q115 5 115 17V58", 2, accent, 0.8),
        (20, 20, 20, 8),
    )


def _focus(size, margin, r, tone, slices):
    """A glowing frame that marks the chosen tile."""
    side = size - 2 * margin
    halo = "".join(box(margin, margin, side, side, r, "none", margin * width, tone, 0.16) for width in (2, 1.5, 1))
    return Picture(
        size, size, halo + box(margin, margin, side, side, r, "none", margin * 0.5, light(tone, 0.6)), (slices,) * 4
    )


def _band(w, h, tone, opacity, edge):
    """A strip that fades out at both ends."""

    def paint(colour, strength):
        return linear(0, 0, w, 0, ((0, colour, 0), (0.25, colour, strength), (0.75, colour, strength), (1, colour, 0)))

    return Picture(
        w,
        h,
        box(0, 0, w, h, 0, paint(tone, opacity))
        + box(0, 0, w, 2, 0, paint(edge, 1))
        + box(0, h - 2, w, 2, 0, paint(edge, 1)),
    )


def _surfaces():
    yield "ui/screen", Picture(32, 256, box(0, 0, 32, 256, 0, fade("#232a42", "#151926", 0, 256)))
    yield "ui/dialog", Picture(
        160, 240, panel(0, 0, 160, 240, r=22) + panel(0, 0, 160, 74, SLATE, 22), (26, 76, 26, 26)
    )
    yield "ui/sheet", _panel(STEEL, 22)
    yield "ui/panel", _panel(STEEL)
    yield "ui/panel_light", _panel(SLATE)
    yield "ui/panel_gold", _panel(BRONZE)
    yield "ui/panel_dark", _panel(NIGHT)
    yield "ui/well", Picture(48, 48, box(0, 0, 48, 48, 10, INK, opacity=0.45), (12,) * 4)
    yield "ui/pill", _inset(14, EDGE)
    yield "ui/field", _inset(10, EDGE, 0.8)
    yield "ui/tag", Picture(48, 28, box(1.5, 1.5, 45, 25, 8, fade(WHITE, "#c4c4c4", 0, 28), 3), (11,) * 4)
    yield "ui/band", _band(320, 44, INK, 0.7, EDGE)
    yield "ui/band_white", _band(320, 44, WHITE, 0.5, WHITE)
    yield "ui/divider", Picture(320, 2, _band(320, 2, EDGE, 1, EDGE).body)
    yield "ui/ribbon", Picture(
        240,
        64,
        "".join(
            at(120, 0, path("M-80 16H-118L-106 38-118 60H-80Z", dark(RED, 0.4), 3), mirror=side)
            for side in (False, True)
        )
        + box(26, 3, 188, 48, 6, fade(light(RED, 0.15), dark(RED, 0.15), 0, 50), 3)
        + line("M34 9H206", 2, WHITE, 0.35),
        (44, 0, 44, 0),
    )
    yield "ui_maintask_bg_normal", _panel(BRONZE)
    # The rows of the second and third places of a ranking.
    yield "main_kuang5d_quvex", _panel("#76829a")
    yield "main_kuang5e_quvex", _panel("#8a5a3c")
    yield "ui_maintask_bg_disabled", _panel(STEEL)
    yield "skillBg", Picture(14, 14, box(0.75, 0.75, 12.5, 12.5, 5, NIGHT, 1.5, light(EDGE, 0.2), 0.97), (6,) * 4)
    yield "guide", Picture(
        130, 110, panel(0, 0, 130, 110, r=20) + box(5, 5, 120, 100, 16, "none", 2, GOLD), (64, 54, 64, 54)
    )
    yield "mask_guide", _spotlight_rim()
    yield "team_skill_name_bg_player", _band(560, 64, dark(BLUE, 0.35), 0.9, GOLD)
    yield "team_skill_name_bg", _band(560, 64, dark(RED, 0.55), 0.9, GOLD)
    yield "none", Picture(4, 4, "")


def _spotlight_rim():
    """Lies around a square hole in the tutorial's dim, and rounds its corners with the same black."""
    corner = polygon([(36, 36), (45, 36), (36, 45)], "#000000", opacity=200 / 255)
    corners = "".join(at(x, y, corner, (1 if x == 0 else -1, 1 if y == 0 else -1)) for x in (0, 105) for y in (0, 105))
    halo = "".join(box(36, 36, 33, 33, 14, "none", width, GOLD, opacity=0.14) for width in (22, 15, 10))
    return Picture(105, 105, corners + halo + box(36, 36, 33, 33, 14, "none", 5, GOLD), (52,) * 4)


def _buttons():
    for name, tone in BUTTONS.items():
        yield f"ui/button_{name}", _button(tone)
    for number, tone in SWAPPED_BUTTONS.items():
        yield f"btn_color{number}_normal", _button(tone)
    yield "btn_xuanze_s_quvex", Picture(73, 34, panel(0, 0, 73, 34, SLATE, 10), (36, 1, 36, 32))
    yield "ui/round", centred(70, 70, medallion(35))
    for name, tone, mark in (
        ("close", RED, tube("M-8-10 8 6M8-10-8 6", 5.5, WHITE, 2.2)),
        ("plus", GREEN, tube("M-10-2H10M0-12V8", 5.5, WHITE, 2.2)),
        ("minus", BLUE, tube("M-10-2H10", 5.5, WHITE, 2.2)),
        ("back", BLUE, at(-1, -2, arrow(17, WHITE, 180))),
        ("help", SLATE, lettering("?", 0, -2, 21, PALE)),
    ):
        yield f"ui/{name}", centred(56, 56, knob(27, tone) + mark)
    yield "info_new", centred(40, 40, knob(19, BLUE) + tube("M0-2V7M0-10V-9.8", 4.5, WHITE, 1.8))
    for name, turn in (("right", 0), ("down", 90), ("left", 180), ("up", 270)):
        yield f"ui/chevron_{name}", centred(48, 48, at(0, 0, tube("M-7-15 8 0-7 15", 8, GOLD), turn=turn))
    for name, words, height in (("1", "x1", 22), ("2", "x2", 22), ("half", "x0.5", 19)):
        yield f"btn_speed_{name}", centred(64, 40, lettering(words, 0, 0, height, WHITE))


def _choices():
    yield "ui/tab", _tab(dark(STEEL, 0.15), EDGE)
    yield "ui/tab_selected", _tab(BRONZE, GOLD)
    yield "ui/check", centred(44, 44, box(-17, -17, 34, 34, 8, INK, 2.5, light(EDGE, 0.2)))
    yield "ui/check_mark", centred(44, 44, at(1, -1, tick(19, MINT)))
    yield "gou", centred(52, 52, tick(25, MINT))
    yield "hero_kuang2a_quvex", _focus(78, 7, 11, GOLD, 35)
    yield "item_focus", _focus(60, 4, 8, GOLD, 20)
    yield "skilllight", _focus(108, 9, 15, GOLD, 30)
    yield "clearFoodFocus", _focus(100, 6, 14, GOLD, 30)
    yield "tianjiakuang2_quvex", centred(
        85, 85, box(-40, -40, 80, 80, 13, INK, 3, EDGE, 0.7) + line("M-15 0H15M0-15V15", 7, light(EDGE, 0.3))
    )
    yield "com_redpoint", centred(24, 24, disc(0, 0, 10, "#ff4757", 3) + oval(-2.5, -3.5, 3.4, 2.2, WHITE, opacity=0.7))


def _bars():
    yield "ui/bar_track", Picture(64, 24, box(1, 1, 62, 22, 11, INK, 2, EDGE), (12, 0, 12, 0))
    for name, tone in BARS.items():
        yield f"ui/bar_{name}", _bar(tone)
    for name, tone in HP_BARS.items():
        yield name, _bar(tone)
    spokes = "".join(
        at(
            0,
            0,
            line("M0-20V-31", 11, opacity=0.5) + line("M0-20V-31", 7, light(SKY, i / 10), 0.2 + i * 0.09),
            turn=i * 36,
        )
        for i in range(10)
    )
    yield "l1", centred(80, 80, spokes)


def pictures():
    for family in (_surfaces, _buttons, _choices, _bars):
        yield from family()
