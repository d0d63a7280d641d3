"""Zombies, raiders, bosses, minions, and the people who speak in events."""

from dataclasses import dataclass

from .looks import look_columns
from .parts import *
from .states import *

# An enemy's skills reach level 81, and its side's attributes already grow with its level.
ENEMY_GROWTH, MINION_GROWTH = 0.01, 0.3
NORMAL, BOSS, GIANT = range(3)  # is_boss


def move(name, icon, *parts):
    """Sides have few different skills, so each is drawn more often than a hero's."""
    return active(name, icon, columns(rate=10, power=30), *parts)


def finisher(name, icon, *parts):
    return ultimate(name, icon, columns(rate=20, power=40), *parts)


def nature(name, icon, **amounts):
    """A passive that copies of an enemy do not pile up."""
    return passive(name, icon, side(stacks=1, **amounts))


# fmt: off
SKILLS = {
    70001: move("抓挠|Claw", "claw-slashes", hit(150), knock(2)),
    70002: move("猛扑|Lunge", "shambling-zombie", hit(130), inflict(BLEED), knock(3)),
    70003: move("早高峰|Rush Hour", "snail", hit(140), inflict(SLOWED)),
    70004: move("冲刺|Sprint Finish", "sprint", hit(100), knock(2), columns(power=15)),
    70005: move("抡铁锹|Shovel Swing", "spade", hit(160), knock(7)),
    70006: move("抢购|Mine!", "shopping-cart", hit(140), inflict(DRAINED)),
    70007: move("加餐|Snack Time", "fangs", hit(140), own(1, steal=60)),
    70008: move("毒痰|Toxic Spit", "acid-blob", zap(130, TOXIC), inflict(POISON, 2)),
    70009: move("该吃药了|Time for Your Pills", "pill", below(70), heal(4), uses(2)),
    70010: move("警棍|Baton", "baseball-bat", hit(140), inflict(DAZED), knock(5)),
    70011: move("恶作剧|Bad Joke", "clown", zap(130), inflict(CONFUSED)),
    70012: move("冷海水|Cold Brine", "water-splash", zap(145, ICE), inflict(CHILLED)),
    70013: move("镰刀|Sickle", "scythe", hit(140, BLADE), inflict(BLEED, 3)),
    70014: move("滚烫拥抱|Warm Hug", "flame", zap(140, FIRE), inflict(BURN, 3)),
    70015: move("漏电|Loose Wire", "electric", zap(140, SHOCK), inflict(SHOCKED, 2)),
    70016: move("冰凉的手|Cold Hands", "snowflake-1", zap(140, ICE), inflict(FROZEN, chance=30)),
    70017: move("锈刺刀|Rusty Bayonet", "bayonet", hit(155, BLADE), inflict(CRACKED, 2)),
    70018: move("泄漏|Containment Leak", "biohazard", zap(135, TOXIC), inflict(INFECTED, 2)),
    70019: move("孢子云|Spore Cloud", "poison-cloud", zap(135, TOXIC), inflict(BLINDED)),
    70020: nature("尸潮|The Horde", "raise-zombie", damage=15),
    70021: nature("安全第一|Safety First", "brodie-helmet", armor=20),
    70022: passive("防暴盾|Riot Shield", "energy-shield", on_turn(1), gain(SHIELD)),
    70023: nature("再生|Regrowth", "mushroom", regen=0.6),
    70024: passive("狂暴|Frenzy", "enrage", below(40), side(1, damage=30)),
    70025: nature("尖刺甲壳|Barbed Shell", "spiked-armor", thorns=12),
    70026: nature("不怕烫|Already Burnt", "fire-shield", fireproof=30),
    70027: nature("不怕冷|Already Cold", "ice-shield", iceproof=30),
    70028: nature("接地|Grounded", "lightning-arc", shockproof=30),
    70029: nature("防化服|Sealed Suit", "gas-mask", toxinproof=30),
    70030: nature("滑溜|Slippery", "dodging", dodge=8),
    70031: move("闷棍|Cheap Shot", "crowbar", hit(150), knock(6)),
    70032: move("乱枪|Spray and Pray", "mp5", gamble(80, 240), knock(2)),
    70033: move("冷枪|Potshot", "crosshair", hit(190), inflict(WOUNDED, 3)),
    70034: move("交叉火力|Crossfire", "ak47", hit(160), inflict(RATTLED)),
    70035: move("榴弹|Grenade", "grenade", hit(165, BLAST), inflict(SHRAPNEL), knock(6)),
    70036: move("电击枪|Stun Gun", "laser-blast", zap(130, SHOCK), inflict(JAMMED, chance=15)),
    70037: chain(AILING, "闻到血味|Smells Blood", "fangs", hit(70)),
    70038: nature("皮糙肉厚|Thick Hide", "muscle-up", hp=25),
    70039: passive("呼朋引伴|Call the Pack", "raise-zombie", every(4, 3), summon(5005, "爬行者|a Crawler", 80)),
    70040: passive("硬化|Harden", "stone-wall", every(6), gain(HARDENED)),
    70041: passive("困兽之斗|Cornered", "screaming", after_turn(12), side(stacks=8, damage=10)),
    70042: passive("呼叫保安|Call Security", "delivery-drone", every(4, 2), summon(2007, "安保无人机|a Security Drone", 80)),
    70043: passive("抡圆了|Full Swing", "wrecking-ball", side(stacks=1, only_for=(200002, "大摆锤|Wrecking Swing"), skill=60)),

    71001: finisher("剁馅|Mincemeat", "meat-cleaver", every(3), hit(220, BLADE), inflict(BLEED, 2), knock(8)),
    71002: finisher("强制拆迁|Demolition Order", "falling-rocks", every(3), hit(230, BLAST), knock(16)),
    71003: finisher("一口闷|Down in One", "fangs", every(3), hit(220), own(1, steal=80)),
    71004: finisher("熄灯|Lights Out", "syringe", every(3), zap(220, TOXIC), inflict(SEDATED, 3)),
    71005: finisher("全城戒严|Curfew", "handcuffs", every(4), hit(220), inflict(JAMMED)),
    71006: finisher("压轴好戏|Main Attraction", "drama-masks", every(3), zap(220, FIRE), inflict(CHARMED)),
    71007: finisher("抛锚|Drop Anchor", "anchor", every(3), hit(230, ICE), inflict(TANGLED, 2), knock(12)),
    71008: finisher("大收割|The Reaping", "scythe", foe_below(60), hit(260, BLADE), inflict(BLEED, 5)),
    71009: finisher("开炉|Open the Furnace", "fire-wave", every(3), zap(230, FIRE), inflict(BURN, 6)),
    71010: finisher("全城停电|Grid Failure", "lightning-storm", every(3), zap(230, SHOCK), inflict(DRAINED, 3)),
    71011: finisher("雪崩|Avalanche", "snowing", every(3), zap(240, ICE), inflict(FROZEN), effect("SKILL505_ENEMY")),
    71012: finisher("最后的命令|Last Orders", "carpet-bombing", every(3), hit(250, BLAST), gain(FURY, 3)),
    71013: finisher("留下买路钱|Pay the Toll", "minigun", hit(250), inflict(FRIGHTENED, 2), needs(rage=60)),
    71014: finisher("孢子雨|Spore Rain", "mushroom", every(3), zap(230, TOXIC), inflict(POISON, 8)),
    71015: finisher("失控|Off the Leash", "claw-slashes", below(60), hit(280, BLADE), knock(10)),
    71016: finisher("裁员|Downsizing", "briefcase", every(3), pierce(110), inflict(WEAKENED, 10)),
    71017: finisher("攻城炮|Siege Shot", "cannon", every(3), hit(280, BLAST), inflict(SUNDERED, 2), knock(15)),
    71018: finisher("蜂拥而上|Swarm", "spider-web", every(3), hit(250, TOXIC), inflict(ACID, 5)),
    71019: finisher("原初毒株|The First Strain", "biohazard", every(3), zap(280, TOXIC), inflict(INFECTED, 5)),
    71020: finisher("泰山压顶|Body Slam", "boot-stomp", every(3), hit(250, BLAST), knock(22)),
    200002: finisher("大摆锤|Wrecking Swing", "wrecking-ball", hit(220, BLAST), gain(WINDED), knock(12)),
}

