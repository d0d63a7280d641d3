"""Combat classes, and what a figure's look and element say about its normal attack."""

from .parts import BLADE, BLAST, FIRE, ICE, SHOCK, TOXIC, basic, columns, hit, knock, zap

PISTOL, RIFLE, SMG, GUNNER, SNIPER, ROCKET, SPECIAL = range(7)  # position
MODELS = ("pistol", "ak", "chongfengqiang", "bigsoldier", "sniper", "rocket", "special")  # by position


def _attack(name, damage, formula="1.0*a.ad"):
    return basic(name, "", damage, knock(1, chance=30), columns(icon="icon90_3", damage_function=formula))


BASIC_ATTACKS = {
    1: _attack("普通攻击|Attack", hit(100)),
    2: _attack("火焰攻击|Fire Attack", hit(100, FIRE)),
    3: _attack("冰冻攻击|Ice Attack", hit(100, ICE)),
    4: _attack("电击攻击|Shock Attack", hit(100, SHOCK)),
    5: _attack("生化攻击|Toxic Attack", hit(100, TOXIC)),
    6: _attack("劈砍|Slash", hit(100, BLADE)),
    7: _attack("轰击|Blast", hit(100, BLAST)),
    8: _attack("以太射击|Ether Bolt", zap(100), "1.0*a.ap"),
    9: _attack("重击|Whack", hit(100)),
    10: _attack("撕咬|Bite", hit(100)),
}

_ATTACK_BY_ELEMENT = {1: 2, 2: 3, 3: 4, 4: 5}
_ATTACK_BY_MODEL = {"swordsman": 6, "sibada": 6, "rocket": 7, "bombard": 7, "special": 8, "corpse": 10}
_ATTACK_BY_MODEL.update(dict.fromkeys(("wushujia", "shouqiang", "xiaofangyuan", "titan"), 9))
_LOBBING_MODELS = {"rocket": 15, "bombard": 5, "spitter": 4}  # their bullets


def look_columns(look, element=0, bullet=None):
    """The columns that heroes, classes and enemies share. A look is "model" or "model-skin"."""
    model, _, skin = look.partition("-")
    if bullet is None:
        bullet = _LOBBING_MODELS[model] if model == "rocket" else element or _LOBBING_MODELS.get(model, 0)
    return {
        "normal_attack": str(_ATTACK_BY_ELEMENT.get(element) or _ATTACK_BY_MODEL.get(model, 1)),
        "bullet_type": int(model in _LOBBING_MODELS),
        "bullet": f"bullet_{bullet}",
        "skeleton_model": model,
        "skeleton_skin": skin,
    }
