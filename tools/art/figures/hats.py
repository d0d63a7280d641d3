"""Whatever is worn over the hair. Each takes a main colour and, mostly, an accent."""
from figures.paints import BONE, GLASS, GUNMETAL, IRON, LEATHER, LINE, ball, block, cel, cloud, lens, shade
from palette import GOLD, GREEN, INK, PINK, RED, SKY, WHITE, YELLOW, dark, light
from shapes import star
from svg import at, box, disc, line, oval, path, polar, tube

_DOME = "M-69-16C-72-62-36-84 2-84 42-84 70-60 68-22Z"
_GLINT = line("M-46-46Q-36-66-14-71", 5, WHITE, 0.4)


def _dome(tone):
    return cel(_DOME, tone, -84, -16) + _GLINT


def _cuff(tone, height=18):
    return at(0, -24, block(-73, -height / 2, 145, height, 8, tone, 5), turn=-2.5)


def _peak(tone):
    return cel("M14-30Q64-44 98-22Q96-12 84-13Q50-22 14-20Z", tone, -36, -12, 5)


def _brimmed(crown, brim, tone, band):
    return cel(crown, tone, -104, -30) + path("M-55-52Q0-44 55-54L57-34H-57Z", band, 4) + cel(brim, tone, -50, -10)


def _cross(x, y, r, tone):
    return line(f"M{x - r} {y}h{2 * r}M{x} {y - r}v{2 * r}", r * 0.8, tone)


def _knot(tone):
    return cel("M-64-22-100-40-94-16ZM-64-20-94 4-74 12Z", tone, -40, 10, 4.5) + ball(-66, -21, 8, tone)


def _shell(tone):
    """A helmet that also covers the ear and the neck."""
    return cel("M-62 38C-90-20-58-84 2-84 44-84 72-60 69-20Q20-32-16-20L-22 34Q-42 48-62 38Z", tone, -84, 40) + _GLINT


def _hood(tone, lining=None):
    rim = "M66-6C62-40 20-46-2-32-26-16-26 30-6 58"
    return (
        cel(
            "M-6 60Q-50 66-68 34-82 4-76-30L-90-66-56-66C-20-96 76-88 70-10L66-6C62-40 20-46-2-32-26-16-26 30-6 58Z",
            tone,
            -84,
            60,
        )
        + tube(rim, 6, lining or light(tone, 0.25), 2.5)
        + line("M-52-30Q-60 4-48 36", 3, dark(tone, 0.45), 0.7)
    )


def _goggles(tone, strap=LEATHER):
    return tube("M-64-24Q-10-52 62-40", 9, strap) + "".join(
        disc(x, -44, r + 4, IRON, 4.5) + lens(x, -44, r, tone, 3) for x, r in ((46, 11), (12, 13))
    )


def _headphones(tone, accent=WHITE):
    return (
        tube("M-40 0C-48-50-30-80 4-80", 8, dark(tone, 0.2))
        + oval(-40, 12, 20, 25, shade(tone, -12, 36), 5)
        + oval(-42, 12, 9, 13, accent, 3)
    )


def _cat_ears(tone, accent=PINK):
    ear = cel("M-20 4-4-36 20 2Z", tone, -36, 4, 5) + path("M-8-3-3-18 7-4Z", accent)
    return at(38, -66, ear, turn=24) + _headphones(tone, accent) + at(-26, -72, ear, turn=-18)


def _headdress(tone, accent=GOLD):
    pompoms = "".join(
        line(f"M0-40L{x} {y - 20}", 3) + ball(x, y - 20, 10, (tone, SKY)[i % 2], 4)
        for i, (x, y) in enumerate(polar(80, angle) for angle in range(-66, 67, 22))
    )
    flower = cloud([(x - 52, y - 14, 8) for x, y in (polar(11, angle) for angle in range(0, 360, 72))], tone) + disc(
        -52, -14, 6, accent
    )
    return (
        pompoms
        + cel("M-62-30-56-68-30-62-14-84 8-70 30-82 40-60 60-62 62-30Q0-52-62-30Z", accent, -84, -30, 5)
        + lens(14, -56, 8, RED)
        + flower
    )


def _mushroom(tone, spots=BONE):
    dots = "".join(
        oval(x, y, r, r * 0.7, spots)
        for x, y, r in ((-52, -50, 14), (-12, -82, 16), (36, -66, 13), (66, -42, 9), (-4, -46, 9))
    )
    return (
        oval(0, -28, 84, 12, spots, 5)
        + cel("M-94-30C-88-84-40-104 2-104 48-104 90-80 96-32Q0-40-94-30Z", tone, -104, -30)
        + dots
    )


