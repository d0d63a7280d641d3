"""Weapons, pointing right from the hand that grips them at (0, 0)."""
from typing import NamedTuple

from figures.paints import BLADE, BONE, GLASS, GUNMETAL, IRON, LEATHER, WOOD, ball, block, cel, lens
from palette import GOLD, GREEN, ORANGE, RED, SKY, WHITE, YELLOW, dark, light
from shapes import star
from svg import at, box, disc, line, oval, path, tube


class Weapon(NamedTuple):
    """A firearm flashes at its muzzle, and one with `shells` throws them out."""

    body: str = ""
    muzzle: tuple = (0, 0)
    flash: bool = False
    shells: bool = False


def _firearm(body, muzzle):
    return Weapon(body, muzzle, flash=True, shells=True)


_GRIP = cel("M-6-10H10L6 16H-10Z", LEATHER, -10, 16, 4)


def _stock(tone):
    return cel("M-44-22H-6V-6L-20-4-44 6Z", tone, -22, 6, 4.5)


def _barrel(x, length, width=9, tone=IRON, y=-16):
    return block(x, y - width / 2, length, width, 2, tone, 4)


def _rifle(c=GUNMETAL, a=WOOD):
    return _firearm(
        _stock(a)
        + _GRIP
        + cel("M18-8H33Q33 8 42 18L28 24Q18 12 18-8Z", dark(c, 0.1), -8, 24, 4)
        + _barrel(70, 30)
        + path("M86-20V-30L93-20Z", c, 3)
        + block(-10, -26, 54, 20, 4, c)
        + block(42, -25, 34, 17, 5, a)
        + block(6, -35, 24, 9, 3, GLASS, 3.5),
        (102, -16),
    )


def _ray_gun(c=WHITE, a=GLASS):
    return Weapon(
        _stock(c)
        + _GRIP
        + _barrel(76, 22, 12, a)
        + cel("M-12-30H56L86-24V-8L30-2H-12Z", c, -30, -2, 4.5)
        + line("M8-17H66", 6, a)
        + path("M10-30 0-42H26L40-30Z", a, 3.5),
        (100, -16),
        flash=True,
    )


def _smg(c=GUNMETAL, a=ORANGE):
    return _firearm(
        tube("M-12-18H-34V-2", 4, IRON, 2.5)
        + _GRIP
        + block(22, -8, 13, 36, 3, a, 4)
        + _barrel(56, 20, 11)
        + block(-14, -29, 74, 23, 6, c)
        + line("M32-20h4M44-20h4", 5, dark(c, 0.6))
        + line("M-4-19H18", 5, a),
        (78, -16),
    )


def _drum_gun(c=GUNMETAL, a=WOOD):
    return _firearm(
        _stock(a)
        + _GRIP
        + _barrel(46, 40, 11)
        + block(-10, -26, 62, 18, 4, c)
        + ball(28, 4, 17, c)
        + disc(28, 4, 5, GOLD, 2.5),
        (88, -16),
    )


def _silenced(c=GUNMETAL, a=SKY):
    return Weapon(_smg(c, a).body + block(66, -25, 42, 18, 6, dark(c, 0.2)), (110, -16), shells=True)


def _machine_gun(c=GUNMETAL, a="#6f8a4c"):
    return _firearm(
        _stock(c)
        + _GRIP
        + _barrel(96, 20, 13)
        + block(50, -28, 52, 23, 6, IRON)
        + "".join(disc(x, -17, 3.5, dark(IRON, 0.7)) for x in (64, 77, 90))
        + tube("M10-32V-42H36V-32", 3, c, 2.5)
        + block(-12, -33, 66, 30, 5, c)
        + block(16, -6, 30, 30, 4, a)
        + line("M22 6H40", 4, GOLD),
        (118, -16),
    )


def _minigun(c=GUNMETAL, a=RED):
    barrels = "".join(_barrel(44, 70, 10, light(c, 0.3), y) for y in (-27, -5, -16))
    belt = "".join(block(14 - i * 5, 2 + i * 8, 22, 8, 3, GOLD, 2.5) for i in range(4))
    return _firearm(
        belt
        + barrels
        + block(92, -36, 11, 40, 3, a)
        + block(-22, -38, 74, 42, 12, c)
        + block(36, -38, 12, 42, 2, a, 4),
        (116, -16),
    )


def _cannon(c=GUNMETAL, a=GLASS):
    return Weapon(
        _GRIP
        + cel("M50-30 102-42V10L50-2Z", c, -42, 10, 5)
        + block(-24, -36, 82, 38, 14, c, 5)
        + block(96, -46, 14, 60, 6, a)
        + lens(24, -17, 11, a),
        (112, -16),
        flash=True,
    )


