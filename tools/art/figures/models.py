"""The models that the tables name: how each holds its weapon, and which animations it gets."""
from functools import partial

from figures import biped, drones, giants, motions
from figures.paints import BONE, ball
from skeleton import Skeleton
from svg import at, tube

BUTCHER = "2"


def _walker(looks, grip, attacks, lurch=0):
    rig = biped.new_rig(grip.two_handed)
    for look in looks:
        biped.dress(rig, look, grip, wounded=look.stem == f"corpse-{BUTCHER}")
    motions.idle(rig, lurch)
    motions.walk(rig, lurch, arm_swing=0 if grip.two_handed else 7)
    motions.reactions(rig)
    motions.falls(rig, biped.HIP_HEIGHT, back_depth=30)
    for attack in attacks:
        attack(rig)
    return rig


def _gunner(kick, *more, grip=biped.LONG_GUN):
    return partial(_walker, grip=grip, attacks=(partial(motions.shoot, kick=kick), *more))


def _corpse(looks):
    rig = _walker(looks, biped.REACHING, (partial(motions.swing, reach=0.65),), lurch=1)
    motions.boss_phases(rig, loses_limbs=True)
    motions.gloats(rig, raised=-60)
    motions.runaway(rig)
    return rig


def _giant(looks, armed):
    rig = biped.new_rig(two_handed=False)
    for look in looks:
        giants.dress(rig, look, armed)
    motions.idle(rig, lurch=0.4)
    motions.walk(rig, lurch=0.8, arm_swing=12)
    motions.reactions(rig)
    motions.falls(rig, giants.HIP_HEIGHT, back_depth=56)
    if armed:
        motions.shoot(rig, kick=1.3)
    else:
        motions.slam(rig, "attack", leap=0, raised=-160)
    motions.slam(rig, "skill", leap=46, raised=-36 if armed else -175)
    motions.boss_phases(rig, loses_limbs=False)
    motions.gloats(rig, raised=-22 if armed else -140)
    return rig


_SWINGER = partial(_walker, grip=biped.ONE_HAND, attacks=(motions.swing,))

# Each makes a skeleton from the model's looks.
MODELS = {
    "pistol": _gunner(1.3, grip=biped.HANDGUN),
    "ak": _gunner(1, motions.burst),
    "chongfengqiang": _gunner(0.7, motions.burst),
    "bigsoldier": _gunner(1.1, motions.burst),
    "sniper": _gunner(1.6),
    "rocket": _gunner(2),
    "special": _gunner(0.8),
    "swordsman": _SWINGER,
    "shouqiang": _SWINGER,
    "xiaofangyuan": _SWINGER,
    "wushujia": partial(_walker, grip=biped.POLE, attacks=(motions.swing,)),
    "sibada": partial(_walker, grip=biped.POLE, attacks=(motions.thrust,)),
    "spitter": partial(_walker, grip=biped.REACHING, attacks=(motions.spit,), lurch=1),
    "corpse": _corpse,
    "titan": partial(_giant, armed=False),
    "bombard": partial(_giant, armed=True),
    "drone": drones.model,
}


def _dropped(body, landing, spin):
    """Flies from the boss's chest, bounces and stays on the ground."""
    rig = Skeleton()
    rig.sprite("piece", x=landing, y=-14)
    rig.skin(BUTCHER, {"piece": body})
    rig.animation(
        "show",
        0.8,
        {
            "piece.alpha": [(0, 1)],
            "piece.x": [(0, 40 - landing), (0.8, 0, "out")],
            "piece.turn": [(0, spin), (0.7, 0, "out")],
            "piece.y": [(0, -90), (0.2, -170, "out"), (0.5, 0, "in"), (0.63, -24, "out"), (0.8, 0, "in")],
        },
    )
    return rig


def butcher_pieces(look):
    """Yields (model, skeleton) of what the zombie boss loses."""
    arm = tube("M-44 0H-26", 7, BONE) + tube("M-26 0H22", 17, look.outfit.sleeves, 4.5) + ball(30, 0, 12, look.skin)
    yield "corpse_hand", _dropped(arm, -110, 500)
    yield "corpse_dao", _dropped(at(-50, -22, look.weapon.body), 130, -620)
