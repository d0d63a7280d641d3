"""Skills that come with things: weapons, armor, suits, engines, pets, training, and the buffs of PvP."""

from .book import FIXED
from .looks import SNIPER
from .parts import *
from .specials import grows_with_slot, undying_with_last_word
from .states import *

SLOT_GROWTH = 0.03
BY_LEVEL = 1  # a buff that gives its amount once for each level

# fmt: off
WEAPONS = {
    20155: passive("遗言未尽|Not Done Yet", "oni", undying_with_last_word(50)),
    20156: passive("空尖弹|Hollow Points", "supersonic-bullet", gain(HOLLOW_POINT), effect("STATE20156")),
    20158: on_attack("幸运弹|Lucky Round", "clover", gain(LUCKY_ROUND, chance=12)),
    30001: passive("顺手|Good Grip", "pistol-gun", own(attack=8)),
    30002: passive("以太线圈|Ether Coil", "magic-swirl", own(ether=8)),
    30003: passive("红点镜|Red Dot", "crosshair", own(crit=6)),
    30004: passive("重弹头|Heavy Slugs", "bullets", own(crit_damage=18)),
    30005: passive("扩容弹匣|Extended Mag", "machine-gun-magazine", own(multi=6)),
    30006: passive("放血槽|Blood Groove", "droplets", own(steal=6)),
    30007: passive("钢芯弹|Steel Core", "supersonic-bullet", own(pierce=120, ether_pierce=120)),
    30008: passive("火焰弹头|Fire Rounds", "flame", gain(FIRE_ROUNDS, 3)),
    30009: passive("冰冻弹头|Ice Rounds", "snowflake-1", gain(ICE_ROUNDS, 3)),
    30010: passive("轻扳机|Hair Trigger", "gunshot", own(skill=10)),
    30011: on_attack("倒刺|Barbs", "bleeding-wound", inflict(BLEED, chance=25)),
    30012: on_attack("曳光弹|Tracers", "small-fire", inflict(BURN, chance=25)),
    30013: on_attack("淬毒|Envenomed", "poison-bottle", inflict(POISON, chance=25)),
    30014: on_attack("电极|Electrodes", "electric", inflict(SHOCKED, chance=15)),
    30015: on_attack("破甲锥|Plate Cracker", "cracked-shield", inflict(CRACKED, chance=30)),
    30016: on_attack("冷凝管|Condenser", "thermometer-cold", inflict(CHILLED, chance=20)),
    30017: on_attack("枪托|Rifle Butt", "knocked-out-stars", inflict(DAZED, chance=15)),
    30018: passive("先发制人|First Strike", "sunrise", before_turn(4), own(1, damage=35)),
    30019: passive("收尾|Closer", "grim-reaper", foe_below(35), own(1, damage=45)),
    30020: passive("连锁导轨|Chain Rail", "linked-rings", own(chain=30)),
    30021: passive("大师之作|Masterwork", "anvil-impact", own(power=20)),
    30022: passive("致命精度|Surgical", "headshot", own(crit=12, crit_damage=30)),
    30023: passive("金属风暴|Metal Storm", "minigun", own(multi=14), become(EAGER)),
    30024: on_attack("越打越热|Running Hot", "fire-wave", own(stacks=10, damage=4)),
    30025: chain(AILING, "下挂榴弹|Underbarrel", "grenade", hit(220, BLAST), knock(4)),
    30026: chain(WEAKER, "下挂电击器|Shock Prod", "lightning-arc", zap(220, SHOCK)),
    30027: passive("得心应手|Second Nature", "upgrade",
                   skill_levels("sk_levelprofession", (7, 1, 2), "持有的英雄第一技能等级+2|the wielding hero's first skill gains 2 levels", SELF)),
    30028: passive("狙击手册|Sniper's Almanac", "open-book",
                   skill_levels("sk_levelprofession", (SNIPER, 0, 1), "所有狙击英雄的技能等级+1|every sniper hero's skills gain 1 level")),
    30029: passive("火石的旧枪|Flint's Old Iron", "revolver",
                   skill_levels("sk_level", (101, 3), "火石的两发点名等级+3|Flint's Double Tap gains 3 levels")),
    30030: rally("同步击发|Synchronized", "cog", own(1, skill=40)),
}