def _corn_gun(c=YELLOW, a=GREEN):
    kernels = line("M30-25H100M30-15H104", 2, dark(c, 0.4)) + "".join(
        line(f"M{x}-33V-7", 2, dark(c, 0.4)) for x in range(48, 104, 11)
    )
    return Weapon(
        _stock(WOOD)
        + _GRIP
        + block(10, -36, 102, 32, 16, c)
        + kernels
        + cel("M-12-20Q0-52 56-44 30-34 26-20 34-4 60 4 0 10-12-20Z", a, -46, 6, 4.5),
        (114, -20),
        flash=True,
    )


def _long_rifle(c=GUNMETAL, a=GLASS):
    return _firearm(
        _stock(c)
        + _GRIP
        + _barrel(60, 66, 8)
        + _barrel(118, 16, 14, c)
        + block(-10, -24, 82, 17, 5, c)
        + box(18, -30, 10, 8, 0, IRON, 3)
        + cel("M0-41H34L50-45V-25L34-29H0Z", dark(c, 0.2), -45, -25, 4)
        + oval(50, -35, 4, 9, a, 3),
        (136, -16),
    )


def _railgun(c=WHITE, a=GLASS):
    return Weapon(
        _stock(c)
        + _GRIP
        + line("M50-16H124", 9, a)
        + cel("M40-32H118L134-22H40ZM40-10H134L118 0H40Z", IRON, -32, 0, 4)
        + block(-12, -34, 64, 30, 8, c)
        + lens(28, -19, 8, a),
        (134, -16),
        flash=True,
    )


def _crossbow(c=WOOD, a=GREEN):
    return Weapon(
        _stock(c)
        + _GRIP
        + line("M62-58 22-18 62 24", 2.5, BONE)
        + block(-10, -22, 96, 13, 4, c)
        + tube("M62-58Q98-17 62 24", 6, a)
        + tube("M24-24H94", 3, BONE, 2)
        + path("M92-31 108-24 92-17Z", BLADE, 3),
        (106, -22),
    )


def _bazooka(c="#6f8a4c", a=ORANGE):
    return Weapon(
        _GRIP
        + cel("M-40-32-62-40V2L-40-6Z", dark(c, 0.2), -40, 2, 4.5)
        + block(-44, -34, 130, 29, 5, c)
        + box(44, -32, 8, 25, 0, a)
        + block(80, -41, 22, 43, 6, a)
        + block(58, -46, 10, 13, 2, IRON, 3.5),
        (104, -20),
        flash=True,
    )


def _rocket(c=GUNMETAL, a=RED):
    return Weapon(
        _GRIP
        + cel("M72-28Q92-50 126-19 92 12 72-10Z", a, -40, 2, 4.5)
        + line("M96-33V-5", 5, WHITE)
        + block(-52, -31, 128, 24, 5, c)
        + block(-60, -36, 14, 34, 4, IRON)
        + block(20, -33, 30, 28, 3, WOOD, 4),
        (112, -19),
        flash=True,
    )


def _firework(c=RED, a=GOLD):
    return Weapon(
        _GRIP
        + block(-46, -36, 128, 32, 4, c)
        + "".join(path(f"M{x}-34h10l-12 28h-10Z", a) for x in (-20, 14, 48))
        + cel("M80-44 120-20 80 4Z", a, -44, 4, 4.5)
        + line("M-46-20q-14 0-16-14", 3)
        + star(-63, -38, 9),
        (112, -20),
        flash=True,
    )


def _bottle(c=ORANGE, a=RED):
    return Weapon(
        _GRIP
        + cel("M-32-42H48Q66-42 78-28H98V-12H78Q66 2 48 2H-32Q-44-20-32-42Z", c, -42, 2, 5)
        + box(4, -40, 38, 40, 0, WHITE)
        + disc(23, -20, 11, a)
        + block(94, -32, 13, 24, 3, a)
        + line("M-24-33H-4", 4, WHITE, 0.6),
        (108, -20),
    )


def _grenade_gun(c=GUNMETAL, a=RED):
    return Weapon(
        _stock(WOOD)
        + _GRIP
        + block(48, -32, 46, 27, 4, c)
        + block(-10, -28, 24, 22, 4, c)
        + block(12, -38, 42, 42, 9, a)
        + line("M16-24H50M16-10H50", 3, dark(a, 0.5)),
        (96, -18),
        flash=True,
    )


def _gift_mortar(c=GREEN, a=RED):
    gift = block(92, -36, 32, 34, 3, a) + line("M108-34V-4M94-19H122", 5, GOLD)
    return Weapon(gift + _cannon(c, GOLD).body, (118, -18), flash=True)