def _spikes(tone):
    return "".join(
        at(*polar(58, angle), cel("M-12 4 0-34 12 4Z", tone, -34, 4, 4.5), turn=angle) for angle in (-84, -52, -20, 12)
    )


def _space_helmet(tone, accent=GLASS):
    return (
        disc(0, -8, 78, accent, opacity=0.16)
        + path("M-30 62C-104 30-96-90 2-88Q30-88 52-70C-10-76-46-30-30 62Z", shade(tone, -88, 60), LINE)
        + disc(0, -8, 80, "none", LINE)
        + line("M52-50Q66-34 68-14", 5, WHITE, 0.8)
        + ball(-54, 6, 15, accent)
        + block(-44, 56, 88, 15, 7, tone)
    )


HATS = {
    "helmet": lambda c, a=None: cel("M-72 2C-78-60-38-84 2-84 44-84 68-60 68-30L80-22 78-15H-16L-28 2Z", c, -84, 0)
    + _GLINT
    + line("M-68-26H64", 5, dark(c, 0.35))
    + (star(22, -52, 14, a) if a else ""),
    "hardhat": lambda c: _dome(c)
    + cel("M-12-88Q8-92 24-84L34-28H6Z", light(c, 0.15), -90, -28, 4)
    + at(4, -22, block(-80, -7, 166, 14, 7, c, 5), turn=-2),
    "lamp": lambda c: block(34, -68, 26, 30, 6, GUNMETAL) + oval(60, -53, 11, 17, c, 4.5) + oval(61, -56, 4, 7, WHITE),
    "cap": lambda c, a=WHITE: ball(-2, -85, 6, c)
    + _dome(c)
    + line("M-4-82Q-20-56-18-22", 3, dark(c, 0.4))
    + _peak(dark(c, 0.15))
    + disc(28, -54, 11, a, 3.5),
    "backcap": lambda c, a=WHITE: at(0, 4, _peak(dark(c, 0.15)), (1.1, 1), mirror=True)
    + _dome(c)
    + path("M14-22Q14-50 32-50T50-22Z", dark(c, 0.6), 4)
    + block(12, -31, 40, 9, 3, a, 3),
    "flatcap": lambda c: cel("M-70-14C-78-60-30-82 14-78 50-74 78-54 84-32Z", c, -80, -16)
    + _peak(dark(c, 0.2))
    + line("M-40-54Q10-62 60-44", 3, dark(c, 0.4)),
    "peaked": lambda c, a=GOLD: cel("M-62-34-80-62Q-10-100 78-88L62-36Z", c, -96, -36)
    + at(0, -32, block(-66, -10, 130, 20, 5, dark(c, 0.4)), turn=-3)
    + line("M-58-30 58-36", 4, a)
    + _peak("#2b2b3a")
    + star(30, -64, 14, a),
    "beret": lambda c, a=GOLD: tube("M-8-86l-4-10", 5, c)
    + cel("M-58-26C-104-34-80-84-6-88 44-90 76-66 60-38Z", c, -88, -26)
    + tube("M-58-26Q0-46 60-38", 6, dark(c, 0.4), 2.5)
    + star(32, -60, 11, a),
    "fedora": lambda c, a=RED: _brimmed(
        "M-56-34-48-90Q-24-100 0-88 24-102 46-92L56-34Z", "M-88-38Q0-30 94-40Q96-20 60-18Q-60-10-88-38Z", c, a
    ),
    "cowboy": lambda c, a=LEATHER: _brimmed(
        "M-54-34-44-98Q-24-110 0-94 24-112 44-100L54-34Z",
        "M-106-60Q-80-34 0-36T110-62Q108-16 40-16H-40Q-102-16-106-60Z",
        c,
        a,
    ),
    "campaign": lambda c, a=LEATHER: _brimmed("M-56-34Q-46-84 0-104 46-84 56-34Z", "M-100-34H102V-22H-100Z", c, a)
    + line("M0-98V-66", 3, dark(c, 0.4)),
    "sunhat": lambda c, a=RED: _brimmed(
        "M-56-34C-58-100 58-100 56-34Z", "M-104-14Q-80-42 0-40T108-20L92-18 88-10 72-18Q0-26-70-14L-84-6-90-14Z", c, a
    ),
    "bucket": lambda c: cel("M-60-34-50-82Q0-92 50-82L60-34Z", c, -90, -34)
    + cel("M-60-42Q0-50 60-44L82-14Q0-28-82-6Z", dark(c, 0.1), -48, -8),
    "tophat": lambda c, a=RED: at(
        0,
        0,
        _brimmed("M-54-34-60-118Q0-128 60-118L54-34Z", "M-84-42Q0-30 86-44Q84-20 50-20H-50Q-82-20-84-42Z", c, a),
        turn=-5,
    ),
    "conical": lambda c: cel("M-108-18 0-100 110-22Q0-34-108-18Z", c, -100, -20)
    + line("M0-96-56-28M0-96-4-32M0-96 52-30", 2.5, dark(c, 0.4)),
    "beanie": lambda c: cel("M-66-24C-76-74-40-96-6-92 40-90 66-64 66-26Z", c, -92, -24)
    + line("M-34-76-40-38M-2-82V-40M30-74 36-40", 3, dark(c, 0.3))
    + _cuff(light(c, 0.15), 22),
    "bobble": lambda c, a=WHITE: cloud([(-10, -96, 12), (2, -98, 11)], a)
    + _dome(c)
    + line("M-52-48-36-58-20-48-4-58 12-48 28-58 46-48", 5, a)
    + _cuff(a),
    "nightcap": lambda c, a=WHITE: cel("M64-28C56-100-30-116-72-76Q-92-54-96-20L-66-46-64-24Z", c, -100, -24)
    + ball(-94, -14, 15, a)
    + _cuff(a, 24),
    "furhat": lambda c, a=BONE: _dome(c)
    + cloud(
        [(x, -34, 16) for x in range(-52, 60, 18)] + [(-54, -8, 17), (-50, 14, 17), (-46, 32, 14)], shade(a, -50, 50)
    ),
    "toque": lambda c: cloud([(-42, -84, 26), (-6, -98, 29), (34, -88, 26), (0, -70, 30)], shade(c, -120, -40))
    + at(0, -46, block(-56, -17, 114, 32, 6, c, 5), turn=-3)
    + line("M-22-84v16M16-88v18", 3, dark(c, 0.3)),
    "nursecap": lambda c, a=RED: cel("M-44-48-50-88Q6-106 56-86L48-48Q4-62-44-48Z", c, -100, -48)
    + _cross(10, -77, 9, a),
    "paperhat": lambda c, a=RED: cel("M-58-40-44-88 10-80 50-94 62-42Q0-54-58-40Z", c, -92, -40)
    + line("M-50-54Q0-66 54-56", 6, a),
    "sailorcap": lambda c, a="#35507f": cel("M-48-50C-40-96 44-96 50-50Z", c, -90, -50)
    + cel("M-58-30-70-62Q0-74 72-64L60-32Q0-44-58-30Z", c, -70, -30)
    + line("M-56-44Q0-56 58-46", 5, a),
    "tiara": lambda c, a=RED: cel("M-26-62-28-88-10-76 8-102 24-76 44-86 40-58Q8-70-26-62Z", c, -100, -60, 4.5)
    + lens(8, -78, 6, a, 3),
    "crown": lambda c, a=RED: cel("M-54-34-66-76-38-56-24-84-2-58 20-86 34-56 62-76 56-34Q0-48-54-34Z", c, -86, -34, 5)
    + lens(16, -52, 6, a, 3),
    "band": lambda c: _knot(c) + cel("M-66-30C-20-48 30-48 65-40L66-24C26-32-20-32-65-12Z", c, -46, -14, 5),
    "bandana": lambda c, a=WHITE: _knot(c)
    + cel("M-67-12C-74-58-36-80 2-80 42-80 68-58 66-28Q0-42-67-12Z", c, -80, -14)
    + "".join(disc(x, y, 4, a) for x, y in ((-44, -40), (-20, -60), (-8, -42), (16, -62), (38, -46))),
    "headscarf": lambda c: cel("M-66 14C-84-50-40-82 2-80 36-80 58-64 62-42Q-24-58-44 22Z", c, -80, 14)
    + cel("M26-66-2-100 22-98ZM30-66 62-94 64-70Z", c, -100, -66, 4.5)
    + ball(28, -68, 9, c),
    "bow": lambda c: at(
        -30, -68, cel("M0 0-34-24Q-44 0-34 22ZM0 0 34-24Q44 0 34 22Z", c, -24, 22, 5) + ball(0, 0, 9, c), turn=-22
    ),
    "pot": lambda c: at(
        0,
        0,
        tube("M-64-44H-112", 9, LEATHER)
        + cel("M-64-28-60-80Q0-90 60-80L64-28Z", c, -88, -28)
        + block(-72, -34, 144, 12, 6, c)
        + line("M-44-72V-44", 6, WHITE, 0.45),
        turn=-7,
    ),
    "firehelm": lambda c, a=GOLD: _dome(c)
    + cel("M-102 8Q-84-32-40-32H60L88-20 84-13H-30Q-66-10-102 8Z", dark(c, 0.1), -32, 6)
    + cel("M14-34V-76L36-92 58-74V-34Z", a, -90, -34, 4.5)
    + disc(36, -58, 8, c, 3),
    "crest": lambda c, a=RED: cel("M-64-20-104-16C-108-96-20-138 52-106L32-70Z", a, -126, -16)
    + line("M-68-52-88-66M-40-76-52-98M-4-86V-110", 3, dark(a, 0.4))
    + _shell(c)
    + line("M-14-34Q24-44 64-34", 3.5, dark(c, 0.45)),
    "feathercap": lambda c, a=RED: cel("M-24-56C-60-66-80-92-82-116-46-110-26-88-18-62Z", a, -116, -56, 4.5)
    + cel("M-66-26Q-50-92 0-86 44-76 72-34Z", c, -88, -26)
    + cel("M-74-18-70-52Q0-42 92-30Z", dark(c, 0.15), -52, -18, 5),
    "flyingcap": lambda c, a=GLASS: _shell(c) + ball(-42, 14, 12, dark(c, 0.2)) + _goggles(a),
    "scooter": lambda c, a=WHITE: _shell(c)
    + line("M-58-36Q-20-82 40-66", 8, a)
    + _peak("#2b2b3a")
    + ball(-42, 10, 9, a),
    "bikehelm": lambda c: line("M-30-18-12 50", 4)
    + cel("M-92-26C-60-84 50-108 74-26Q0-38-66-14Z", c, -88, -20)
    + line("M-48-44-28-60M-12-46 4-68M24-46 32-64", 7, dark(c, 0.6)),
    "riothelm": lambda c, a=GLASS: _shell(c)
    + path("M-22-22Q24-34 72-22V22Q24 36-18 24Z", a, opacity=0.5)
    + path("M-22-22Q24-34 72-22V22Q24 36-18 24Z", "none", 4.5)
    + line("M52-14 62 6", 4, WHITE, 0.8)
    + ball(-26, -6, 9, IRON),
    "earmuffs": lambda c: tube("M-40 0C-48-50-30-78 4-78", 6, c)
    + cloud([(x - 40, y + 12, 11) for x, y in (polar(11, a) for a in range(0, 360, 60))], shade(c, -10, 34))
    + disc(-40, 12, 8, light(c)),
    "antenna": lambda c: tube("M-20-62-28-98", 4, IRON)
    + lens(-29, -102, 9, c)
    + block(-64, -8, 30, 42, 10, GUNMETAL)
    + disc(-49, 13, 7, c)
    + line("M-30-54Q10-34 50-42", 3),
    "paperbag": lambda c: cel("M-62 54-66-72-50-80-34-72-16-80 2-72 20-80 38-72 54-80 66-72 64 54Z", c, -80, 54)
    + line("M-36-70-34 52", 3, dark(c, 0.35))
    + "".join(oval(x, 2, 11, 13, INK) + disc(x + 2, 2, 4, WHITE) for x in (6, 42))
    + line("M10 32Q24 42 40 30", 4),
    "horns": lambda c: cel("M-34-48Q-66-62-58-104-42-78-12-64ZM28-60Q52-74 56-102 74-66 48-44Z", c, -104, -46, 5),
    "welder": lambda c, a=YELLOW: cel("M-24-56Q24-72 66-50L72 30Q60 64 24 64T-22 36Z", c, -66, 64)
    + box(0, -10, 62, 26, 5, INK)
    + box(5, -5, 52, 16, 3, a)
    + tube("M-60-20-26-14", 8, LEATHER)
    + ball(-22, -14, 9, IRON),
    "redcross": lambda c=GREEN: disc(26, -55, 15, WHITE, 3.5) + _cross(26, -55, 7, c),
    "hood": _hood,
    "goggles": _goggles,
    "headphones": _headphones,
    "catears": _cat_ears,
    "headdress": _headdress,
    "mushroom": _mushroom,
    "spikes": _spikes,
    "spacehelm": _space_helmet,
}
