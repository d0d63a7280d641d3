"""States: the shared ailments and boons, and those whose behaviour the battle knows by id."""

from dataclasses import dataclass, field

from .attributes import ATTRIBUTES
from .wording import NOTHING, Amount, Text, both, image_name, joined

FOREVER = 0


@dataclass
class State:
    id: int
    name: Text
    img: str = ""
    cap: int = 0
    turns: int = FOREVER  # counting the turn in which it lands
    effects: dict = field(default_factory=dict)  # key of ATTRIBUTES -> Amount, per layer
    note: Text = NOTHING  # what it does beyond its effects
    special: str = ""
    only_for: str = ""  # the skill that profits; "1" is every normal attack
    chance: str = ""  # with which a gain or drain of a resource counts, in percent
    raw_lines: tuple = ()  # (stateid, statename, para1) of lines that are not amounts
    last: int = None  # overrides `turns`

    def describe(self):
        clauses = [ATTRIBUTES[key].describe(amount) for key, amount in self.effects.items()]
        return joined(clauses + ([self.note] if self.note.en else []), Text("，", ", "))

    def row(self):
        lines = [
            (stateid, name, ATTRIBUTES[key].formula(amount))
            for key, amount in self.effects.items()
            for stateid, name in ATTRIBUTES[key].lines
        ]
        # A duration falls by 3 at each turn's end, and the turn's end that finds it at 0 removes the state.
        last = -1 if self.turns == FOREVER else 3 * (self.turns - 1)
        return {
            "id": str(self.id),
            "name": self.name.ch,
            "img": image_name("icon", self.img) if self.img else "",
            "count": self.cap,
            "last": last if self.last is None else self.last,
            "special": self.special,
            "state": [
                {"stateid": stateid, "statename": name, "para1": formula, "para2": self.only_for or self.chance}
                for stateid, name, formula in [*lines, *self.raw_lines]
            ],
        }


STATES = []


def _state(id, name, img="", cap=1, turns=FOREVER, note="|", special="", **more):
    """`more` holds effects, by their keys in ATTRIBUTES, and any other field."""
    fields = {key: value for key, value in more.items() if key not in ATTRIBUTES}
    effects = {key: v if isinstance(v, Amount) else Amount(v) for key, v in more.items() if key in ATTRIBUTES}
    STATES.append(State(id, both(name), img, cap, turns, effects, both(note), special, **fields))
    return STATES[-1]


# No attribute falls below 0, so a flat penalty only takes bonuses away.
_BONUSES_ONLY = "最低降至0|down to 0"


# Ailments (1 to 9), weakenings (11 to 19) and controls (21 to 29) each open one kind of chain skill.
EXPOSED = _state(1, "破绽|Exposed", "targeted", 0, 1, "可引发异常连锁|opens ailment chains")
BLEED = _state(2, "流血|Bleed", "bleeding-wound", 100, drain=0.2)
BURN = _state(3, "燃烧|Burn", "flame", 100, drain=0.2)
POISON = _state(4, "中毒|Poison", "poison-bottle", 100, drain=0.2)
SHOCKED = _state(5, "感电|Shocked", "electric", 100, jolt=0.4)
FROSTBITE = _state(6, "冻伤|Frostbite", "snowflake-1", 20, 3, decay=6)
ACID = _state(7, "腐蚀|Acid", "acid-blob", 20, 3, decay=4, armor=-1)
INFECTED = _state(8, "感染|Infected", "biohazard", 10, 4, wound=2, healing=-3)
SHRAPNEL = _state(9, "弹片|Shrapnel", "shatter", 10, 3, backfire=6)

CRACKED = _state(11, "破甲|Cracked", "cracked-shield", 50, armor=-2, resist=-2)
WEAKENED = _state(12, "虚弱|Weakened", "broken-bone", 30, note=_BONUSES_ONLY, damage=-1)
WOUNDED = _state(13, "重伤|Wounded", "broken-heart", 50, healing=-2)
RATTLED = _state(14, "动摇|Rattled", "screaming", 10, 3, power=-3)
BLINDED = _state(15, "致盲|Blinded", "blindfold", 5, 3, crit=-3, power=-2)
SUNDERED = _state(16, "碎甲|Sundered", "broken-shield", 5, 3, armor=-10)
STATIC = _state(17, "过载|Overloaded", "lightning-arc", 5, 3, resist=-10)
DRAINED = _state(18, "枯竭|Drained", "battery-0", 3, 3, mana_lost=4, energy_lost=4)
SEDATED = _state(19, "镇静|Sedated", "sleepy", 3, 3, "有一半几率生效|half of the time", chance="50", rage_lost=12)

