"""The animations of everything that walks on two legs.

Tracks play over one another, so each kind keeps to its own bones: the base poses move the whole figure, attacks
the body and arms, and a hit only "flinch" and "nod".
"""
from skeleton import wave

# In every attack this is when the blow lands or the shot leaves.
STRIKE = 0.24


def _face(*changes):
    return {"face.picture": [(time, "face" + suffix) for time, suffix in changes]}


def _through(times, **channels):
    """Timelines that share their times. A time may carry the ease that reaches it; "__" stands for "."."""
    times = [time if isinstance(time, tuple) else (time, "smooth") for time in times]
    return {
        name.replace("__", "."): [(time, value, ease) for (time, ease), value in zip(times, values, strict=True)]
        for name, values in channels.items()
    }


def idle(rig, lurch):
    """`lurch` is 0 for the living and 1 for those who sway on their feet."""
    t = 3.2
    rig.animation(
        "idle",
        t,
        {
            "body.y": wave(t, 2, 0, 1.5, 2),
            "body.scaleY": wave(t, -0.015, 0, 1, 2),
            "body.turn": wave(t, 1 + 4 * lurch, 0.1),
            "head.y": wave(t, 1.6, -0.12, 0, 2),
            "head.turn": wave(t, 1.6 + 5 * lurch, -0.1),
            "arm_front.turn": wave(t, 2.5 + 3 * lurch, -0.2, 0, 2),
            "arm_back.turn": wave(t, 7 * lurch, 0.2, 0, 2),
            "tail.turn": wave(t, 5, -0.3, 0, 2),
            "back.turn": wave(t, 3, -0.3, 0, 2),
            **_face((0, ""), (2.1, "_blink"), (2.22, "")),
        },
    )


def walk(rig, lurch, arm_swing):
    t = 0.56 + 0.34 * lurch
    stride = 32 - 8 * lurch
    rig.animation(
        "walk",
        t,
        {
            "root.y": wave(t, 3.5, -0.25, -3, 2),
            "leg_front.turn": wave(t, stride),
            "leg_back.turn": wave(t, -stride),
            "leg_front.y": wave(t, 4, 0.25, -3),
            "leg_back.y": wave(t, -4, 0.25, -3),
            "body.turn": wave(t, 1.5 + 5 * lurch, 0, 5),
            "head.turn": wave(t, 2 + 6 * lurch, -0.15, -3),
            "head.y": wave(t, 2, -0.45, 0, 2),
            "arm_front.turn": wave(t, -4 - arm_swing, -0.05, -4),
            "arm_back.turn": wave(t, arm_swing, -0.05),
            "tail.turn": wave(t, 9, -0.5, 12, 2),
            "back.turn": wave(t, 4, -0.5, 8, 2),
        },
    )


def shoot(rig, kick):
    """Leans in, fires, is thrown back by `kick` and settles."""
    rig.animation(
        "attack",
        0.56,
        {
            **_through(
                (0, 0.16, STRIKE, (0.29, "out"), 0.44, 0.56),
                body__turn=(0, 5, 5, -6 * kick, 1.5, 0),
                body__x=(0, 4, 4, -7 * kick, 0, 0),
                arm_front__turn=(0, -5, -5, -9 * kick, 1, 0),
                arm_front__x=(0, 5, 5, -9 * kick, 1, 0),
                head__turn=(0, 2, 2, 4 * kick, -3, 0),
                tail__turn=(0, 4, 2, -14, 12, 0),
            ),
            **_face((0, ""), (0.14, "_shout"), (0.46, "")),
        },
        [(STRIKE, "attack")],
        release=True,
    )


def burst(rig):
    """Braces, then fires three rounds."""
    shots = [key for i in range(3) for key in (STRIKE + i * 0.1, (STRIKE + i * 0.1 + 0.03, "out"))]
    rig.animation(
        "skill",
        0.76,
        {
            **_through(
                (0, 0.12, *shots, 0.62, 0.76),
                body__y=(0, 8, 6, 5, 6, 5, 6, 3, 0, 0),
                body__turn=(0, -7, 6, -2, 4, -4, 2, -10, 2, 0),
                arm_front__turn=(0, -26, -6, -6, -4, -7, -3, -14, 2, 0),
                arm_front__x=(0, -4, 6, -10, 4, -11, 3, -15, 0, 0),
                head__turn=(0, -4, 2, 5, 1, 5, 1, 7, -3, 0),
            ),
            **_face((0, "_shout"), (0.66, "")),
        },
        [(STRIKE, "attack", "0.1,0.1")],
        release=True,
    )


