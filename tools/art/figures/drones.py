"""Machines: a one-eyed shell with a gun, under a rotor or on a tripod."""
from figures.motions import STRIKE
from figures.paints import GUNMETAL, IRON, LINE, ball, block, cel, lens
from palette import INK, WHITE, dark
from skeleton import Skeleton, wave
from svg import at, disc, line, oval, tube

_HEIGHT = 130
_GUN = (10, 42)
_MUZZLE = 78


def _stands(look):
    return look.name == "turret"


def _pictures(look):
    shell, eye = look.hull
    badge = (
        line("M-38-6h24M-26-18v24", 9, eye)
        if look.name == "medic"
        else line("M-42-14h22M-44-2h22M-42 10h22", 4, dark(shell, 0.5))
    )
    mast = tube("M-24-44-34-78", 3, IRON) + lens(-35, -82, 7, eye) if _stands(look) else block(-7, -68, 14, 28, 3, IRON)
    pictures = {
        "shell": mast
        + cel("M-50-14-84-36-78 14-50 18Z", dark(shell, 0.2), -36, 18)
        + cel("M-58 0C-58-64 60-64 60 0 60 52-58 52-58 0Z", shell, -48, 40)
        + line("M-36-28Q-24-40-6-40", 5, WHITE, 0.5)
        + badge
        + disc(26, -4, 25, INK),
        "eye": lens(26, -4, 17, eye, 0) + disc(29, -4, 6, INK),
        "eye_dead": line("M16-14 36 6M36-14 16 6", 5, eye),
        "gun": block(20, -6, 54, 12, 3, IRON)
        + block(64, -10, 14, 20, 3, GUNMETAL)
        + block(-24, -14, 54, 28, 9, GUNMETAL),
    }
    if _stands(look):
        pictures["tripod"] = (
            tube("M0-76 6-8", 9, dark(IRON, 0.3), 4)
            + tube("M-56-6-40-46 0-80 40-46 56-6", 10, IRON, 4)
            + block(-14, -104, 28, 36, 6, GUNMETAL, LINE)
        )
    else:
        pictures["rotor"] = (
            oval(0, 0, 76, 10, WHITE, opacity=0.25) + block(-70, -5, 140, 10, 5, IRON, 4) + ball(0, -2, 10, shell)
        )
    return pictures


def bust(look):
    """The machine without its legs, around the middle of its shell."""
    parts = _pictures(look)
    return at(*_GUN, parts["gun"]) + parts["shell"] + parts["eye"] + at(0, -70, parts.get("rotor", ""))


def _animate(rig):
    for name, time, lean in (("idle", 1.6, 0), ("walk", 0.8, 10)):
        rig.animation(
            name,
            time,
            {
                "head.y": wave(time, 6),
                "head.turn": wave(time, 3, 0.25, lean),
                "gun.turn": wave(time, 3, -0.1, -lean),
                "rotor.scaleX": wave(time, 0.4, 0, 0.6, round(time * 5)),
                "tripod.turn": wave(time, lean / 2, 0, 0, 2),
            },
        )
    rig.animation(
        "attack",
        0.5,
        {
            "gun.x": [(0, 0), (STRIKE, 8), (0.28, -18, "out"), (0.5, 0)],
            "shell.turn": [(0, 0), (STRIKE, 5), (0.29, -12, "out"), (0.5, 0)],
        },
        [(STRIKE, "attack")],
        release=True,
    )
    for name in ("hurt", "hurt_down"):
        rig.animation(
            name,
            0.26,
            {
                "shell.x": [(0, 0), (0.06, -16, "out"), (0.26, 0)],
                "shell.scaleX": [(0, 1), (0.06, 0.88, "out"), (0.26, 1)],
            },
            release=True,
        )
    for name, roll in (("down", 24), ("death", -140)):
        rig.animation(
            name,
            0.6,
            {
                "head.y": [(0, 0), (0.12, -16, "out"), (0.38, 78, "in"), (0.48, 64, "out"), (0.6, 78, "in")],
                "head.turn": [(0, 0), (0.5, roll)],
                "tripod.scaleY": [(0.12, 1), (0.38, 0.25, "in")],
                "rotor.alpha": [(0.1, 1), (0.4, name == "down")],
                "eye.picture": [(0, "eye_dead")],
            },
        )


def model(looks):
    rig = Skeleton(mix=0.08)
    rig.bone("tripod")
    rig.bone("head", None, 0, -_HEIGHT)
    rig.bone("shell", "head")
    rig.bone("rotor", "shell", 0, -70)
    rig.bone("gun", "shell", *_GUN)
    rig.bone("headend", "shell", 0, -84)
    for name in ("gunfire", "fireposition"):
        rig.bone(name, None, _GUN[0] + _MUZZLE, _GUN[1] - _HEIGHT)
    for name, bone in (("tripod", None), ("gun", None), ("shell", None), ("eye", "shell"), ("rotor", None)):
        rig.slot(name, bone)
    for look in looks:
        rig.skin(look.name, _pictures(look))
    _animate(rig)
    return rig