def _flamer(c=GUNMETAL, a=ORANGE):
    return Weapon(
        _GRIP
        + block(18, -8, 40, 22, 11, a)
        + _barrel(40, 40, 12)
        + block(-20, -28, 66, 22, 7, c)
        + cel("M72-26 98-32V0L72-6Z", c, -32, 0, 4.5)
        + cel("M100-8Q104-30 112-34 112-24 120-18 118-4 100-8Z", YELLOW, -34, -4, 3),
        (102, -16),
        flash=True,
    )


def _coil_gun(c=GUNMETAL, a=GLASS):
    rings = "".join(block(x, -16 - r, 9, 2 * r, 4, a, 3.5) for x, r in ((46, 20), (60, 16), (74, 12)))
    return Weapon(
        _GRIP
        + _barrel(36, 56, 8)
        + rings
        + block(-18, -32, 60, 28, 13, c)
        + lens(96, -16, 9, a)
        + line("M2-18l8-6 4 10 10-6", 3, a),
        (102, -16),
    )


def _megaphone(c=WHITE, a=RED):
    return Weapon(
        _GRIP
        + cel("M24-28Q60-32 84-54V18Q60-4 24-8Z", c, -50, 16, 5)
        + block(-12, -32, 42, 28, 10, a)
        + oval(85, -18, 10, 37, a, 4.5)
        + oval(87, -18, 4, 12, dark(a, 0.6)),
        (96, -18),
    )


def _washer(c=YELLOW, a=SKY):
    return Weapon(
        tube("M-2 12Q-10 36-40 18", 5, a, 2.5)
        + _GRIP
        + _barrel(40, 56, 7)
        + block(-14, -28, 62, 22, 9, c)
        + cel("M90-21 106-27V-5L90-11Z", a, -27, -5, 4)
        + lens(116, -34, 7, a, 2.5)
        + lens(104, -46, 4.5, a, 2.5),
        (108, -16),
    )


def _prism_gun(c=WHITE, a=RED):
    return Weapon(
        _GRIP
        + tube("M44-26 64-40H80M44-8 64 6H80", 4, IRON, 2.5)
        + block(-18, -30, 68, 26, 10, c)
        + line("M0-17H34", 5, a)
        + path("M58-17 82-35 112-17Z", light(a), 4)
        + path("M58-17 82 1 112-17Z", SKY, 4),
        (112, -17),
    )


def _pistol(c=GUNMETAL, a=LEATHER):
    return _firearm(
        cel("M-7-12H11L7 18H-11Z", a, -12, 18, 4)
        + block(-12, -27, 60, 18, 4, c)
        + line("M-2-22v8M4-22v8", 2, dark(c, 0.6))
        + box(38, -32, 6, 6, 1, IRON, 3),
        (50, -18),
    )


def _revolver(c=IRON, a=WOOD):
    return Weapon(
        cel("M-7-12H11L5 18H-13Z", a, -12, 18, 4)
        + _barrel(20, 44, 11, c, -21)
        + path("M-8-24-16-34-2-28Z", c, 3)
        + block(-8, -29, 34, 22, 7, c)
        + line("M6-22H20M6-14H20", 2.5),
        (66, -21),
        flash=True,
    )


def _syringe(c=WHITE, a=GREEN):
    return Weapon(
        _GRIP
        + tube("M50-20H72", 2, BLADE, 2)
        + tube("M-24-30v20m0-10h14", 3, IRON, 2.5)
        + block(-12, -31, 62, 22, 6, c)
        + box(14, -27, 32, 14, 3, a)
        + line("M22-28v6M32-28v6", 2),
        (72, -20),
    )


def _haft(start, end, tone=WOOD):
    return tube(f"M{start} 0H{end}", 7, tone, 3.5)


def _spear(c=BLADE, a=WOOD, tassel=""):
    return Weapon(_haft(-56, 100, a) + tassel + cel("M96 0 110-13 146 0 110 13Z", c, -13, 13, 4.5))