_BLOW = (0, (0.15, "out"), (STRIKE, "in"), (0.32, "out"), 0.56)
_SMEAR = {
    "smear.alpha": [(0, 0), (0.19, 0), (STRIKE, 0.9, "linear"), (0.38, 0, "out")],
    "smear.turn": [(0.19, -30), (0.38, 14, "out")],
}


def swing(rig, name="attack", reach=1):
    """Winds up over the shoulder and cuts down. `reach` is less for arms that already point ahead."""
    rig.animation(
        name,
        0.56,
        {
            **_through(
                _BLOW,
                body__turn=(0, -15, 15, 19, 0),
                body__x=(0, -8, 16, 20, 0),
                body__y=(0, -3, 5, 7, 0),
                arm_front__turn=(0, -100 * reach, -22, -8, 0),
                weapon__turn=(0, -24, 38, 40, 0),
                arm_back__turn=(0, -70 * (1.4 - reach), 24, 30, 0),
                head__turn=(0, -5, -5, -2, 0),
                tail__turn=(0, -12, 26, 16, 0),
                back__turn=(0, -6, 16, 10, 0),
            ),
            **_SMEAR,
            **_face((0, ""), (0.1, "_shout"), (0.46, "")),
        },
        [(STRIKE, "attack")],
        release=True,
    )


def thrust(rig):
    rig.animation(
        "attack",
        0.56,
        {
            **_through(
                _BLOW,
                body__turn=(0, -12, 13, 15, 0),
                body__x=(0, -12, 22, 26, 0),
                arm_front__x=(0, -16, 24, 28, 0),
                arm_front__turn=(0, 34, -36, -38, 0),
                weapon__turn=(0, 16, 60, 60, 0),
                arm_back__turn=(0, -10, 40, 44, 0),
                head__turn=(0, 6, -8, -6, 0),
                back__turn=(0, -6, 18, 12, 0),
            ),
            **_face((0, ""), (0.1, "_shout"), (0.46, "")),
        },
        [(STRIKE, "attack")],
        release=True,
    )


def spit(rig):
    rig.animation(
        "attack",
        0.56,
        {
            **_through(
                _BLOW,
                body__turn=(0, -16, 12, 15, 0),
                head__turn=(0, -20, -12, -8, 0),
                head__scale=(1, 1.16, 0.95, 0.92, 1),
                arm_front__turn=(0, -24, 50, 58, 0),
                arm_back__turn=(0, -30, 46, 52, 0),
            ),
            **_face((0, "_blink"), (0.2, "_shout"), (0.46, "")),
        },
        [(STRIKE, "attack")],
        release=True,
    )


def slam(rig, name, leap, raised):
    """A giant heaves its arms up to the angle `raised` and brings them down, with a jump of `leap`."""
    rig.animation(
        name,
        0.6,
        {
            **_through(
                (0, (0.18, "out"), (0.28, "in"), (0.36, "out"), 0.6),
                root__y=(0, -leap, 0, 0, 0),
                body__turn=(0, -13, 16, 19, 0),
                body__y=(0, -6, 10, 13, 0),
                body__scaleY=(1, 1.06, 0.92, 0.94, 1),
                arm_front__turn=(0, raised, raised * 0.3, raised * 0.24, 0),
                arm_back__turn=(0, -150, -44, -36, 0),
                head__turn=(0, -12, 0, 4, 0),
            ),
            **_face((0, "_shout"), (0.5, "")),
        },
        [(0.28, "attack")],
        release=True,
    )


