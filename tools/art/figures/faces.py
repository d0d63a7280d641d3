"""The skull, its expressions, and what marks or covers a face."""
from figures.paints import BONE, GLASS, GUNMETAL, IRON, LINE, ball, block, cel, lens
from palette import GOLD, INK, RED, WHITE, dark, light, mix
from svg import at, box, disc, fade, line, oval, path, tube

EYES = ("round", "lashes", "sharp", "sultry", "sleepy", "closed", "undead", "glowing")
# The near eye and the far one: centre and half width.
_SOCKETS = ((6, 10), (41, 8))
_THROAT = "#5a1626"

MOUTHS = {
    "smile": line("M17 36Q25 43 33 35", 3.5),
    "flat": line("M19 38H32", 3.5),
    "smirk": line("M17 38Q28 41 35 33", 3.5),
    "frown": line("M18 40Q25 34 33 39", 3.5),
    "grin": path("M13 33Q26 36 38 32Q36 45 26 45T13 33Z", WHITE, 3.5),
    "laugh": path("M16 33H35Q34 47 26 47T16 33Z", _THROAT, 3.5) + oval(26, 43, 5, 2.5, "#ff8a96"),
    "lips": path("M18 37Q22 32 26 35 29 32 33 36 26 45 18 37Z", "#d8344f"),
}
_SHOUT = path("M14 34Q25 29 37 33Q37 48 26 48T14 34Z", _THROAT, 3.5) + line("M18 35H33", 3, WHITE)
_GNASH = (
    path("M2 32Q24 23 48 31L43 46Q24 40 7 46Z", _THROAT, 4) + box(14, 28, 8, 8, 1, BONE) + box(31, 36, 7, 7, 1, BONE)
)
_GAPE = (
    path("M0 28Q24 20 50 27Q50 56 26 56T0 28Z", _THROAT, 4)
    + oval(26, 49, 11, 4, "#d95a70")
    + path("M8 27 13 37 19 25ZM32 25 38 36 43 26Z", BONE)
)


def skull(skin):
    return path(
        "M-58-6C-58-48-30-64 2-64 38-64 60-42 60-4 62 34 40 54 6 54-32 54-58 32-58-6Z",
        fade(light(skin, 0.1), mix(skin, "#a8503c", 0.14), -10, 54),
        LINE,
    ) + line("M-40-34Q-30-50-12-53", 5, WHITE, 0.35)


def ear(skin):
    return path("M-30 8C-40-2-52 6-49 18-47 27-39 31-30 27", skin, 4) + line("M-41 13q4 1 5 7", 2.5, dark(skin, 0.35))


def _eye(style, x, w, iris, skin, inward):
    """`inward` is +1 where the nose lies to the right of this eye."""
    if style == "closed":
        return line(f"M{x - w} 15Q{x} 3 {x + w} 15", 4.5)
    out = (
        oval(x, 13, w + 1.5, 14.5, INK)
        + oval(x, 15, w - 1.5, 10.5, fade(dark(iris, 0.55), light(iris, 0.2), 5, 22))
        + oval(x + 1, 13, w * 0.38, 5.5, INK)
        + oval(x + 3, 8, 3.6, 4, WHITE)
        + disc(x - 3, 20, 1.6, WHITE)
    )
    if style in ("sharp", "sultry", "sleepy"):
        slope = 0 if style == "sleepy" else 3.5 * inward
        left, right = f"{x - w - 3} {5 - slope}", f"{x + w + 3} {5 + slope}"
        out += path(f"M{left}V-4H{x + w + 3}L{right}Z", light(skin, 0.08)) + line(f"M{left}L{right}", 4.5)
    if style in ("lashes", "sultry"):
        out += line(f"M{x - w * inward} 4l{-6 * inward} -4", 4)
    return out


def _eyes(look):
    if look.eyes == "undead":
        return (
            oval(5, 5, 17, 17, dark(look.skin, 0.25))
            + oval(5, 3, 14, 15, "#fff6c9", 4)
            + oval(41, 6, 10, 11, "#fff6c9", 4)
            + disc(9, 4, 4.5, look.iris)
            + disc(43, 7, 3.5, look.iris)
        )
    if look.eyes == "glowing":
        return (
            path("M-12-6 20 6Q16 20 2 18T-12-6ZM54-4 32 7Q36 19 45 17T54-4Z", light(look.iris, 0.25), 4)
            + disc(6, 9, 4, WHITE)
            + disc(44, 9, 3, WHITE)
        )
    return "".join(_eye(look.eyes, x, w, look.iris, look.skin, inward) for (x, w), inward in zip(_SOCKETS, (1, -1)))