ARMOR = {
    30031: passive("加厚衬垫|Extra Padding", "kevlar-vest", squad(armor=8)),
    30032: passive("铅衬里|Lead Lining", "energy-shield", squad(resist=8)),
    30033: passive("合身|Good Fit", "muscle-up", squad(hp=5)),
    30034: passive("轻量化|Lightweight", "dodging", squad(dodge=3)),
    30035: passive("急救口袋|Bandage Pocket", "first-aid-kit", squad(healing=12)),
    30036: passive("铆钉|Studded", "spiked-armor", squad(thorns=25)),
    30037: passive("全天候|All-Weather", "gas-mask", squad(weatherproof=6)),
    30038: on_attack("刮刮乐|Scratch Card", "clover", gain(JACKPOT, chance=1), once),
    30039: passive("应急气囊|Airbag", "energy-shield", below(35), gain(SHIELD, 2), once),
    30040: passive("自愈纤维|Self-Mending", "health-increase", squad(regen=0.5)),
    30041: passive("弹药挂带|Bandolier", "bullets", squad(attack=5)),
    30042: passive("以太电池|Ether Cell", "battery-100", squad(ether=5)),
    30043: passive("战术目镜|Tactical Visor", "eye-target", squad(crit=3, aim=3)),
    30044: passive("队长袖标|Leader's Armband", "rank-3",
                   skill_levels("sk_levelrole", (1,), "主角的所有技能等级+1|all the Leader's skills gain 1 level")),
    30045: passive("看家本领|Old Faithful", "upgrade",
                   skill_levels("sk_levelpos", (1, 3), "主角的第一排技能等级+3|the Leader's first-row skill gains 3 levels")),
    30046: passive("深呼吸|Deep Breath", "lungs", squad(rage=2, rage_cap=20, mana=2)),
    30047: passive("电击弹头|Shock Rounds", "electric", gain(SHOCK_ROUNDS, 3)),
    30048: passive("铁头靴|Steel Toes", "boot-stomp", squad(finisher=15)),
}

SLOT_SKILLS = {
    30049: passive("百炼|Tempered", "anvil-impact", squad(armor=5, resist=5), grows_with_slot),
    30050: passive("久经沙场|Battle-Worn", "medal", squad(damage=4), grows_with_slot),
}

# Two pieces, then three, of each suit.
SUITS = (
    passive("突击·二件|Assault II", "ak47", squad(attack=8)),
    passive("突击·三件|Assault III", "ak47", squad(crit=6, crit_damage=20)),
    passive("堡垒·二件|Fortress II", "stone-wall", squad(armor=15, resist=15)),
    passive("堡垒·三件|Fortress III", "stone-wall", every(5, 1), gain(SHIELD, 2)),
    passive("烈焰·二件|Blaze II", "flame", squad(fire=15)),
    passive("烈焰·三件|Blaze III", "flame", gain(INCENDIARY)),
    passive("寒霜·二件|Frost II", "snowflake-1", squad(ice=15)),
    on_attack("寒霜·三件|Frost III", "snowflake-1", inflict(FROZEN, chance=12)),
    passive("雷霆·二件|Thunder II", "lightning-arc", squad(shock=15)),
    on_attack("雷霆·三件|Thunder III", "lightning-arc", inflict(SHOCKED, chance=45)),
    passive("剧毒·二件|Venom II", "biohazard", squad(toxin=15, dot=10)),
    on_attack("剧毒·三件|Venom III", "biohazard", inflict(POISON, 2, 45)),
    passive("救护·二件|Rescue II", "first-aid-kit", squad(hp=8, healing=10)),
    passive("救护·三件|Rescue III", "first-aid-kit", below(50), squad(1, regen=2)),
    passive("统帅·二件|Command II", "flying-flag", squad(skill=10)),
    rally("统帅·三件|Command III", "flying-flag", squad(2, damage=20)),
)

ENGINES = (
    engine("厚积薄发|Slow Burn", "time-bomb", squad(1, damage=60)),
    engine("装甲展开|Armor Up", "kevlar-vest", gain(COVER, 4)),
    engine("点火|Ignition", "flame", inflict(BURN, 6)),
    engine("急冻|Flash Freeze", "frozen-block", inflict(FROZEN)),
    engine("锁定|Lock On", "targeted", squad(2, crit=25)),
    engine("涡轮增压|Turbocharge", "cog", squad(2, skill=40)),
    engine("抢跑|Head Start", "sprint", gain(FURY, 8)),
    engine("开场护盾|Opening Shield", "energy-shield", gain(SHIELD, 3)),
    engine("永动|Perpetual Motion", "infinity", gain(MOMENTUM, 4)),
    engine("生命维持|Life Support", "medical-drip", squad(3, regen=5)),
    engine("信号干扰|Jamming", "silence", inflict(JAMMED)),
    engine("解除限制|Limiter Off", "power-lightning", gain(FREE_FIRE), squad(2, damage=35)),
    engine("腐蚀喷雾|Etching Spray", "acid-blob", inflict(CRACKED, 4)),
    engine("小步快跑|Ticking Over", "metronome", gain(MOMENTUM)),
    engine("虹吸|Siphon", "droplets", squad(1, steal=20)),
    engine("震荡波|Shockwave", "sound-waves", says("敌方击倒值+$g15$w|adds $g15$w knockdown"), knock(15)),
    engine("终焉|Endgame", "mushroom-cloud", squad(1, overall=120)),
    engine("试验机|Prototype", "round-bottom-flask", gain(FURY, 5, 60), gain(SHIELD, chance=40)),
)