def reactions(rig):
    rig.animation(
        "hurt",
        0.26,
        {
            **_through(
                (0, (0.06, "out"), 0.18, 0.26),
                flinch__turn=(0, -15, 3, 0),
                flinch__x=(0, -7, 0, 0),
                nod__turn=(0, -12, 5, 0),
                nod__scaleX=(1, 0.92, 1.03, 1),
            ),
            **_face((0, "_hurt")),
        },
        release=True,
    )
    rig.animation(
        "hurt_down",
        0.26,
        {**_through((0, (0.06, "out"), 0.26), flinch__turn=(0, 12, 0), nod__turn=(0, 12, 0)), **_face((0, "_hurt"))},
        release=True,
    )


def falls(rig, hip_height, back_depth):
    """Knocked down, a figure sprawls and sees stars; dead, it bounces once and lies flat on its back."""
    drop = hip_height - 16
    rig.animation(
        "down",
        0.5,
        {
            **_through(
                (0, (0.12, "out"), (0.28, "in"), (0.37, "out"), (0.5, "in")),
                root__y=(0, -16, drop, drop - 9, drop),
                leg_front__turn=(0, -40, -84, -104, -82),
                leg_back__turn=(0, -60, -92, -116, -94),
                body__turn=(0, -14, -42, -26, -34),
                head__turn=(0, -12, -8, 16, 12),
                arm_front__turn=(0, -10, 20, 26, 30),
            ),
            "stars.alpha": [(0.3, 0), (0.5, 1)],
            **_face((0, "_hurt"), (0.28, "_dizzy")),
        },
    )
    rig.animation(
        "death",
        0.62,
        {
            **_through(
                (0, (0.16, "out"), (0.36, "in"), (0.47, "out"), (0.62, "in")),
                root__turn=(0, -34, -88, -78, -86),
                root__x=(0, 14, 66, 62, 60),
                root__y=(0, -44, -back_depth, -back_depth - 14, -back_depth),
                leg_front__turn=(0, -20, -34, -10, 14),
                leg_back__turn=(0, -40, -56, -30, -8),
                head__turn=(0, 14, 6, 22, 12),
                arm_front__turn=(0, 10, 24, 44, 66),
                tail__turn=(0, -20, -30, -10, -24),
            ),
            **_face((0, "_hurt"), (0.36, "_dead")),
        },
    )


def boss_phases(rig, loses_limbs):
    """Each phase shows a wound; a boss that `loses_limbs` first drops its far arm, then its weapon."""
    for phase, lost in ((2, "arm_back"), (3, "weapon"), (4, None)):
        keys = {f"wound_{phase}.alpha": [(0, 0), (0.15, 1)]}
        if loses_limbs and lost:
            keys[f"{lost}.alpha"] = [(0, 0)]
        rig.animation(f"state_{phase}", 0.15, keys)


def gloats(rig, raised):
    """A winning boss hops, laughs or roars; the result screen waits for exactly these times."""
    for name, time, beats in (("state2_show", 0.7, 1), ("state3_show", 2.47, 5), ("state4_show", 1.35, 2)):

        def held(value, shake):
            return (
                [(0, 0)]
                + [(0.15 + t, v, ease) for t, v, ease in wave(time - 0.3, shake, 0, value, beats)]
                + [(time, 0)]
            )

        rig.animation(
            name,
            time,
            {
                "root.y": held(-9, -9),
                "flinch.turn": held(-10, 4),
                "nod.turn": held(-12, 7),
                "arm_front.turn": held(raised, 20),
                "arm_back.turn": held(raised, -20),
                **_face((0, "_shout")),
            },
            release=True,
        )


def runaway(rig):
    """Starts, turns tail and runs off the screen."""

    def running(amplitude):
        return [(0, 0)] + [(0.3 + t, v, ease) for t, v, ease in wave(1.2, amplitude, 0, 0, 5)]

    rig.animation(
        "runaway",
        1.5,
        {
            "root.scaleX": [(0.2, 1), (0.3, -1)],
            "root.y": [(0, 0), (0.12, -36, "out"), (0.28, 0, "in")],
            "root.x": [(0.3, 0), (1.5, -1300, "in")],
            "leg_front.turn": running(48),
            "leg_back.turn": running(-48),
            "body.turn": [(0, -12), (0.4, 16)],
            "arm_front.turn": [(0, 0), (0.15, -70)],
            "head.turn": running(6),
            **_face((0, "_hurt")),
        },
    )