# A side has one minion action a turn; their weights are shares of it.
MINION_SKILLS = {
    72001: active("炮台射击|Turret Fire", "sentry-gun", hit(200), knock(2), columns(rate=60, power=2)),
    72002: active("喷雾治疗|Healing Mist", "first-aid-kit", heal(0.6), columns(rate=60, power=2)),
    72003: active("俯冲电击|Diving Zap", "delivery-drone", zap(240, SHOCK), columns(rate=60, power=2)),
    72004: active("掩护射击|Covering Fire", "ak47", hit(170), gain(COVER, chance=30), columns(rate=60, power=2)),
}
# fmt: on

# What every boss has; hidden from the union's list, which shows what sets one apart.
COMMON_SKILLS = (70001, 70020, 70038, 70041)


@dataclass(frozen=True)
class Enemy:
    id: int
    name: str
    look: str
    size: int = NORMAL
    skills: tuple = ()
    attack: int = 0  # its own, on top of its side's
    health: int = 0  # as a minion
    minion: bool = False

    def row(self, book):
        skills = [book.skills[id] for id in self.skills]
        element = next((skill["element"] for skill in skills if skill["element"]), 0)
        return {
            "enemyid": str(self.id),
            "enemyname": both(self.name),
            "is_boss": self.size,
            **look_columns(self.look, element),
            "lootweight": 0,
            "loot": "",
            "ad": self.attack,
            "ap": self.attack,
            **({"health": self.health} if self.health else {}),
            "skill": [self._entry(skill, priority) for priority, skill in enumerate(skills, 1)],
        }

    def _entry(self, skill, priority):
        level = "lv" if self.minion else "1+lv/20" if skill["skilltype"] == 0 else "1+lv/10"
        # Chains would be too much for a squad that is still finding its feet.
        lowest = 20 if skill["skilltype"] in (AILING, WEAKER, HELD) else 0
        return {"skillid": skill["id"], "skillcondition": lowest, "skilllvUP": level, "skillpri": priority}


