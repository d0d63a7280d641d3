"""What a state can change, how a description says so, and how the battle reads it."""

from dataclasses import dataclass

from .wording import Text, both

MAX_HP = "a.hp*(1+a.vit/500)"  # a.hp leaves vitality out


@dataclass(frozen=True)
class Attribute:
    lines: tuple  # (stateid, statename) of each line that it writes into a state
    phrase: Text  # {0} is the sign, {1} the amount
    unit: str = "%"
    # The battle reads most attributes for the team as a whole, and then counts a team-wide state twice.
    # Their lines hold half the amount, so that descriptions tell what happens.
    per_hero: bool = False
    share_of: str = ""  # the amount is a percentage of this formula

    def formula(self, amount):
        scale = 1 if self.per_hero else 0.5
        return f"{amount.factor(scale)}/100*{self.share_of}" if self.share_of else amount.formula(scale)

    def describe(self, amount):
        return self.phrase.fill("+" if amount.first > 0 else "-", amount.shown(self.unit))


def _plain(stateid, name, label, unit="%", per_hero=False):
    label = both(label)
    return Attribute(((stateid, name),), Text(label.ch + "{0}{1}", label.en + " {0}{1}"), unit, per_hero)


def _share(stateid, name, phrase, share_of, per_hero=False):
    return Attribute(((stateid, name),), both(phrase), "%", per_hero, share_of)


ATTRIBUTES = {
    "skill": _plain("1", "skilldama", "技能伤害|Skill Damage", per_hero=True),
    "damage": _plain("2", "damaup", "伤害|damage", per_hero=True),
    "extra": _plain("3", "attach_dama", "附加伤害|Bonus Damage", per_hero=True),
    "attack": _plain("10", "ad_per", "攻击力|Attack", per_hero=True),
    "ether": _plain("12", "ap_per", "以太力|Ether", per_hero=True),
    "pierce": _plain("17", "adi", "护甲穿透|Armor Pierce", "", per_hero=True),
    "ether_pierce": _plain("18", "api", "抗性穿透|Resist Pierce", "", per_hero=True),
    "crit": _plain("19", "rating", "暴击率|Crit Chance", per_hero=True),
    "crit_damage": _plain("20", "ratingdamage", "暴击伤害|Crit Damage", per_hero=True),
    "steal": _plain("23", "steal", "吸血|lifesteal", per_hero=True),
    "multi": _plain("25", "duochong", "多重攻击|Multistrike", per_hero=True),
    "chain": _plain("63", "comboup", "连锁伤害|Chain Damage", per_hero=True),
    "chain_crit": _plain("64", "comboratingup", "连锁暴击伤害|Chain Crit Damage", per_hero=True),
    "rage": _plain("45", "rageup", "每次行动怒气|rage per action", "", per_hero=True),
    "energy": _plain("46", "energyup", "每次行动能量|energy per action", "", per_hero=True),
    "mana": _plain("47", "manaup", "每次行动法力|mana per action", "", per_hero=True),
    "hp": _plain("5", "maxhp", "生命上限|max HP"),
    "pvp_guard": _plain("7", "pvpjs_per", "对战减伤|PvP Damage Reduction"),
    "guard": _plain("8", "jianshang_per", "伤害减免|Damage Reduction"),
    "armor": _plain("14", "arm_per", "护甲|armor"),
    "resist": _plain("16", "mr_per", "抗性|resist"),
    "healing": _plain("24", "heal", "治疗效果|healing"),
    "fire": _plain("26", "fireup", "火焰伤害|Fire Damage"),
    "ice": _plain("27", "iceup", "冰冻伤害|Ice Damage"),
    "shock": _plain("28", "lightup", "电击伤害|Shock Damage"),
    "toxin": _plain("29", "darkup", "生化伤害|Toxic Damage"),
    "elements": _plain("30", "elementup", "元素伤害|Elemental Damage"),
    "fireproof": _plain("31", "refire", "火焰抗性|Fire Resistance"),
    "iceproof": _plain("32", "reice", "冰冻抗性|Ice Resistance"),
    "shockproof": _plain("33", "relight", "电击抗性|Shock Resistance"),
    "toxinproof": _plain("34", "redark", "生化抗性|Toxic Resistance"),
    "weatherproof": _plain("35", "reelement", "元素抗性|Elemental Resistance"),
    "dot": _plain("44", "dotup", "持续伤害|Damage over Time"),
    "rage_lost": _plain("48", "ragetaken", "每次对手行动流失怒气|rage lost per opposing action", ""),
    "energy_lost": _plain("49", "energytaken", "每次对手行动流失能量|energy lost per opposing action", ""),
    "mana_lost": _plain("50", "manataken", "每次对手行动流失法力|mana lost per opposing action", ""),
    "rage_cap": _plain("51", "rageupper", "怒气上限|Max Rage", ""),
    "spirit": _plain("55", "spi_per", "精神|Spirit"),
    "vitality": _plain("59", "vit_per", "体质|Vitality"),
    "strength": _plain("66", "str_per", "力量|Strength"),
    "intellect": _plain("68", "inte_per", "智力|Intellect"),
    "aim": _plain("69", "hit", "命中|accuracy"),
    "dodge": _plain("70", "eva", "闪避|dodge"),
    "haste": _plain("77", "atkspeed", "攻击速度|Attack Speed"),
    "recharge": _plain("78", "resourcespeed", "充能速度|Recharge Speed"),
    "finisher": _plain("101", "fallenup", "击倒伤害|KO Damage"),
    "overall": _plain("99", "damaup_sp", "最终伤害|Final Damage"),
    # Enemies attack mostly with their team values, heroes with their own.
    "power": Attribute(
        (("10", "ad_per"), ("12", "ap_per"), ("61", "team_ad_per"), ("62", "team_ap_per")),
        both("攻击力和以太力{0}{1}|Attack and Ether {0}{1}"),
        per_hero=True,
    ),
    "regen": _share("42", "turn_heal", "每回合回复{1}生命|recovery of {1} HP each turn", MAX_HP),
    "action_heal": _share("39", "action_heal", "每次行动回复{1}生命|recovery of {1} HP per action", MAX_HP, True),
    "hit_heal": _share("40", "hurt_heal", "每次受击回复{1}生命|recovery of {1} HP when hit", MAX_HP, True),
    "thorns": _share("38", "hurt_damage", "受击时反弹{1}攻击力的伤害|retaliation for {1} of Attack when hit", "a.ad", True),
    "edge": _share("36", "atk_damage", "每次命中追加{1}攻击力的伤害|hits deal an extra {1} of Attack", "a.ad", True),
    "wound": _share("43", "turn_damage", "每回合受到{1}攻击力的伤害|{1} of Attack as damage each turn", "a.ad"),
    "decay": _share("43", "turn_damage", "每回合受到{1}以太力的伤害|{1} of Ether as damage each turn", "a.ap"),
    "backfire": _share("37", "action_hurt", "每次行动受到{1}攻击力的伤害|{1} of Attack as damage per action", "a.ad"),
    "drain": _share("43", "turn_damage", "每回合损失{1}基础生命|{1} of base HP lost each turn", "b.hp"),
    "jolt": _share("37", "action_hurt", "每次行动损失{1}基础生命|{1} of base HP lost per action", "b.hp"),
}
