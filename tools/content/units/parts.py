"""The vocabulary of the skill manifests: kinds of skill, conditions, and effects.

Amounts are those of skill level 1, in percent unless the attribute has no unit.
"""

from dataclasses import dataclass

from .attributes import ATTRIBUTES, MAX_HP
from .book import Skill
from .states import FOREVER, KNOCKDOWN, State
from .wording import NOTHING, Text, both, coloured

FOE, SQUAD, SELF = 0, 1, 2  # statetarget
PHYSICAL, MAGIC, TRUE, HEAL = range(4)  # damage_type
AILING, WEAKER, HELD = 2, 3, 4  # skilltype of the chain that each group of states opens


@dataclass(frozen=True)
class Element:
    code: int
    word: Text
    hit_effect: str


PLAIN = Element(0, NOTHING, "phy_Hit")
BLADE = Element(0, NOTHING, "slash_Hit")
BLAST = Element(0, NOTHING, "boom_Hit")
FIRE = Element(1, both("$o火焰$w|$ofire$w "), "fire_Hit")
ICE = Element(2, both("$b冰冻$w|$bice$w "), "ice_Hit")
SHOCK = Element(3, both("$y电击$w|$yshock$w "), "ele_Hit")
TOXIC = Element(4, both("$p生化$w|$ptoxic$w "), "dark_Hit")


# Kinds of skill. A whole squad's weights share one roll of 100, so each is small; a missed roll only waits.


def columns(**values):
    return lambda draft: draft.row.update(values)


def opening(text, *values):
    return lambda draft: setattr(draft, "opening", both(text).fill(*values))


def says(text, *values):
    return lambda draft: draft.clauses.append(both(text).fill(*values))


def remark(text, *values):
    return lambda draft: draft.remarks.append(both(text).fill(*values))


def _kind(*own):
    return lambda name, icon, *parts: Skill(both(name), icon, own + parts)


passive = _kind()
basic = _kind(columns(skilltype=1, skilltag=1, rate=100))
active = _kind(columns(skilltype=5, skilltag=1, rate=4, power=20))
quick = _kind(columns(skilltype=5, skilltag=1, rate=4, power=10))
ultimate = _kind(columns(skilltype=8, skilltag=2, rate=2, power=35))
# Played only in another skill's place or after it.
follow_up = _kind(columns(skilltype=5, skilltag=3, power=2, special="3005"))
support = _kind(
    columns(skilltype=11, skilltag=4, power=8, animation="Glowing Light"), remark("只能编入引擎|works only in an engine")
)
rally = _kind(columns(skilltype=12, skilltag=4), opening("任一引擎发动时|when any engine fires"))
engine = _kind(columns(skilltype=13, skilltag=4), opening("引擎发动时|when the engine fires"))
on_attack = _kind(columns(skilltag=3, skillbenefit="1"), opening("小队普通攻击时|on every normal attack"))

_CHAIN_CUES = {
    AILING: "敌方带有异常状态时可连锁|as a chain, when the foe has an ailment",
    WEAKER: "敌方被削弱时可连锁|as a chain, when the foe is weakened",
    HELD: "敌方受控制时可连锁|as a chain, when the foe is under control",
}


def chain(group, name, icon, *parts):
    own = columns(skilltype=group, skilltag=3, rate=15, rate_lv=0.5, power=5)
    return _kind(own, opening(_CHAIN_CUES[group]))(name, icon, *parts)


# Conditions. A passive with one applies its states at the start of each turn in which it holds.


def _condition(code, first, second, text, *values):
    def write(draft):
        draft.row.update(condition=code, con1=first, con2=second)
        if draft.row["skilltype"] == 0:
            draft.row["skilltag"] = 3
        words = both(text).fill(*values)
        draft.opening = Text("{}，{}", "{}, {}").fill(words, draft.opening) if draft.opening.en else words

    return write


def after_turn(turn):
    return _condition(1, 0, turn, "第{}回合之后|after turn {}", turn)


def before_turn(turn):
    return _condition(1, 1, turn, "前{}回合|in the first {} turns", turn - 1)


def on_turn(turn):
    return _condition(1, 2, turn, "第{}回合|on turn {}", turn)


def foe_above(percent):
    return _condition(2, 0, percent, "敌方生命高于{}%时|while the foe is above {}% HP", percent)


def foe_below(percent):
    return _condition(2, 1, percent, "敌方生命低于{}%时|while the foe is below {}% HP", percent)


def above(percent):
    return _condition(3, 0, percent, "己方生命高于{}%时|while above {}% HP", percent)


def below(percent):
    return _condition(3, 1, percent, "己方生命低于{}%时|while below {}% HP", percent)


