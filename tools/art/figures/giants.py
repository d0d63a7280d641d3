"""Giants: the two-legged rig with a small head on a mountain of a body."""
from figures.biped import bandage, gash, head_parts
from figures.paints import BONE, GUNMETAL, IRON, LEATHER, ball, block, cel, lens, shade
from palette import dark, light
from svg import at, disc, line, oval, tube

HIP_HEIGHT = 60
_INK = 4.5
_SHOULDER = (-46, -112)
_MUZZLE = (168, 62)


def _torso(look):
    plate, glow = look.hull
    spines = "".join(
        at(x, y, cel("M-13 6 0-36 13 6Z", light(glow, 0.2), -36, 6, 4), turn=turn)
        for x, y, turn in ((-80, -112, -62), (-56, -146, -34), (-20, -160, -10))
    )
    return (
        spines
        + cel(
            "M-48 4C-62-30-96-70-84-116-72-160-20-172 24-160 72-150 92-110 80-72 74-44 62-20 52 4Z",
            look.skin,
            -160,
            30,
            _INK,
        )
        + line("M0-86Q22-68 44-82 62-70 74-86M44-82V-30M24-54H62M26-36H56", 3, dark(look.skin, 0.4))
        + line("M-20-60-4-48-10-32 4-22M-4-48 10-56", 4, glow)
        + cel("M-54-10H56L60 22 42 14 30 32 12 18-6 32-22 18-42 28-58 18Z", dark(plate, 0.25), -10, 32, _INK)
        + block(-56, -20, 114, 17, 6, LEATHER, 4)
        + ball(26, -11, 14, IRON, 4)
        + disc(26, -11, 6, glow)
    )


def _pauldron(plate, glow):
    studs = "".join(
        at(x, y, cel("M-8 4 0-20 8 4Z", BONE, -20, 4, 3.5), turn=turn)
        for x, y, turn in ((-26, -18, -48), (-2, -30, -8))
    )
    return studs + cel("M-40 14C-46-42 38-48 40 6Q0 0-40 14Z", plate, -34, 14, _INK) + line("M-30 2Q0-10 30-4", 4, glow)


def _fist_arm(look, depth):
    skin, plate = dark(look.skin, depth), dark(look.hull[0], depth)
    return (
        tube("M0 0Q-16 44 4 76", 46, shade(skin, -20, 110), _INK)
        + at(10, 82, block(-34, -16, 68, 30, 8, plate) + line("M-24-1H24", 4, look.hull[1]), turn=-20)
        + at(22, 116, block(-36, -26, 74, 56, 22, skin) + line("M-14 10V27M4 10V28M21 9V25", 3), turn=-20)
        + _pauldron(plate, look.hull[1])
    )


def _cannon_arm(look):
    plate, glow = look.hull
    y = _MUZZLE[1]
    return (
        tube("M0 0Q-12 44 14 60", 44, shade(look.skin, -20, 110), _INK)
        + block(70, y - 24, 84, 48, 6, GUNMETAL)
        + block(6, y - 34, 88, 68, 22, plate)
        + block(144, y - 33, 22, 66, 8, plate)
        + oval(165, y, 6, 22, glow, 3.5)
        + line(f"M108 {y - 20}v40M124 {y - 20}v40", 4, glow)
        + lens(48, y, 16, glow)
        + _pauldron(plate, glow)
    )


def _leg(look, depth):
    skin = dark(look.skin, depth)
    return cel("M-24-10H24L20 32Q42 38 42 57H-24Q-18 30-24-10Z", skin, -10, 70, _INK) + "".join(
        oval(x, 52, 6, 5, BONE, 2.5) for x in (10, 23, 36)
    )


def dress(rig, look, armed):
    """Adds the look to the rig as a skin; the near arm of an `armed` giant is a cannon."""
    pictures, bones = head_parts(look)
    pictures |= {
        "torso": _torso(look),
        "arm_front": _cannon_arm(look) if armed else _fist_arm(look, 0),
        "arm_back": _fist_arm(look, 0.25),
        "leg_front": _leg(look, 0.08),
        "leg_back": _leg(look, 0.3),
        "wound_2": gash(54, -58, 1.3, look.hull[1]),
        "wound_3": gash(4, -80, 1.5, look.hull[1]),
        "wound_4": bandage(),
    }
    bones |= {
        "body": (0, -HIP_HEIGHT),
        "leg_front": (-28, -HIP_HEIGHT),
        "leg_back": (28, -HIP_HEIGHT),
        "head": (44, -112, 4, 0.72),
        "arm_front": _SHOULDER,
        "arm_back": (62, -114, -8, 0.92),
    }
    if armed:
        bones["gunfire"] = bones["fireposition"] = (_SHOULDER[0] + _MUZZLE[0], _SHOULDER[1] + _MUZZLE[1] - HIP_HEIGHT)
    rig.skin(look.name, pictures, bones)