def grunt(id, name, look, *skills, health=0):
    return Enemy(id, name, look, NORMAL, (*skills, 70020), 10, health)


def boss(id, name, look, size, *skills):
    return Enemy(id, name, look, size, (*skills, *COMMON_SKILLS), 30)


def minion(id, name, look, skill, attack, health):
    return Enemy(id, name, look, NORMAL, (skill,), attack, health, minion=True)


ENEMIES = [
    grunt(1001, "蹒跚者|Shambler", "corpse-1", 70001, 70002),
    grunt(1002, "上班族|Commuter", "corpse-office", 70003),
    grunt(1003, "晨跑者|Jogger", "corpse-jogger", 70004, 70030),
    grunt(1004, "修路工|Roadworker", "corpse-worker", 70005, 70021),
    grunt(1005, "抢购狂|Bargain Hunter", "corpse-shopper", 70006),
    grunt(1006, "大胃王|Glutton", "corpse-6-8", 70007, 70037),
    grunt(1007, "喷吐者|Spitter", "spitter", 70008),
    grunt(1008, "夜班护士|Night Nurse", "corpse-nurse", 70001, 70009),
    grunt(1009, "防暴丧尸|Riot Zombie", "corpse-riot", 70010, 70022),
    grunt(1010, "小丑|Clown", "corpse-clown", 70011, 70030),
    grunt(1011, "溺水水手|Drowned Sailor", "corpse-sailor", 70012),
    grunt(1012, "稻草人|Scarecrow", "corpse-farmer", 70013, 70037),
    grunt(1013, "焦炭|Cinder", "corpse-burnt", 70014, 70026),
    grunt(1014, "带电体|Live Wire", "spitter-spark", 70015, 70028),
    grunt(1015, "冰棍|Popsicle", "corpse-frozen", 70016, 70027),
    grunt(1016, "阵亡列兵|Dead Private", "corpse-soldier", 70017, 70021),
    grunt(1017, "防化员|Hazmat", "spitter-hazmat", 70018, 70029),
    grunt(1018, "蘑菇头|Sporehead", "corpse-fungus", 70019, 70023),
    grunt(1019, "实验体|Test Subject", "corpse-mutant", 70002, 70024),
    grunt(1020, "巢穴守卫|Hive Guard", "corpse-hive", 70013, 70025),
    grunt(2001, "趁火打劫者|Looter", "shouqiang-looter", 70031),
    grunt(2002, "掠夺者|Raider", "chongfengqiang-raider", 70032),
    grunt(2003, "纵火狂|Firebug", "special-firebug", 70014),
    grunt(2004, "偷猎者|Poacher", "sniper-poacher", 70033),
    grunt(2005, "公司士兵|Company Trooper", "ak-trooper", 70034, 70021),
    grunt(2006, "公司掷弹兵|Company Grenadier", "rocket-grenadier", 70035),
    grunt(2007, "安保无人机|Security Drone", "drone-security", 70036, health=2000),
    # The boss of area n is 3000 + n.
    boss(3001, "大屠夫|Big Butcher", "corpse-2", BOSS, 71001),
    boss(3002, "包工头|The Foreman", "corpse-worker", BOSS, 71002, 70005, 70021),
    boss(3003, "自助餐之王|All-You-Can-Eat", "corpse-6-8", BOSS, 71003, 70007),
    boss(3004, "护士长|The Matron", "corpse-nurse", BOSS, 71004, 70009, 70039),
    boss(3005, "封锁局长|Chief Lockdown", "corpse-riot", BOSS, 71005, 70010, 70022),
    boss(3006, "马戏团长|The Ringmaster", "corpse-clown", BOSS, 71006, 70011, 70039),
    boss(3007, "藤壶船长|Captain Barnacle", "corpse-sailor", BOSS, 71007, 70012, 70027),
    boss(3008, "丰收之王|Harvest King", "corpse-farmer", BOSS, 71008, 70013, 70037),
    boss(3009, "老锅炉|Old Furnace", "corpse-burnt", BOSS, 71009, 70014, 70026),
    boss(3010, "大停电|Blackout", "spitter-spark", BOSS, 71010, 70015, 70028),
    boss(3011, "雪山巨怪|Abominable", "titan-frost", GIANT, 71011, 70016, 70027),
    boss(3012, "僵直上校|Colonel Rigor", "corpse-soldier", BOSS, 71012, 70017, 70039),
    boss(3013, "掠夺者女王|Raider Queen", "bigsoldier-queen", BOSS, 71013, 70032, 70024),
    boss(3014, "菌母|Mother Morel", "bombard-fungus", GIANT, 71014, 70019, 70023),
    boss(3015, "十二号实验体|Subject Twelve", "corpse-mutant", BOSS, 71015, 70002, 70024),
    boss(3016, "董事长|The Director", "pistol-director", BOSS, 71016, 70033, 70042),
    boss(3017, "攻城巨尸|Siege Hulk", "bombard", GIANT, 71017, 70035, 70040),
    boss(3018, "巢穴暴君|Hive Tyrant", "titan-hive", GIANT, 71018, 70025, 70039),
    boss(3019, "零号病人|Patient Zero", "titan-zero", GIANT, 71019, 70018, 70024, 70040),
    boss(4001, "两吨托尼|Two-Ton Tony", "titan", GIANT, 71020, 70005),
    boss(4002, "迫击炮茉莉|Mortar Molly", "bombard", GIANT, 71017, 70035),
    minion(5001, "哨戒炮|Sentry Turret", "drone-turret", 72001, 120, 600),
    minion(5002, "医疗无人机|Medic Drone", "drone-medic", 72002, 0, 500),
    minion(5003, "攻击无人机|Attack Drone", "drone", 72003, 140, 350),
    minion(5004, "民兵|Militiaman", "ak-mason", 72004, 110, 900),
    minion(5005, "爬行者|Crawler", "corpse-1", 70001, 0, 500),
    Enemy(6001, "货郎|Peddler", "pistol-pedlar"),
    Enemy(6002, "幸存者|Survivor", "shouqiang-survivor"),
    Enemy(6003, "走失的孩子|Lost Kid", "shouqiang-kid"),
    Enemy(6004, "科学家|Scientist", "special-ada"),
    Enemy(6005, "电台员|Radio Operator", "ak-otto"),
    boss(200001, "不速之客|Gatecrasher", "corpse-2", GIANT, 71001, 70002, 70039),
    boss(200002, "大铁球|Wrecking Ball", "titan", GIANT, 200002, 70043, 70005, 70021),
    boss(200003, "吞金兽|Gold Gulper", "corpse-6-8", GIANT, 71003, 70006, 70007),
    boss(200004, "长脚汤姆|Long Tom", "bombard", GIANT, 71017, 70035, 70022),
    boss(200008, "瘟疫之花|Plague Bloom", "bombard-fungus", GIANT, 71014, 70018, 70029),
    boss(200009, "熔渣巨像|Slag Colossus", "titan-magma", GIANT, 71009, 70014, 70026, 70040),
    boss(200010, "无尽寒冬|Endless Winter", "titan-frost", GIANT, 71011, 70016, 70027),
    boss(200011, "无尽饥饿|Endless Hunger", "titan-hive", GIANT, 71018, 70007, 70025),
    boss(200012, "无尽长夜|Endless Night", "titan-zero", GIANT, 71019, 70019, 70030),
]

# The union field's monsters know the same moves under ids of their own.
REGION_MOVES = {
    50007: 71020, 50017: 70013, 50020: 70014, 50033: 70015, 50042: 70016, 50043: 70005, 50061: 70008,
    50070: 70017, 50074: 70018, 50077: 70001, 50087: 70020, 50089: 70021, 50095: 70023, 50099: 70024,
}  # fmt: skip


def add_enemy_skills(book):
    for id, skill in SKILLS.items():
        book.add(id, skill.plus(columns(show=int(id in COMMON_SKILLS))), ENEMY_GROWTH)
    book.add_all({id: SKILLS[original] for id, original in REGION_MOVES.items()}, ENEMY_GROWTH)
    book.add_all(MINION_SKILLS, MINION_GROWTH)