def holding(state, layers):
    return _condition(4, str(state.id), layers, "拥有{}层{}时|with {} {}", layers, coloured("y", state.name))


def every(turns, start=None):
    if start is None:
        return _condition(5, turns, turns, "每{0}回合|every {0} turns", turns)
    return _condition(5, start, turns, "从第{0}回合起每{1}回合|every {1} turns from turn {0}", start, turns)


def after(skill_id, name):
    def write(draft):
        draft.row.update(skilltag=3, skillbenefit=str(skill_id))
        draft.opening = both("使用{}时|on using {}").fill(coloured("y", both(name)))

    return write


_RESOURCES = {"rage": both("怒气|rage"), "energy": both("能量|energy"), "mana": both("法力|mana")}


def needs(**gauge):
    ((resource, points),) = gauge.items()
    return together(columns(**gauge), remark("需要{}点{}|needs {} {}", points, _RESOURCES[resource]))


def uses(count):
    """Only for a skill without states: its last use would not apply them."""
    times = {1: "once", 2: "twice"}.get(count, f"{count} times")
    return together(columns(count=count), remark("每场战斗最多{0}次|at most {1} a battle", count, times))


def together(*parts):
    def write(draft):
        for part in parts:
            part(draft)

    return write


once = together(columns(special="1103"), remark("每场战斗一次|once a battle"))


# Effects.


def _damage(damage_type, source, source_word, kind_word):
    def effect(percent, element=PLAIN, flat=0):
        def write(draft):
            share, extra = draft.amount(percent), draft.amount(flat, pace=4)
            formula = f"{share.factor()}/100*{source}"
            draft.row.update(damage_type=damage_type, element=element.code, skeleton=element.hit_effect)
            draft.row["damage_function"] = f"{extra.formula()}+{formula}" if flat else formula
            words = both("造成{0}{1}{2}的{3}{4}伤害|deals {0} of {1}{2} as {4} {3}damage")
            plus = both("+{0}| + {0}").fill(extra.shown()) if flat else NOTHING
            draft.clauses.append(words.fill(share.shown("%"), both(source_word), plus, element.word, both(kind_word)))

        return write

    return effect


hit = _damage(PHYSICAL, "a.ad", "攻击力|Attack", "物理|physical")
zap = _damage(MAGIC, "a.ap", "以太力|Ether", "魔法|magic")
pierce = _damage(TRUE, "a.ad", "攻击力|Attack", "真实|true")
payback = _damage(PHYSICAL, "a.losehp/(1+a.vit/500)", "已损失的基础生命|the base HP lost", "物理|physical")


def gamble(lowest, highest):
    def write(draft):
        roll = f"math.random({lowest},{highest})/100*{draft.amount(1).factor()}*a.ad"
        draft.row.update(damage_function=roll, skeleton=PLAIN.hit_effect)
        words = both("随机造成{}到{}攻击力的物理伤害|deals anything from {} to {} of Attack as physical damage")
        draft.clauses.append(words.fill(draft.amount(lowest).shown("%"), draft.amount(highest).shown("%")))

    return write


def heal(percent):
    def write(draft):
        share = draft.amount(percent, pace=0.5)
        draft.row.update(damage_type=HEAL, damage_function=f"{share.factor()}/100*{MAX_HP}", animation="Glowing Light")
        draft.clauses.append(both("回复{}生命|restores {} of max HP").fill(share.shown("%")))

    return write


def effect(keyframe="", animation=""):
    """Shows a keyframe or frame effect in place of the element's hit effect."""
    shown = {"keyframe": f"KEYFRAME_{keyframe}"} if keyframe else {"animation": animation}
    return columns(skeleton="", **shown)


def _apply(draft, state, target, layers=1, chance=100, trigger=0):
    levelled = state is KNOCKDOWN or state.effects or "{" in state.note.en
    entry = {"statelv": int(bool(levelled)), "is_team": False, "trigger": trigger, "addstate": str(state.id)}
    draft.row["state"].append({**entry, "staterate": str(chance), "statelayer": str(layers), "statetarget": target})


def _with_chance(chance, clause):
    return clause if chance == 100 else both("有{}%几率{}|{}% chance: {}").fill(chance, clause)


def _lasting(turns):
    if turns == FOREVER:
        return NOTHING
    return both("，持续到回合结束|, this turn") if turns == 1 else both("，持续{}回合|, for {} turns").fill(turns)


def knock(layers, chance=100):
    """Tooltips show the knock-down value apart, so it has no clause."""
    return lambda draft: _apply(draft, KNOCKDOWN, FOE, layers, chance, trigger=9)