# The model decides how a weapon is held; any weapon of a fitting kind can go with it.
WEAPONS = {
    "rifle": _rifle,
    "raygun": _ray_gun,
    "smg": _smg,
    "drumgun": _drum_gun,
    "silenced": _silenced,
    "machinegun": _machine_gun,
    "minigun": _minigun,
    "cannon": _cannon,
    "corngun": _corn_gun,
    "longrifle": _long_rifle,
    "railgun": _railgun,
    "crossbow": _crossbow,
    "bazooka": _bazooka,
    "rocket": _rocket,
    "firework": _firework,
    "bottle": _bottle,
    "grenadegun": _grenade_gun,
    "giftmortar": _gift_mortar,
    "flamer": _flamer,
    "coilgun": _coil_gun,
    "megaphone": _megaphone,
    "washer": _washer,
    "prismgun": _prism_gun,
    "pistol": _pistol,
    "revolver": _revolver,
    "syringe": _syringe,
    "sword": lambda c=BLADE, a=GOLD: Weapon(
        _haft(-16, 14, LEATHER)
        + cel("M18-11H98L124 0 98 11H18Z", c, -11, 11, 5)
        + line("M26 0H96", 2.5, dark(c, 0.3))
        + block(12, -20, 11, 40, 5, a)
        + ball(-20, 0, 7, a, 4)
    ),
    "katana": lambda c=BLADE, a=RED: Weapon(
        _haft(-26, 14, a) + cel("M18-6Q84-4 138-24 126 2 84 6L18 8Z", c, -16, 8, 4.5) + oval(17, 1, 5, 15, GOLD, 4)
    ),
    "staff": lambda c=GREEN: Weapon(
        tube("M-64 0H116", 9, c, 3.5)
        + "".join(line(f"M{x}-6v12", 3, dark(c, 0.5)) for x in range(-40, 116, 32))
        + cel("M100-4Q104-30 126-32 122-10 100-4Z", light(c), -32, -4, 3)
    ),
    "pan": lambda c=GUNMETAL: Weapon(
        _haft(-12, 46, LEATHER)
        + ball(76, 0, 34, c, 5)
        + disc(76, 0, 25, dark(c, 0.4))
        + oval(76, 1, 17, 14, WHITE)
        + disc(79, 0, 7, GOLD)
    ),
    "bat": lambda c=WOOD, a=RED: Weapon(
        cel("M-16-5H20L98-14Q114 0 98 14L20 5H-16Z", c, -14, 14, 4.5) + line("M70-9V9", 6, a) + oval(-17, 0, 4, 9, c, 4)
    ),
    "crowbar": lambda c=RED: Weapon(tube("M-18 0H84Q108 2 100 26", 8, c, 3.5) + line("M101 20 98 29", 7, IRON)),
    "spoon": lambda c=WOOD: Weapon(_haft(-12, 54, c) + oval(70, 0, 22, 15, c, 4.5) + oval(72, 0, 13, 7, dark(c, 0.25))),
    "axe": lambda c=RED, a=WOOD: Weapon(
        _haft(-24, 100, a)
        + cel("M74-10 84-34 94-10 96 10 110 40Q84 50 58 40L72 10Z", c, -30, 44, 5)
        + line("M64 37Q84 44 104 37", 6, BLADE)
    ),
    "hammer": lambda c=IRON, a=WOOD: Weapon(
        _haft(-24, 80, a) + block(68, -32, 42, 66, 7, c, 5) + line("M72-18H106M72 20H106", 4, ORANGE)
    ),
    "cleaver": lambda c=BLADE: Weapon(
        _haft(-14, 20, LEATHER)
        + cel("M18-12H102V40L78 42 72 34 66 42 24 40Z", c, -12, 60, 5)
        + disc(88, 2, 5, GUNMETAL, 2.5)
        + path("M27 28Q40 20 48 30T64 28V39L27 37Z", "#b8324a")
    ),
    "bag": lambda c: Weapon(
        at(
            0,
            0,
            line("M-10 18Q0-14 10 18", 3.5) + cel("M-20 14H20L24 54H-24Z", c, 14, 54, 4.5) + star(0, 35, 10, WHITE),
            turn=50,
        )
    ),
    "pitchfork": lambda c=IRON: Weapon(_haft(-36, 70) + tube("M108-17H82Q70-17 70 0T82 17H108M70 0H112", 4, c)),
    "spear": _spear,
    "tasselspear": lambda c=BLADE, a=RED: _spear(
        c, GOLD, cel("M98 0Q70 4 66 34L80 26 86 38Q100 20 98 0Z", a, 0, 36, 4)
    ),
}

# Held in the far hand.
SHIELDS = {
    "buckler": lambda c, a=RED: oval(0, 0, 30, 40, c, 5)
    + oval(2, 0, 21, 30, dark(c, 0.2), 3, dark(c, 0.5))
    + line("M-8 14 3-16 13 14", 6, a),
    "riotshield": lambda c, a=WHITE: block(-18, -44, 46, 100, 12, c, 5)
    + box(-9, -32, 28, 16, 4, GLASS, 3)
    + line("M-10 12H20", 8, a),
}