def expressions(look):
    """Every face that the animations switch between."""
    monster = look.eyes in ("undead", "glowing")
    stern = line("M-6-12 17-5M33-5 50-11", 4.5)
    if monster:
        brows, cheek, mouth, shout = "", "", _GNASH, _GAPE
    else:
        brows = (
            stern
            if look.eyes in ("sharp", "sultry")
            else line("M-3-8Q6-13 15-9M34-9Q41-13 48-8", 3, dark(look.skin, 0.7))
        )
        cheek, mouth, shout = oval(-11, 32, 9, 5, "#ff7a70", opacity=0.45), MOUTHS[look.mouth], _SHOUT
    shut = "".join(line(f"M{x - w} 13Q{x} 20 {x + w} 13", 4.5) for x, w in _SOCKETS)
    spirals = "".join(at(x, 11, line("M0 0q4-3 4 2t-7 4-4-9 10-5 8 10", 3), w / 9) for x, w in _SOCKETS)
    crosses = "".join(line(f"M{x - w * .8} 3l{w * 1.6} 17m0-17l{-w * 1.6} 17", 4.5) for x, w in _SOCKETS)
    return {
        "face": cheek + _eyes(look) + brows + mouth,
        "face_blink": cheek + shut + brows + mouth,
        "face_shout": cheek + _eyes(look) + stern + shout,
        "face_hurt": line("M-4 2 15 12-4 21M50 3 33 12 50 20", 4.5) + shout,
        "face_dizzy": spirals + line("M14 39q4-5 8 0t8 0 8 0", 3.5),
        "face_dead": crosses + path("M24 38v8q6 7 11 0v-9Z", "#ff8a96", 3) + line("M15 38H38", 3.5),
    }


def _moustache(tone):
    return cel("M25 27Q8 22 0 39 16 42 25 33 34 42 50 37 42 22 25 27Z", tone, 24, 42, 3.5)


def _glasses(frame, glass=WHITE):
    return "".join(
        disc(x, 12, r, glass, opacity=0.25) + disc(x, 12, r, "none", 3.5, frame) for x, r in ((5, 18), (43, 15))
    ) + line("M23 9h5M-13 8-32 4", 3.5, frame)


def _gas_mask(tone, glass=GLASS):
    return (
        tube("M-54 22-10 32", 6, dark(tone))
        + cel("M-12 30 26 18 60 26Q58 60 26 62T-12 30Z", tone, 20, 62, 4.5)
        + ball(-8, 46, 13, glass)
        + ball(34, 44, 15, IRON)
        + line("M28 38V50M34 36V52M40 38V50", 2.5)
    )


def _balaclava(tone):
    return cel(
        "M-59-6C-59-49-30-66 2-66 39-66 61-42 61-4 63 34 40 55 6 55-32 55-59 32-59-6Z"
        "M-4-6Q-18-6-18 12T-4 29H48Q58 29 58 12T48-6Z",
        tone,
        -66,
        54,
        4.5,
    )


# Painted on the skin, under the eyes and mouth.
MARKS = {
    "beard": lambda c: cel("M-30 10Q-22 32 0 30 26 22 48 30L60 18C66 54 44 72 18 72-14 72-36 50-30 10Z", c, 10, 72, 5)
    + oval(25, 39, 14, 8, light(c, 0.45)),
    "longbeard": lambda c: cel(
        "M-30 10Q-22 32 0 30 26 22 48 30L60 18C68 56 48 70 24 94-6 80-38 56-30 10Z", c, 10, 120, 5
    )
    + line("M10 56 16 72M36 56 32 70", 2.5, dark(c, 0.3)),
    "stubble": lambda c=INK: path("M-26 26Q20 32 57 26 48 52 6 52-18 50-26 26Z", c, opacity=0.16),
    "freckles": lambda c="#b5673c": "".join(
        disc(x, y, 1.9, c) for x, y in ((-12, 29), (-4, 33), (-14, 36), (3, 30), (46, 31), (52, 29))
    ),
    "soot": lambda c=INK: oval(-12, 32, 14, 8, c, opacity=0.35)
    + oval(46, 33, 9, 6, c, opacity=0.35)
    + oval(26, -12, 14, 6, c, opacity=0.25),
    "stitches": lambda c=INK: line("M18-46 44-28M22-34 30-46M33-27 41-39", 3, c),
    "cracks": lambda c: line("M-8-60-2-42-16-30-12-18M-2-42 16-34M44-46 36-30 46-18M-24 24-14 34-20 44", 4, c),
    "paint": lambda c: path("M5-30 14 0 5 34-4 0ZM41-24 48 4 41 28 35 4Z", c) + oval(25, 37, 30, 14, RED),
    "blush": lambda c: oval(0, 12, 22, 24, c, opacity=0.45) + oval(44, 12, 13, 22, c, opacity=0.45),
}

