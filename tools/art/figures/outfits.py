"""Clothes, drawn upwards from the hips at (0, 0) to the neck at y = -68."""
from typing import NamedTuple

from figures.paints import BONE, IRON, LEATHER, LINE, ball, block, cel, cloud, shade
from palette import GOLD, INK, RED, SKY, WHITE, YELLOW, dark, light
from shapes import star
from svg import at, box, disc, line, oval, path, tube

_SHIRT = "M-26-70H26Q36-40 35 4Q0 14-35 4Q-36-40-26-70Z"
_LONG = "M-26-70H26Q36-30 42 22Q0 32-46 22Q-38-30-26-70Z"
_TORN = "M-26-70H26Q36-40 36 8L24 0 16 12 4 2-8 13-18 2-28 11-36 2Q-36-40-26-70Z"


class Outfit(NamedTuple):
    """Sleeves of None leave the arms bare; trousers of None, the legs."""

    torso: str
    sleeves: str
    trousers: str
    cuffs: str = ""


def _cloth(d, tone):
    return cel(d, tone, -70, 20)


def _belt(tone=LEATHER, buckle=GOLD):
    return path("M-35-14Q0-8 35-14V-3Q0 3-35-3Z", tone, 3) + box(5, -13, 14, 14, 3, buckle, 3)


def _lapels(under, edge, hem):
    return path(f"M-2-68H22L24 {hem}H4Z", under, 3) + path("M-12-70-2-68 4-36-12-52ZM30-68 22-68 22-38 32-52Z", edge, 3)


def _buttons(tone):
    return "".join(disc(12, y, 3, tone) for y in (-46, -32, -18))


def _bib_and_braces(tone):
    return (
        cel("M-35-22H-14V-46H26V-22H35V4Q0 14-35 4Z", tone, -46, 10, 4)
        + tube("M-10-46-16-66M22-46V-66", 5, tone, 2)
        + disc(-8, -40, 3, GOLD)
        + disc(20, -40, 3, GOLD)
    )


def _bands(tone, heights, width=7):
    return "".join(line(f"M-29 {y}Q0 {y + 6} 29 {y}", width, tone) for y in heights)


def _plaid(tone, over):
    checks = _bands(dark(tone, 0.35), (-56, -40), 4) + line("M-22-64V-24M29-56V-24", 4, dark(tone, 0.35))
    return Outfit(_cloth(_SHIRT, tone) + checks + _bib_and_braces(over), tone, over)


def _dress(tone, trim=WHITE):
    frill = cloud([(x, 20 - abs(x) * 0.12, 8) for x in range(-44, 45, 11)], trim)
    return Outfit(
        frill
        + _cloth("M-24-70H24L28-26Q46-6 50 14Q0 26-50 14Q-46-6-28-26Z", tone)
        + tube("M-27-24Q0-18 27-24", 6, trim, 2)
        + line("M-18-10-24 12M14-10 20 12", 2.5, dark(tone, 0.4)),
        tone,
        None,
        trim,
    )


def _armour(tone, under):
    plates = cel("M-30-62H30L34-18Q0-8-34-18Z", tone, -62, -10, 4) + line("M-28-40Q0-32 30-40", 3, dark(tone, 0.5))
    return Outfit(
        _cloth(_SHIRT, under) + plates + _belt() + block(-32, -16, 16, 18, 3, tone, 3), under, dark(under, 0.25), tone
    )