def _named_state(target, verb):
    def effect(state, layers=1, chance=100):
        def write(draft):
            _apply(draft, state, target, layers, chance)
            stacks = state.cap != 1 and (layers > 1 or state.effects)
            count = both("{}层|{} ").fill(layers) if stacks else NOTHING
            each = both("每层|each: ") if stacks else NOTHING
            words = both("{}{}{}（{}{}{}）|{} {}{} ({}{}{})")
            name = coloured("y", state.name)
            clause = words.fill(both(verb), count, name, each, state.describe(), _lasting(state.turns))
            draft.clauses.append(_with_chance(chance, clause))

        return write

    return effect


inflict = _named_state(FOE, "施加|inflicts")
gain = _named_state(SQUAD, "获得|grants")
become = _named_state(SELF, "自身获得|gains")


def _own_state(target, subject):
    def effect(turns=FOREVER, stacks=None, chance=100, only_for=None, **amounts):
        """A state of the skill's own, under its id. Lasting ones add up over their bearers; others refresh."""

        def write(draft):
            assert target != SELF or all(ATTRIBUTES[key].per_hero for key in amounts), f"{draft.id}: team attribute"
            repeats = draft.row["skilltype"] or draft.row["condition"] or draft.row["skillbenefit"]
            cap = stacks or (1 if repeats or turns else 0)
            effects = {key: draft.amount(value) for key, value in amounts.items()}
            state = State(draft.id, draft.name, cap=cap, turns=turns, effects=effects)
            who = both(subject)
            if only_for:
                state.only_for, who = str(only_for[0]), both("{}的|{}: ").fill(both(only_for[1]))
            draft.book.add_state(state)
            _apply(draft, state, target, chance=chance)
            piled = both("，最多叠加{}层|, stacking {} times").fill(cap) if cap > 1 else NOTHING
            clause = both("{}{}{}{}|{}{}{}{}").fill(who, state.describe(), _lasting(turns), piled)
            draft.clauses.append(_with_chance(chance, clause))

        return write

    return effect


squad = _own_state(SQUAD, "全队|squad ")
own = _own_state(SELF, "自身|own ")
foes = _own_state(FOE, "敌方|enemy ")
side = _own_state(SQUAD, "己方|")  # for enemies, who are no squad

NORMAL_ATTACKS = (1, "普通攻击|normal attacks")


def summon(enemy_id, name, chance):
    """For passives only: the formula column holds the minion's id, which an attack would deal as damage."""

    def write(draft):
        draft.row.update(special="3", damage_function=str(enemy_id), rate=chance)
        draft.clauses.append(_with_chance(chance, both("召唤{}|calls in {}").fill(coloured("y", both(name)))))

    return write


def encore(skill_id, skill, turns):
    """Follows each action with another skill, which the battle always plays at level 1."""

    def write(draft):
        draft.book.add(skill_id, skill, growth=0)
        state = State(skill_id, skill.name, cap=1, turns=turns, raw_lines=(("75", "action_useskill", str(skill_id)),))
        draft.book.add_state(state)
        _apply(draft, state, SQUAD)
        clause = both("每次行动后追加{}{}|every action is followed by {}{}")
        draft.clauses.append(clause.fill(coloured("y", skill.name), _lasting(turns)))
        draft.remarks.append(_quoted(draft.book.skills[skill_id]))

    return write


def _quoted(row):
    return both("{}：{}|{}: {}").fill(row["name"], Text(row["des"].ch[:-1], row["des"].en[:-1]))


def forms(skills):
    """The skills that the battle plays in this one's place."""

    def write(draft):
        draft.remarks.extend(_quoted(draft.book.add(id, skill, draft.growth)) for id, skill in skills.items())

    return write


def unlocks(skill_id, level=1):
    return lambda draft: draft.row["skill"].append({"sk_add": str(skill_id), "sk_unlock": level})


_SKILL_LEVEL_IDS = {"sk_level": "71", "sk_levelpos": "72", "sk_levelrole": "73", "sk_levelprofession": "74"}


def skill_levels(role, values, text, target=SQUAD):
    def write(draft):
        line = (_SKILL_LEVEL_IDS[role], role, ",".join(map(str, values)))
        draft.book.add_state(State(draft.id, draft.name, cap=1, raw_lines=(line,)))
        draft.row["skillup"].append({"statetarget": target, "addstate": str(draft.id)})
        draft.clauses.append(both(text))

    return write


def trained(name, points, text, target=SQUAD):
    """A change to a base attribute. The battle makes it three times, the attribute sheet once."""

    def write(draft):
        draft.row["properties"].append({"statetarget": target, "num": str(points), "statename": name})
        draft.clauses.append(both("{}+$g{}$w（战斗中三倍）|{} +$g{}$w (threefold in battle)").fill(both(text), points))

    return write