# Worn over the eyes and mouth, under the hair.
COVERS = {
    "moustache": _moustache,
    "curled": lambda c: cel(
        "M25 28Q12 24 4 33-4 34-3 24-14 38 4 42 18 42 25 34 32 42 46 41 62 36 54 24 54 33 46 33 38 24 25 28Z",
        c,
        24,
        42,
        3,
    ),
    "plaster": lambda c=BONE: at(
        -12, 33, box(-12, -5, 24, 10, 4, c, 2.5) + box(-4, -4, 8, 8, 0, dark(c, 0.2)), turn=-22
    ),
    "glasses": _glasses,
    "shades": lambda c: path("M-14 0H62L58 22Q44 30 32 20L26 8 20 22Q2 32-10 20Z", fade(light(c, 0.25), c, 0, 26), 4)
    + line("M-14 3-32 2", 4)
    + line("M-2 16 6 6M40 15 46 6", 3, WHITE, 0.6),
    "visor": lambda c: path("M-28-2Q20-8 64-2V22Q46 30 28 22 4 32-24 20Z", fade(light(c, 0.55), c, -4, 26), 4.5)
    + line("M-14 5H18M28 5h6", 3.5, WHITE, 0.8),
    "specs": lambda c: tube("M-56 2-10 10", 7, GUNMETAL)
    + "".join(disc(x, 10, r + 4, IRON, 4) + lens(x, 10, r, c, 3) for x, r in ((45, 12), (6, 15))),
    "eyepatch": lambda c=INK: line("M-50 26 54-28", 4, c) + path("M-9 2 20-6Q24 28 6 29-10 28-9 2Z", c),
    "monocle": lambda c=GOLD: disc(5, 12, 17, WHITE, opacity=0.25)
    + disc(5, 12, 17, "none", 4, c)
    + line("M-9 22Q-22 40-12 54", 2.5, c),
    "mask": lambda c: cel("M-36 20Q0 32 26 25L61 24Q58 50 22 64-24 56-36 20Z", c, 22, 62, 4.5)
    + line("M4 40Q26 46 46 38", 2.5, dark(c, 0.35)),
    "domino": lambda c: path(
        "M-26-8Q4-8 24 2 44-8 66-8 66 32 42 31L24 23 4 32Q-22 30-26-8ZM6 2Q-5 2-5 13T6 25 17 13 6 2ZM41 3Q32 3 32 13T41 24 50 13 41 3Z",
        c,
        3,
    ),
    "demon": lambda c: cel("M-32 18Q0 34 26 24L62 22Q60 52 24 62-22 56-32 18Z", c, 20, 62, 4.5)
    + path("M2 40Q26 46 50 37L46 47Q26 54 8 49Z", INK)
    + path("M4 48 6 28 15 47ZM38 47 48 26 48 45Z", BONE, 2),
    "rednose": lambda c=RED: lens(28, 20, 11, c),
    "cheeks": lambda c: ball(-20, 36, 21, c)
    + ball(58, 36, 13, c)
    + disc(-26, 30, 5, light(c, 0.5))
    + disc(-14, 44, 3, dark(c, 0.25))
    + path("M24 42V62Q30 74 36 62V42Z", c, 3),
    "tusks": lambda c=BONE: cel("M0 48Q-8 30 0 16 6 32 14 46ZM40 46Q48 32 52 18 60 34 52 48Z", c, 16, 48, 3.5),
    "grille": lambda c: block(6, 32, 42, 15, 4, c, 3) + line("M17 34v11M27 34v11M37 34v11", 2.5),
    "gasmask": _gas_mask,
    "balaclava": _balaclava,
}
