"""Rarity plates, stars, ranks and the other small marks of standing."""
from glyphs import glyph
from lettering import lettering
from palette import (
    BLUE,
    BROWN,
    EDGE,
    GOLD,
    GREEN,
    INK,
    MINT,
    NIGHT,
    ORANGE,
    PALE,
    RARITY,
    RED,
    SILVER,
    SKY,
    TEAL,
    VIOLET,
    WHITE,
    dark,
    light,
)
from shapes import arrow, medallion, plate, rays, rim, shield, star
from svg import Picture, at, box, centred, disc, fade, glow, linear, path, polygon, star_points

DIVISIONS = (BROWN, SILVER, GOLD, TEAL, SKY, VIOLET, ORANGE, RED)
# Passive, active, ultimate, triggered, chanted.
SKILL_TAGS = (
    ("aura", RARITY[5]),
    ("fist", RARITY[3]),
    ("crowned-skull", RARITY[6]),
    ("power-lightning", RARITY[2]),
    ("sands-of-time", RARITY[4]),
)


def _rarities():
    for rarity, tone in RARITY.items():
        yield f"item_color_{rarity}", Picture(85, 85, plate(tone))
        yield f"skill_color_{rarity}", Picture(85, 85, plate(tone))
        yield f"rare_glowimage_{rarity}", centred(512, 512, glow(0, 0, 256, tone, 0.75))
        # Dark where the name stands, which has the same color.
        wash = linear(0, 0, 480, 0, ((0, tone, 0.5), (0.26, tone, 0.13), (1, tone, 0.04)))
        washed = box(0, 0, 480, 120, 12, "#171b29") + box(0, 0, 480, 120, 12, wash)
        yield f"ui_equip_rare_{rarity}_bg", Picture(480, 120, washed, (14,) * 4)
        yield f"icon_event{rarity}", Picture(85, 85, plate(tone) + lettering("DCBASX"[rarity - 1], 42.5, 42, 36, tone))
    yield "item_color_glow", Picture(
        85, 85, "".join(box(i * 3, i * 3, 85 - i * 6, 85 - i * 6, 20 - i * 2, WHITE, opacity=0.35) for i in range(5))
    )
    yield "hero_kuang5_quv", Picture(85, 85, plate(ORANGE))
    yield "ui/slot", Picture(85, 85, box(2, 2, 81, 81, 13, INK, 3, EDGE, 0.7), (16,) * 4)
    for name in ("item_bg_1", "item_bg_4", "item_bg_5", "item_bg_5_2"):
        yield name, Picture(85, 85, rim(SILVER))
    yield "ui/rays", centred(400, 400, rays(200, WHITE))
    yield "ui/glow", centred(200, 200, glow(0, 0, 100, WHITE))


def _wings(tone, feathers):
    wing = "".join(
        at(
            26,
            6 - i * 2,
            path("M0-8Q22-12 36 0Q20 10 0 8Z", fade(light(tone, 0.5), tone, -8, 8), 3.5),
            turn=24 - i * 27,
        )
        for i in range(feathers)
    )
    return wing + at(0, 0, wing, mirror=True)


def _division(number, tone):
    crown = glyph("crown", 0, -45, 44, GOLD) if number > 6 else ""
    return centred(128, 128, _wings(tone, number // 2) + at(0, 6, shield(48, tone) + star(0, 0, 21, tone)) + crown)


def _ranks():
    for number, tone in enumerate(DIVISIONS, 1):
        yield f"icon_contest_{number}", _division(number, tone)
    yield "icon_r1", centred(96, 96, medallion(47))
    for level in range(1, 11):
        tone = RARITY[min(6, level // 2 + 1)]
        yield f"zhandoudengji_{level}_quvex", centred(56, 56, shield(27, tone) + lettering(str(level), 0, -1, 17, PALE))
    for level in range(1, 16):
        tone = (BLUE, VIOLET, RED)[(level - 1) // 5]
        yield f"v{level}", centred(
            60,
            30,
            box(-28, -13, 56, 26, 9, fade(tone, dark(tone), -13, 13), 3) + lettering(f"V{level}", 0, 0, 13, GOLD),
        )
    for place, tone in enumerate((GOLD, SILVER, BROWN), 1):
        ribbon = path("M-18 8-24 34-12 29-4 36 0 12 4 36 12 29 24 34 18 8Z", RED, 3)
        medal = polygon(star_points(29, 25, 12), fade(light(tone), dark(tone, 0.15), -28, 28), 3) + disc(
            0, 0, 19, dark(tone, 0.25)
        )
        yield f"icon_rank_{place}", centred(72, 76, ribbon + at(0, -6, medal + lettering(str(place), 0, 0, 21, WHITE)))
    for digit in range(10):
        yield f"number_rank_{digit}", centred(16, 22, lettering(str(digit), 0, 0, 13, GOLD))


def _tag(name, tone):
    return centred(
        36, 36, disc(0, 0, 16, fade(dark(tone, 0.3), dark(tone, 0.7), -16, 16), 3) + glyph(name, 0, 0, 24, tone)
    )


def _marks():
    yield "star_1", centred(26, 26, star(0, 1, 12))
    yield "star_2", centred(26, 26, at(0, 1, polygon(star_points(12, 6.2), NIGHT, 2, EDGE)))
    yield "arrow", centred(32, 32, arrow(15, MINT))
    yield "icon_up1_quvex", centred(26, 26, arrow(12, MINT, -90))
    yield "ui/arrow_down", centred(26, 26, arrow(12, RED, 90))
    for number, (name, tone) in enumerate(SKILL_TAGS):
        yield f"skill_skillTag{number}", _tag(name, tone)
    yield "skillTag_lock", _tag("padlock", SILVER)
    yield "ui/new", centred(56, 26, box(-26, -11, 52, 22, 8, RED, 3) + lettering("NEW", 0, 0, 11, WHITE))
    yield "icon_EXP_up", centred(52, 28, lettering("EXP", 0, 0, 15, MINT))
    yield "icon_huoyue_EXP", _experience(ORANGE)
    yield "icon_union_EXP", _experience(VIOLET)
    yield "icon_zhujue_EXP", _experience(BLUE)
    yield "ui/exp", _experience(GREEN)


def _experience(tone):
    return centred(
        64,
        64,
        polygon(star_points(30, 24, 8), fade(light(tone), dark(tone, 0.2), -30, 30), 3)
        + lettering("EXP", 0, 0, 15, WHITE),
    )


def pictures():
    for family in (_rarities, _ranks, _marks):
        yield from family()