DAZED = _state(21, "眩晕|Dazed", "knocked-out-stars", 5, 2, "可引发控制连锁|opens control chains", "21", last=1)
SLOWED = _state(22, "迟缓|Slowed", "snail", 50, note=_BONUSES_ONLY, haste=-2)
JAMMED = _state(23, "卡壳|Jammed", "silence", 1, 2, "只能普通攻击|normal attacks only", "23")
TANGLED = _state(24, "缠绕|Tangled", "spider-web", 3, 3, dodge=-10, energy_lost=2)
CHILLED = _state(25, "寒冷|Chilled", "thermometer-cold", 100, note=_BONUSES_ONLY, haste=-1, recharge=-1)
FROZEN = _state(26, "冻结|Frozen", "frozen-block", 1, 2, power=-20)
FRIGHTENED = _state(27, "恐惧|Frightened", "terror", 3, 3, power=-4, crit_damage=-15)
CHARMED = _state(28, "着迷|Charmed", "charm", 1, 2, power=-12, armor=-15, resist=-15)
CONFUSED = _state(29, "混乱|Confused", "spiral-bloom", 1, 2, backfire=30)

FURY = _state(31, "狂怒|Fury", "enrage", 10, 3, damage=4)
FOCUS = _state(32, "专注|Focus", "eye-target", 10, 3, crit=3)
COVER = _state(33, "掩护|Cover", "barricade", 5, 3, guard=1, armor=8)
MENDING = _state(34, "再生|Mending", "health-increase", 5, 3, regen=0.6)
MOMENTUM = _state(35, "气势|Momentum", "upgrade", 20, power=1)
NIMBLE = _state(36, "灵巧|Nimble", "dodging", 5, 2, dodge=5)
AMMO = _state(37, "弹药|Ammo", "bullets", 10, extra=1)

SHIELD = _state(50, "护盾|Shield", "energy-shield", 3, note="抵挡一次攻击|blocks one hit")
CHARGED = _state(61, "蓄力|Charged", "power-lightning", 1, note="仅限下一击|next hit only", damage=Amount(50, 0.06))
KNOCKDOWN = _state(70, "击倒|Knock-down", cap=0)
EAGER = _state(81, "争先|Eager", cap=5, note="更常发动普通攻击|makes more of the normal attacks")
DECOY = _state(82, "诱饵|Decoy", cap=5, note="更常成为目标|is targeted more often")
INCENDIARY = _state(93, "燃烧弹|Incendiary", "fire-bottle", note="无元素的攻击变为火焰|plain attacks become fire")
FREE_FIRE = _state(100, "全力开火|Free Fire", "infinity", 1, 2, "技能不再需要资源|skills need no resources")

ON_GUARD = _state(100000, "对战防护|On Guard", pvp_guard=54)
HARDENED = _state(100010, "硬化|Hardened", turns=1, note="只会受到暴击伤害|only critical hits do harm")
WINDED = _state(200002, "力竭|Winded", cap=6, only_for="200002", skill=-10)

# The formulas that the battle reads from the special rows; the notes below show the same ones.
DEADEYE_SHARE, HOLLOW_POINT_SHARE, EXECUTE_SHARE = "0.2*lv+1", "0.1*lv+0.1", "4+0.3*lv"
ICE_BONUS, FIRE_BONUS, SHOCK_STEAL = "3+1.35*lv", "3+1.5*lv", "3+1.35*lv"
RESUPPLY_BONUS = "25"


def _percent(note, formula):
    return note.replace("#", f"$g{{{formula}}}%$w")


def _true_damage(id, name, turns, hits, formula):
    note = f"{hits.ch}追加目标基础生命#的真实伤害|{hits.en} adds # of the target's base HP as true damage"
    return _state(id, name, turns=turns, note=_percent(note, formula))


