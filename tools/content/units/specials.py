"""Skills whose behaviour the battle knows by their `special`, with the parameters that it reads."""

from .parts import columns, remark, says, together
from .states import BLUE_LIGHT, LAST_WORD, RED_LIGHT, special_row
from .wording import both, coloured

RAGE_TO_TRANSFORM, CALM_FORM, RAGING_FORM = 80, 4106, 4107
SAVES_A_BATTLE = 2
REPEAT_CHANCE = "5+0.5*lv"


def _state_words(state):
    return both("{}（{}）|{} ({})").fill(coloured("y", state.name), state.describe())


transforms = together(
    columns(special="4101"),
    says("使出止水；怒气高于{0}时改为修罗|strikes with Still Water, or with Asura above {0} rage", RAGE_TO_TRANSFORM),
)
refracts = together(
    columns(special="4302"),
    says("每次物理行动获得1层{}|each physical action grants 1 {}", _state_words(RED_LIGHT)),
    says("每次魔法行动获得1层{}|each magic action grants 1 {}", _state_words(BLUE_LIGHT)),
)
repeats_chains = together(
    columns(special="40316"),
    says("连锁技能有{0}几率再次发动|a chain skill has a {0} chance to fire again", f"$g{{{REPEAT_CHANCE}}}%$w"),
)
grows_with_slot = together(columns(special="4"), remark("随槽位强化等级成长|grows with the slot's level"))


def undying_words(chance):
    words = "受到致命伤害时有{0}%几率撑过本回合，每场最多{1}次|{0}% chance to outlast a deadly blow until the turn ends, {1} times a battle"
    return says(words, chance, SAVES_A_BATTLE)


def undying(chance, special="4108"):
    return together(columns(special=special, rate=chance, skilltag=3), undying_words(chance))


def undying_with_last_word(chance):
    return together(undying(chance, "20155"), says("随后获得{}|then grants {}", _state_words(LAST_WORD)))


_BEHAVIOURS = (
    (2, "普通效果|Plain", "只按各列行事|Acts by its columns alone"),
    (3, "召唤|Summon", "召唤公式列所写的单位|Summons the enemy that its formula column names"),
    (4, "槽位技能|Slot skill", "等级等于装备槽的强化等级|Has the level of its gear slot"),
    (1103, "仅此一次|Single use", "每场战斗一次|Fires once a battle"),
    (3005, "追加技能|Follow-up", "不会被抽中，也不能编入引擎|Is neither drawn nor offered to engines"),
    (4101, "双式|Two forms", "按怒气换招|Changes with rage", RAGE_TO_TRANSFORM, CALM_FORM, RAGING_FORM),
    (4108, "不死|Undying", "撑过致命伤害|Outlasts a deadly blow", "", "", SAVES_A_BATTLE),
    (4302, "折射|Refraction", "物理与魔法互相增强|Physical and magic feed each other", BLUE_LIGHT.id, RED_LIGHT.id),
    (20155, "绝地反击|Last word", "不死，并获得状态|Undying, and grants a state", LAST_WORD.id, "", SAVES_A_BATTLE),
    (40316, "再连锁|Repeat", "连锁技能可再次发动|A chain may fire again", REPEAT_CHANCE),
)


def special_skill_rows(book):
    """The coded behaviours, then what the server needs to know of training skills and honors."""
    rows = [
        {**special_row(id, *values), "name": both(name), "des": both(des)} for id, name, des, *values in _BEHAVIOURS
    ]
    for id in (*range(40002, 40010), *range(300000, 300005)):
        skill = book.skills[id]
        values = [change[column] for change in skill["properties"] for column in ("statename", "num")]
        rows.append({**special_row(id, *values), "name": skill["name"], "des": skill["des"]})
    return sorted(rows, key=lambda row: int(row["id"]))