# The extra affix of a rolled piece. Weapons and armor both roll them, so each helps the whole squad.
CHARACTERISTICS = {
    33004: passive("神圣|Hallowed", "sunbeams", squad(damage=4, hp=4)),
    33501: passive("锋锐|Keen", "sharp-axe", squad(attack=3)),
    33502: passive("灵能|Resonant", "magic-swirl", squad(ether=3)),
    33503: passive("精准|Precise", "crosshair", squad(crit=2)),
    33504: passive("凶狠|Vicious", "headshot", squad(crit_damage=6)),
    33505: passive("灼热|Searing", "flame", squad(fire=5)),
    33506: passive("凛冽|Biting", "snowflake-1", squad(ice=5)),
    33507: passive("带电|Crackling", "electric", squad(shock=5)),
    33508: passive("污染|Tainted", "biohazard", squad(toxin=5)),
    33509: passive("嗜血|Thirsty", "droplets", squad(steal=1.5)),
    33510: passive("连发|Rapid", "bullets", squad(multi=2)),
    33511: passive("坚固|Sturdy", "kevlar-vest", squad(armor=5)),
    33512: passive("绝缘|Warded", "energy-shield", squad(resist=5)),
    33513: passive("强健|Hearty", "muscle-up", squad(hp=3)),
    33514: passive("轻盈|Airy", "dodging", squad(dodge=1.5)),
    33515: passive("默契|Attuned", "linked-rings", squad(chain=8)),
    33516: passive("恶毒|Festering", "poison-cloud", squad(dot=8)),
    33517: passive("无情|Merciless", "boot-stomp", squad(finisher=8)),
    33518: passive("老练|Practiced", "star-swirl", squad(skill=3)),
}

KEEPSAKES = {
    100: passive("附魔|Enchanted", "sparkles", gain(MOMENTUM, 2)),
    34001: passive("佣兵执照|Mercenary License", "medal", trained("team_ad", 20, "全队攻击力|squad Attack")),
    34002: passive("研究许可|Research Permit", "microscope", trained("team_ap", 20, "全队以太力|squad Ether")),
    100000: passive("对战防护|On Guard", "crossed-swords", gain(ON_GUARD)),
}

# The five mining fields, then all of them. Levels reach 300.
FIELD_BUFFS = {
    75001: passive("熟悉地形|Home Ground", "treasure-map", squad(attack=0.2)),
    75002: passive("以太矿脉|Ether Vein", "magic-swirl", squad(ether=0.2)),
    75003: passive("坑道工事|Dug In", "barricade", squad(armor=0.2, resist=0.2)),
    75004: passive("矿灯|Miner's Lamp", "flashlight", squad(crit_damage=0.4)),
    75005: passive("开山炸药|Blasting Powder", "dynamite", squad(skill=0.2)),
    75006: passive("士气高涨|High Morale", "flying-flag", squad(damage=0.2)),
}

DRILLS = (
    ("力量训练|Weights", "muscle-up", "str", 6, "力量|Strength"),
    ("夜校|Night School", "open-book", "inte", 6, "智力|Intellect"),
    ("越野跑|Cross-Country", "sprint", "vit", 6, "体质|Vitality"),
    ("冥想|Meditation", "yin-yang", "spi", 6, "精神|Spirit"),
    ("打靶|Target Practice", "targeted", "ad", 15, "自身攻击力|own Attack", SELF),
    ("以太调律|Ether Tuning", "magic-swirl", "ap", 15, "自身以太力|own Ether", SELF),
    ("抗击打|Sparring", "punch-blast", "arm", 12, "护甲|armor"),
    ("冷水澡|Cold Showers", "water-splash", "mr", 12, "抗性|resist"),
)

REGION_BOONS = (
    ("战意|Fighting Spirit", "enrage", "attack"),
    ("灵感|Inspiration", "magic-swirl", "ether"),
    ("铁壁|Iron Wall", "stone-wall", "armor"),
    ("庇护|Sanctuary", "energy-shield", "resist"),
    ("杀机|Killer Instinct", "headshot", "crit_damage"),
    ("绝技|Virtuosity", "star-swirl", "skill"),
)
# fmt: on

GRADES = ("I", "II", "III", "IV", "V", "VI", "VII", "VIII")


def _graded(name, grade):
    return "{0} {2}|{1} {2}".format(*both(name), GRADES[grade - 1])


def _training_skills():
    for grade in range(1, 9):
        for name, icon, attribute, points, *words in DRILLS:
            yield passive(_graded(name, grade), icon, trained(attribute, points * grade, *words))


def _region_buffs():
    for grade in range(1, 6):
        for name, icon, attribute in REGION_BOONS:
            yield passive(_graded(name, grade), icon, squad(**{attribute: 4 * grade}))


def add_gear_skills(book):
    for skills in (WEAPONS, ARMOR, CHARACTERISTICS, KEEPSAKES):
        book.add_all(skills, FIXED)
    for first, skills in ((31001, SUITS), (32001, ENGINES), (40002, _training_skills()), (84001, _region_buffs())):
        book.add_all(dict(enumerate(skills, first)), FIXED)
    book.add_all(SLOT_SKILLS, SLOT_GROWTH)
    book.add_all(FIELD_BUFFS, BY_LEVEL)