OUTFITS = {
    "tee": lambda c, a="#35507f": Outfit(_cloth(_SHIRT, c) + star(10, -34, 12, a), None, a),
    "jacket": lambda c, a=WHITE: Outfit(
        _cloth(_SHIRT, c) + _lapels(a, light(c, 0.2), -8) + _belt(), c, dark(c, 0.5), light(c, 0.25)
    ),
    "coat": lambda c, a=GOLD: Outfit(
        _cloth(_LONG, c) + line("M-40 17Q0 26 37 17", 4, a) + _lapels(dark(a, 0.3), a, 25) + _belt(), c, "#3a3a50", a
    ),
    "labcoat": lambda c, a=SKY: Outfit(
        _cloth(_LONG, c) + _lapels(a, c, 25) + box(-30, -6, 18, 16, 3, dark(c, 0.1), 2.5), c, dark(a, 0.5)
    ),
    "fatigues": lambda c, a=GOLD: Outfit(
        _cloth(_SHIRT, c)
        + oval(-18, -26, 10, 6, dark(c, 0.3))
        + oval(24, -50, 6, 8, dark(c, 0.3))
        + _buttons(a)
        + _belt(),
        c,
        dark(c, 0.25),
        dark(c, 0.3),
    ),
    "suit": lambda c, a=RED: Outfit(
        _cloth(_SHIRT, c)
        + path("M-6-68H28L12-22Z", WHITE, 3)
        + path("M8-62H16L19-36 12-24 5-36Z", a, 2.5)
        + disc(12, -10, 3, a),
        c,
        dark(c, 0.15),
        WHITE,
    ),
    "waistcoat": lambda c, a=WHITE: Outfit(
        _cloth(_SHIRT, c) + path("M-6-68H28L12-36Z", a, 3) + disc(12, -26, 3, GOLD) + disc(12, -12, 3, GOLD),
        a,
        "#37344a",
        c,
    ),
    "overalls": lambda c, a=WHITE: Outfit(_cloth(_SHIRT, a) + _bib_and_braces(c), a, c),
    "jumpsuit": lambda c, a=WHITE: Outfit(
        _cloth(_SHIRT, c) + line("M12-66V6M-28-46-12-38", 6, a) + _belt(a, IRON), c, c, a
    ),
    "robe": lambda c, a=WHITE: Outfit(
        _cloth(_LONG, c)
        + line("M-40 17Q0 26 37 17", 4, a)
        + tube("M-12-68 14-30M26-68 6-22", 5, a, 2)
        + block(-36, -24, 72, 15, 4, a, 3.5)
        + cel("M12-12 8 16 22 14 20-12Z", a, -12, 16, 3),
        c,
        dark(c, 0.5),
        a,
    ),
    "hoodie": lambda c, a=WHITE: Outfit(
        oval(-18, -62, 26, 15, dark(c, 0.15), 5)
        + _cloth(_SHIRT, c)
        + path("M-10-22H24L30-4H-16Z", dark(c, 0.18), 3)
        + line("M4-60V-40M20-60V-44", 3, a),
        c,
        "#44507a",
        dark(c, 0.25),
    ),
    "parka": lambda c, a=WHITE: Outfit(
        _cloth(_LONG, c)
        + _buttons(dark(c, 0.5))
        + cloud([(x, 19, 8) for x in range(-38, 39, 11)], a)
        + cloud([(x, -62, 10) for x in range(-26, 29, 13)], a),
        c,
        dark(c, 0.45),
        a,
    ),
    "hivis": lambda c, a: Outfit(
        _cloth(_SHIRT, c) + _bands(BONE, (-26, -10)) + line("M-12-64V-26M22-64V-26", 6, BONE), a, dark(a, 0.3)
    ),
    "striped": lambda c, a=WHITE: Outfit(_cloth(_SHIRT, c) + _bands(a, (-52, -36, -20, -4)), c, dark(c, 0.55), a),
    "apron": lambda c, a=WHITE: Outfit(
        _cloth(_SHIRT, c)
        + cel("M-8-58H26L30-26 38 22Q6 30-24 22L-14-26Z", a, -58, 30, 4)
        + line("M-33-24H32", 4, dark(a, 0.4))
        + box(-4, -10, 24, 16, 4, dark(a, 0.15), 2.5),
        c,
        dark(c, 0.5),
    ),
    "poncho": lambda c, a=RED: Outfit(
        _cloth(_SHIRT, "#4a78b8") + _cloth("M-26-70H26L48-16 6 14-50-16Z", c) + line("M-40-22 6 3 39-22", 5, a),
        c,
        "#35507f",
    ),
    "rags": lambda c, a="#4b4560": Outfit(
        _cloth(_TORN, c)
        + at(14, -24, box(-9, -8, 18, 16, 2, light(c, 0.25), 2.5), turn=12)
        + line("M-22-22l6 8 5-6", 3),
        c,
        a,
    ),
    "gown": lambda c: Outfit(
        at(0, 8, _cloth(_TORN, c), (1.08, 1.1))
        + "".join(disc(x, y, 3, dark(c, 0.35)) for x, y in ((-18, -10), (4, -22), (22, -4), (18, -46), (0, 2))),
        None,
        None,
    ),
    "carapace": lambda c, a=RED: Outfit(
        _cloth(_SHIRT, c) + "".join(line(f"M-28 {y}L8 {y + 12} 30 {y}", 5, a) for y in (-56, -38, -20)), c, c, a
    ),
    "plaid": _plaid,
    "dress": _dress,
    "armour": _armour,
}