def _infusion(id, name, element):
    element = both(element)
    note = f"每次行动有5%几率变为{element.ch}|5% chance that an action becomes {element.en}"
    return _state(id, name, cap=0, note=note)


def _attunement(id, name, note, formula):
    return _state(id, name, note=_percent(note, formula), special=str(id))


DEADEYE = _true_damage(1107, "死亡凝视|Deadeye", 1, both("每次命中|every hit"), DEADEYE_SHARE)
HOLLOW_POINT = _true_damage(20156, "空尖弹|Hollow Point", FOREVER, both("普通攻击|a normal attack"), HOLLOW_POINT_SHARE)
BLUE_LIGHT = _state(4306, "蓝移|Blueshift", cap=10, attack=Amount(1.5, 0.06))
RED_LIGHT = _state(4307, "红移|Redshift", cap=10, ether=Amount(1.5, 0.06))
LAST_WORD = _state(20155, "绝地反击|Last Word", turns=2, damage=60, steal=30)
LUCKY_ROUND = _state(20158, "幸运弹|Lucky Round", note="仅限这一击|this hit only", crit=100, crit_damage=60, multi=30)
FIRE_ROUNDS = _infusion(30008, "火焰弹头|Fire Rounds", "火焰|fire")
ICE_ROUNDS = _infusion(30009, "冰冻弹头|Ice Rounds", "冰冻|ice")
SHOCK_ROUNDS = _infusion(30047, "电击弹头|Shock Rounds", "电击|shock")
JACKPOT = _state(30038, "头奖|Jackpot", turns=1, note="技能伤害随机提高1%到3999%|Skill Damage rises by a random 1% to 3999%")
BLOOD_SCENT = _state(
    40119, "血腥气|Blood Scent", note="按敌方流血层数倍增|per layer of Bleed on the foe", special="40119", damage=Amount(1, 0.06)
)
EXECUTIONER = _state(
    40120,
    "处决|Executioner",
    note=_percent("敌方生命低于#时伤害变为20倍，对战中门槛减半|20 times the damage to a foe below # HP, half that in PvP", EXECUTE_SHARE),
)
STEADY = _state(40516, "屏息|Steady", note="仅限下一次行动|next action only", skill=Amount(40, 0.06))
LINED_UP = _state(40519, "连环瞄准|Lined Up", note="仅限下一次连锁|next chain only", chain=Amount(60, 0.06))
ICE_ATTUNED = _attunement(40916, "冰之共鸣|Ice Attuned", "接下来3次冰冻攻击技能伤害+#|the next 3 ice hits gain # Skill Damage", ICE_BONUS)
FIRE_ATTUNED = _attunement(40917, "火之共鸣|Fire Attuned", "接下来3次火焰攻击附加伤害+#|the next 3 fire hits gain # extra damage", FIRE_BONUS)
SHOCK_ATTUNED = _attunement(40918, "雷之共鸣|Shock Attuned", "接下来3次电击攻击吸血+#|the next 3 shock hits gain # life steal", SHOCK_STEAL)
RESUPPLIED = _state(
    41044,
    "补给线|Resupplied",
    cap=4,
    note=f"怒气、能量和法力回复+{RESUPPLY_BONUS}%|rage, energy and mana return {RESUPPLY_BONUS}% faster",
    special="41044",
)


def special_row(id, first="", second="", third=""):
    return {"id": str(id), "function1": str(first), "function2": str(second), "function3": str(third)}


def special_state_rows():
    chain_groups = [special_row(state.id, state.id // 10 + 2) for state in STATES if state.id < 30]
    return chain_groups + [
        special_row(DEADEYE.id, f"({DEADEYE_SHARE})/100*b.hp"),
        special_row(HOLLOW_POINT.id, f"({HOLLOW_POINT_SHARE})/100*b.hp"),
        special_row(JACKPOT.id, "math.random(1,3999)"),
        special_row(BLOOD_SCENT.id, BLEED.id),
        special_row(EXECUTIONER.id, f"({EXECUTE_SHARE})/100", 0.5, 20),
        special_row(ICE_ATTUNED.id, ICE_BONUS),
        special_row(FIRE_ATTUNED.id, FIRE_BONUS),
        special_row(SHOCK_ATTUNED.id, SHOCK_STEAL),
        special_row(RESUPPLIED.id, RESUPPLY_BONUS),
    ]
