"""The rig that every figure on two legs shares: 260 tall, feet at the origin, facing right."""
from typing import NamedTuple

from bounds import bounds
from figures.faces import expressions
from figures.hair import TAIL_ROOT
from figures.look import BUILDS
from figures.paints import BONE, LINE, ball, cel, shade
from palette import RED, WHITE, dark
from shapes import star
from skeleton import Skeleton
from svg import at, box, line, linear, path, tube

HIP_HEIGHT = 54
# From the neck up to the middle of the head.
_HEAD_RISE = 50
_SHOULDER_RISE = 50

_BONES = (
    ("root", None),
    ("leg_back", "root"),
    ("leg_front", "root"),
    ("body", "root"),
    ("flinch", "body"),
    ("back", "flinch"),
    ("head", "flinch"),
    ("nod", "head"),
    ("skull", "nod"),
    ("tail", "skull"),
    ("headend", "skull"),
    ("arm_front", "flinch"),
    ("weapon", "arm_front"),
    ("smear", "body"),
    # The battle reads these once, from the pose at rest; (0, 0) means that the look has no such point.
    ("gunfire", None),
    ("fireposition", None),
    ("bulletposition", None),
)


class Grip(NamedTuple):
    """Elbow and hand of each arm, measured from its shoulder, and the angle of the weapon."""

    front: tuple
    back: tuple
    tilt: float = 0
    two_handed: bool = False


LONG_GUN = Grip(((2, 26), (30, 32)), ((18, 26), (50, 28)), two_handed=True)
HANDGUN = Grip(((28, 18), (62, 18)), ((16, 16), (20, 34)))
ONE_HAND = Grip(((10, 28), (44, 30)), ((18, 12), (32, 22)), -40)
POLE = Grip(((4, 28), (34, 34)), ((20, 16), (40, 18)), -38)
REACHING = Grip(((30, 18), (66, 14)), ((30, 8), (64, 0)), -28)


def new_rig(two_handed):
    """The far arm of a two-handed rig follows the near one, so that both stay on the gun."""
    rig = Skeleton(mix=0.08)
    for name, parent in _BONES:
        rig.bone(name, parent)
    rig.bone("arm_back", "arm_front" if two_handed else "flinch")
    for name, bone in (
        ("back", None),
        ("mane", "skull"),
        ("tail", None),
        ("arm_back", None),
        ("leg_back", None),
        ("leg_front", None),
        ("torso", "flinch"),
    ):
        rig.slot(name, bone)
    rig.slot("wound_2", "flinch", alpha=0)
    rig.slot("wound_3", "flinch", alpha=0)
    for name in ("head", "face", "headgear"):
        rig.slot(name, "skull")
    rig.slot("wound_4", "skull", alpha=0)
    rig.slot("shield", "arm_back")
    rig.slot("weapon")
    rig.slot("arm_front")
    rig.slot("smear", alpha=0)
    rig.slot("stars", "headend", alpha=0)
    return rig


def head_parts(look):
    """The pictures on the skull, and the places of the bones that hang from it."""
    pictures = {
        "head": look.head(),
        "headgear": look.headgear(),
        "mane": look.hair.mane,
        **expressions(look),
        "tail": look.hair.tail and at(-TAIL_ROOT[0], -TAIL_ROOT[1], look.hair.tail),
        "stars": star(-40, -2, 13) + star(2, -18, 16) + star(42, 0, 11),
    }
    top = bounds(look.head() + look.headgear()).top
    return pictures, {"skull": (0, -_HEAD_RISE), "tail": TAIL_ROOT, "headend": (0, max(top, -100))}


def gash(x, y, scale, tone=RED):
    return at(
        x, y, path("M-16-14Q4-6 16 16-6 6-16-14Z", dark(tone, 0.3), 3) + line("M-10 2-1-7M-1 10 8 1", 3, BONE), scale
    )


def bandage():
    return "".join(at(-14, -38, box(-24, -7, 48, 14, 5, BONE, 3.5), turn=turn) for turn in (35, -45))


def _arm(look, joints, depth):
    (ex, ey), (hx, hy) = joints
    sleeve = dark(look.outfit.sleeves or look.skin, depth)
    out = tube(f"M0 0Q{ex} {ey} {hx} {hy}", 17, shade(sleeve, -10, 44), 4.5)
    if look.outfit.cuffs:
        out += ball(hx + (ex - hx) * 0.26, hy + (ey - hy) * 0.26, 11.5, dark(look.outfit.cuffs, depth), 4)
    hand = dark(look.gloves or look.skin, depth / 2)
    if look.eyes in ("undead", "glowing"):
        out += tube(f"M{hx} {hy - 5}l15 2 3 7M{hx} {hy + 3}l10 4 1 7", 5, hand, 3)
    return out + ball(hx, hy, 11.5, hand)


def _leg(look, depth):
    boot = dark(look.boots, depth)
    return (
        box(-11, -8, 23, 46, 10, dark(look.outfit.trousers or look.skin, depth), LINE)
        + cel("M-13 30H12V35Q27 37 27 51H-13Z", boot, 30, 52)
        + line("M-9 46H22", 3, WHITE, 0.22)
    )


def _smear():
    return path(
        "M20-150C110-140 170-60 138 40 140-50 96-116 20-150Z",
        linear(20, -150, 140, 0, ((0, WHITE, 0), (1, WHITE, 0.95))),
    )


def dress(rig, look, grip, wounded=False):
    """Adds the look to the rig as a skin."""
    width, size = BUILDS[look.build]
    undead = look.eyes in ("undead", "glowing")
    front, back = (-16 * width, -_SHOULDER_RISE), (14 * width, -_SHOULDER_RISE)
    pictures, bones = head_parts(look)
    pictures |= {
        "torso": at(0, 0, look.outfit.torso + look.worn["trimmings"], (width, 1)),
        "back": look.worn["packs"],
        "arm_front": _arm(look, grip.front, 0),
        "arm_back": _arm(look, grip.back, 0.25),
        "leg_front": _leg(look, 0),
        "leg_back": _leg(look, 0.22),
        "weapon": look.weapon.body,
        "shield": look.worn["shields"] and at(grip.back[1][0] + 6, grip.back[1][1] + 8, look.worn["shields"]),
        "smear": _smear() if grip.tilt else "",
    }
    if wounded:
        pictures |= {"wound_2": gash(24, -14, 1), "wound_3": gash(-24, -10, 1.2), "wound_4": bandage()}
    bones |= {
        "root": (0, 0, 0, size),
        "body": (0, -HIP_HEIGHT),
        "back": (-10 * width, -60),
        "smear": (10, -40),
        "leg_front": (-13 * width, -HIP_HEIGHT, 4),
        "leg_back": (13 * width, -HIP_HEIGHT, -4),
        "head": (8, -68, 7) if undead else (2, -68),
        "arm_front": front,
        "weapon": (*grip.front[1], grip.tilt),
        "arm_back": (30, 0) if grip.two_handed else back,
    }

    def on_weapon(x, y):
        return size * (front[0] + grip.front[1][0] + x), size * (front[1] + grip.front[1][1] + y - HIP_HEIGHT)

    # Whoever has no gun spits.
    bones["gunfire"] = on_weapon(*look.weapon.muzzle) if any(look.weapon.muzzle) else (60 * size, -132 * size)
    if look.weapon.flash:
        bones["fireposition"] = bones["gunfire"]
    if look.weapon.shells:
        bones["bulletposition"] = on_weapon(16, -24)
    rig.skin(look.name, pictures, bones)