# Worn over the outfit.
TRIMMINGS = {
    "scarf": lambda c: cel("M-22-62-66-66-56-52-68-38-20-50Z", dark(c, 0.15), -66, -38, 4.5)
    + cel("M-31-72Q0-60 32-72L31-55Q0-42-30-55Z", c, -72, -46, 4.5),
    "satchel": lambda c: tube("M24-64-26-10", 5, c, 2)
    + block(-48, -18, 34, 28, 5, c)
    + path("M-47-14H-15L-31-2Z", light(c), 2.5),
    "bandolier": lambda c: tube("M24-64-30-6", 9, LEATHER, 2)
    + "".join(at(18 - i * 11, -57 + i * 12, box(-3, -7, 6, 14, 2, c, 2), turn=-46) for i in range(5)),
    "medals": lambda c=GOLD: "".join(
        box(x - 3, -56, 7, 9, 0, ribbon) + disc(x, -44, 4.5, c, 2) for x, ribbon in ((8, RED), (19, SKY), (29, YELLOW))
    ),
    "bib": lambda c: cel("M-16-66H30Q34-22 8-20-18-24-16-66Z", c, -66, -20, 4)
    + oval(12, -36, 7, 5, RED)
    + disc(0, -44, 3, RED),
    "studs": lambda c=IRON: cel("M-40-54-58-72-34-68-36-88-18-72Z", c, -88, -54, 3.5)
    + oval(-24, -58, 19, 13, shade(c, -70, -46), 4),
    "ruff": lambda c: cloud([(x, -60, 10) for x in range(-30, 35, 12)], c),
}

# Carried on the back, around a point between the shoulders.
PACKS = {
    "cape": lambda c: cel("M14-6H-14Q-50 30-66 92L-42 86-28 98-8 88 20 92Z", c, -6, 96)
    + line("M-22 30Q-36 56-40 76", 3, dark(c, 0.45)),
    "pack": lambda c: block(-62, -4, 50, 66, 12, c, LINE)
    + block(-68, 28, 20, 26, 5, dark(c, 0.2), 4)
    + block(-70, -14, 56, 20, 10, BONE),
    "tank": lambda c: tube("M-38 56Q-36 80 6 62", 6, INK, 1)
    + block(-46, -14, 14, 14, 3, IRON)
    + block(-56, -4, 34, 64, 15, c, LINE)
    + box(-54, 20, 30, 9, 0, WHITE, opacity=0.7),
    "flags": lambda c: "".join(
        at(-8, 30, line("M0 0V-96", 4) + cel("M0-96-30-74 0-58Z", c, -96, -58, 4) + ball(0, -98, 4, GOLD, 3), turn=turn)
        for turn in (-52, -78)
    ),
}
