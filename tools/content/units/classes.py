"""The protagonist's ten classes. Each lists ten skills: one for row 1, two each for rows 2 to 5, one for row 6."""

from dataclasses import dataclass

from .hero import SLOT_COLUMNS, STATS
from .looks import GUNNER, PISTOL, RIFLE, ROCKET, SMG, SNIPER, SPECIAL, look_columns
from .parts import *
from .specials import repeats_chains
from .states import *

# The numbers of a class's skills in each row; a skill's id is 40000 + 100 x class + number.
ROWS = ((1,), (2, 3), (4, 5), (6, 7), (9, 8), (10,))
ROW_VALUES = (
    (1, 50, 20, 1.0, 0.15),
    (2, 0, 0, 1000.0, 100.0),
    (3, 0, 0, 0.1, 0.02),
    (4, 0, 0, 0.1, 0.02),
    (4, 0, 0, 0.2, 0.05),
    (4, 0, 0, 0.5, 0.05),
)


def signature(name, icon, *parts):
    """The first skill carries a lone protagonist, so it is drawn more often than a hero's."""
    return active(name, icon, columns(rate=12), *parts)


@dataclass(frozen=True)
class Talent:
    id: int
    order: int
    name: str
    position: int
    look: str
    stats: tuple
    line: str
    skills: tuple

    def skill_id(self, number):
        return 40000 + 100 * self.id + number

    def row(self, book):
        """Also writes the class's skills into the book."""
        for number, skill in enumerate(self.skills, 1):
            book.add(self.skill_id(number), skill)
        rows = []
        for order, (numbers, values) in enumerate(zip(ROWS, ROW_VALUES), 1):
            first, second, *_ = [str(self.skill_id(number)) for number in numbers] + [""]
            rows.append({"order": order, "skill1": first, "skill2": second, **dict(zip(SLOT_COLUMNS, values))})
        return {
            "id": str(self.id),
            "order": self.order,
            "name": both(self.name),
            "des": both(self.line),
            "position": self.position,
            **look_columns(self.look),
            "quality": 6,
            **dict(zip(STATS, self.stats)),
            "skill": rows,
        }


# fmt: off
CLASSES = [
    Talent(1, 2, "先锋|Vanguard", RIFLE, "ak", (700, 36, 28, 33, 29, 76, 60, 70, 66),
           "永远走在最前面的步枪手。让敌人流血，再趁虚而入。|A rifleman who always goes first. Makes the foe bleed, then presses the advantage.", (
        signature("三连点射|Three-Round Burst", "ak47", hit(300, flat=200), inflict(BLEED), knock(4)),
        active("刺刀冲锋|Bayonet Charge", "bayonet", hit(420, BLADE), inflict(BLEED, 5), knock(6)),
        active("破片手雷|Frag Out", "grenade", hit(440, BLAST), inflict(SHRAPNEL, 3), knock(9)),
        passive("身先士卒|Lead the Way", "flying-flag", own(attack=30), become(EAGER, 2)),
        passive("并肩作战|Shoulder to Shoulder", "three-friends", squad(attack=6, armor=6)),
        chain(AILING, "乘胜追击|Press On", "bullets", hit(240), gain(FURY)),
        on_attack("锯齿弹|Jagged Rounds", "bleeding-wound", inflict(BLEED, chance=40), squad(2, dot=10)),
        passive("越战越勇|Second Wind", "muscle-up", below(50), squad(1, damage=16, steal=6)),
        passive("血腥气|Blood Scent", "droplets", gain(BLOOD_SCENT)),
        passive("最后一击|Coup de Grace", "grim-reaper", gain(EXECUTIONER)))),
    Talent(2, 3, "壁垒|Bulwark", GUNNER, "bigsoldier", (860, 33, 24, 40, 29, 70, 54, 86, 72),
           "扛着机枪的移动城墙。小队更耐打，敌人更容易倒地。|A wall with a machine gun. The squad lasts longer and the foe falls over sooner.", (
        signature("火力压制|Pin Them Down", "minigun", hit(280, flat=200), gain(COVER), knock(7)),
        active("铁肩冲撞|Shoulder Charge", "shield-bash", hit(380), inflict(DAZED), knock(16)),
        active("以牙还牙|Payback", "return-arrow", below(80), payback(35), knock(6)),
        passive("复合装甲|Composite Plate", "kevlar-vest", squad(armor=14, resist=10)),
        passive("虎背熊腰|Built to Last", "muscle-up", squad(hp=10)),
        passive("反应装甲|Reactive Armor", "spiked-armor", squad(thorns=45), become(DECOY, 3)),
        passive("趁他倒下|While They're Down", "boot-stomp", squad(finisher=25)),
        passive("折叠掩体|Folding Cover", "barricade", every(4, 1), gain(SHIELD), squad(2, guard=2)),
        passive("咬紧牙关|Grit", "health-increase", below(50), squad(1, hit_heal=0.6)),
        passive("不动如山|Immovable", "stone-wall", below(30), gain(HARDENED), squad(3, regen=4), once))),
    Talent(3, 4, "游击手|Skirmisher", SMG, "chongfengqiang", (640, 35, 30, 30, 31, 82, 64, 62, 64),
           "出手快，跑得更快。制造破绽，用连锁打个不停。|Quick to shoot and quicker to leave. Opens the foe up and keeps the chains coming.", (
        signature("腰射|From the Hip", "mp5", hit(220, flat=150), inflict(EXPOSED), knock(3), columns(power=14)),
        chain(AILING, "侧翼突袭|Flank", "sprint", hit(230), knock(3)),
        chain(HELD, "回旋踢|Roundhouse", "high-kick", hit(250), knock(7)),
        passive("双持|Akimbo", "crossed-pistols", squad(multi=5)),
        passive("滑铲|Slide", "dodging", squad(dodge=6)),
        passive("行云流水|In the Flow", "linked-rings", squad(chain=22, chain_crit=15)),
        on_attack("闪光弹|Flashbang", "flashlight", inflict(DAZED, chance=30), squad(1, chain=12)),
        passive("肾上腺素|Adrenaline", "syringe", before_turn(5), squad(1, haste=2, damage=10)),
        passive("打了就跑|Hit and Run", "footprint", after(40301, "腰射|From the Hip"), squad(2, steal=6, dodge=4)),
        passive("没完没了|And Another Thing", "infinity", repeats_chains))),
    Talent(4, 5, "战地医师|Field Medic", PISTOL, "pistol", (720, 26, 36, 35, 34, 60, 76, 64, 76),
           "一手绷带，一手手枪。只要她还站着，谁都不许倒下。|Bandage in one hand, pistol in the other. Nobody drops while she is standing.", (
        signature("以毒攻毒|Harsh Medicine", "dart", zap(280, TOXIC, 200), gain(MENDING), knock(3)),
        active("紧急包扎|Field Dressing", "first-aid-kit", below(75), heal(9)),
        active("过量注射|Overdose", "syringe", zap(400, TOXIC), inflict(POISON, 6)),
        passive("营养配餐|Balanced Diet", "hot-meal", squad(hp=7, healing=8)),
        passive("群体免疫|Herd Immunity", "gas-mask", squad(weatherproof=8, resist=10)),
        passive("查房|Doing the Rounds", "medical-drip", squad(action_heal=0.25)),
        chain(AILING, "病理分析|Diagnosis", "microscope", zap(220, TOXIC), inflict(WOUNDED, 6)),
        passive("医疗无人机|Medic Drone", "delivery-drone", every(4, 2), summon(5002, "医疗无人机|a Medic Drone", 100)),
        passive("兴奋剂|Stimulant", "pill", above(70), squad(1, damage=15)),
        ultimate("起死回生|Clear!", "defibrilate", below(35), heal(28), uses(1), columns(rate=20)))),
    Talent(5, 6, "神射手|Marksman", SNIPER, "sniper", (580, 40, 28, 28, 30, 94, 62, 58, 60),
           "开枪不多，每一枪都算数。暴击是他的母语。|Fires seldom and makes it count. Speaks fluent critical hit.", (
        signature("精准射击|Aimed Shot", "crosshair", hit(340, flat=200), gain(FOCUS), knock(3)),
        active("穿甲弹|Armor Piercer", "supersonic-bullet", pierce(280), inflict(CRACKED, 4)),
        active("打膝盖|Kneecap", "broken-bone", hit(400), inflict(SLOWED, 2), knock(12)),
        passive("高倍镜|Long Glass", "binoculars", squad(crit=6, aim=5)),
        passive("手工弹药|Hand Loads", "bullets", squad(crit_damage=20)),
        passive("屏息|Hold Your Breath", "lungs", every(2), gain(STEADY)),
        passive("连环瞄准|Line Them Up", "linked-rings", every(2, 1), gain(LINED_UP)),
        chain(WEAKER, "跳弹|Ricochet", "ricochet", hit(260)),
        passive("吉利服|Ghillie Suit", "hood", before_turn(6), squad(1, dodge=12)),
        ultimate("一枪定音|One Shot", "headshot", foe_below(50), hit(1300), uses(1), columns(rate=12)))),
    Talent(6, 1, "爆破手|Demolisher", ROCKET, "rocket", (660, 30, 36, 31, 29, 68, 80, 64, 68),
           "相信没有一发火箭弹解决不了的事。如果有，就两发。|Believes that one rocket solves anything. Failing that, two.", (
        signature("火箭弹|Rocket", "missile-swarm", zap(290, FIRE, 200), inflict(BURN), knock(6)),
        active("凝固汽油|Sticky Fire", "fire-bottle", zap(400, FIRE), inflict(BURN, 6)),
        active("震撼弹|Concussion Shell", "sound-waves", zap(420, BLAST), inflict(DAZED), knock(14)),
        passive("高爆配方|Hotter Mix", "flame", squad(fire=14)),
        passive("大口径|Bigger Tube", "dynamite", own(ether=30, extra=8)),
        chain(AILING, "殉爆|Cook-Off", "bright-explosion", zap(240, FIRE), knock(4)),
        passive("焦土|Scorched Earth", "fire-wave", squad(dot=25)),
        passive("定时炸弹|Time Bomb", "time-bomb", every(4), squad(1, skill=45)),
        on_attack("跳雷|Bouncing Mines", "land-mine", inflict(SHRAPNEL, chance=50), own(2, ether=12)),
        ultimate("大家伙|The Big One", "mushroom-cloud", zap(1000, FIRE), needs(rage=80), knock(25), effect("SKILL7005")))),
    Talent(7, 7, "剑豪|Blademaster", SPECIAL, "swordsman", (700, 41, 24, 32, 29, 90, 52, 68, 60),
           "刀不用换弹匣。伤得越重，出手越狠。|A sword never needs reloading. The worse it goes, the harder he cuts.", (
        signature("一文字|Single Stroke", "katana", hit(320, BLADE, 200), gain(MOMENTUM), knock(4)),
        active("十字斩|Cross Cut", "crossed-swords", hit(430, BLADE), inflict(BLEED, 4)),
        active("蓄势|Gathering Storm", "sword-spin", hit(340, BLADE), gain(CHARGED)),
        passive("饮血|Thirsty Steel", "droplets", squad(steal=5)),
        passive("人剑合一|One with the Blade", "yin-yang", own(attack=25, multi=10), become(EAGER, 2)),
        passive("背水一战|Back to the River", "enrage", below(50), squad(1, damage=24)),
        passive("招架|Parry", "sword-clash", squad(dodge=4, thorns=25)),
        chain(AILING, "追斩|Pursuing Cut", "quick-slash", hit(250, BLADE)),
        passive("剑气|Cutting Wind", "wind-slap", holding(MOMENTUM, 4), squad(1, edge=25)),
        ultimate("无想|Empty Mind", "lotus-flower", pierce(620, BLADE), needs(rage=100), knock(12), effect("SKILL1702")))),
    Talent(8, 8, "工程师|Engineer", RIFLE, "ak-engineer", (720, 32, 33, 34, 28, 72, 70, 76, 66),
           "朋友都是自己造的。炮台替小队挨打，也替小队开火。|Makes his own friends. They take the hits and return them.", (
        signature("铆钉风暴|Rivet Storm", "nails", hit(285, flat=200), inflict(CRACKED), knock(4)),
        passive("哨戒炮|Sentry Turret", "sentry-gun", every(2, 1), summon(5001, "哨戒炮|a Sentry Turret", 70)),
        passive("无人机群|Drone Swarm", "delivery-drone", every(2, 1), summon(5003, "攻击无人机|an Attack Drone", 70)),
        passive("加装钢板|Bolt-On Plates", "monkey-wrench", squad(armor=16)),
        passive("校准枪管|Trued Barrels", "cog", squad(only_for=NORMAL_ATTACKS, damage=30)),
        active("电磁脉冲|EMP", "electric", zap(380, SHOCK), inflict(JAMMED, chance=50)),
        chain(WEAKER, "拆解|Take Apart", "drill", hit(230), inflict(SUNDERED)),
        rally("超频|Overclock", "processor", squad(2, skill=20)),
        passive("备用电池|Spare Cells", "battery-100", squad(recharge=1, energy=4)),
        passive("力场发生器|Force Field", "energy-shield", every(5, 3), gain(SHIELD, 2), squad(2, resist=20)))),
    Talent(9, 9, "元素师|Elementalist", SPECIAL, "special", (620, 24, 42, 29, 35, 56, 92, 56, 78),
           "她坚持这是科学，不是魔法。火、冰、电轮着来。|Insists that it is science. Fire, ice and lightning, each in turn.", (
        signature("以太洪流|Ether Surge", "magic-swirl", zap(310, SHOCK, 200), inflict(STATIC), knock(3)),
        active("烈焰喷流|Flame Jet", "flamethrower", zap(420, FIRE), inflict(BURN, 4)),
        active("寒潮|Cold Snap", "ice-spear", zap(400, ICE), inflict(FROZEN, chance=50)),
        passive("元素亲和|Affinity", "rainbow-star", squad(elements=10)),
        passive("以太护幕|Ether Veil", "energy-shield", squad(resist=14, weatherproof=6)),
        passive("冰之共鸣|Ice Attunement", "snowflake-1", every(3, 1), gain(ICE_ATTUNED)),
        passive("火之共鸣|Fire Attunement", "flame", every(3, 1), gain(FIRE_ATTUNED)),
        passive("雷之共鸣|Shock Attunement", "lightning-arc", every(3, 1), gain(SHOCK_ATTUNED)),
        chain(WEAKER, "导电|Conduction", "electric", zap(240, SHOCK), inflict(SHOCKED)),
        ultimate("完美风暴|Perfect Storm", "lightning-storm", zap(900, SHOCK), inflict(CHILLED, 3), needs(mana=90), effect("SKILL4303")))),
    Talent(10, 10, "指挥官|Commander", PISTOL, "pistol-commander", (740, 32, 32, 34, 34, 70, 70, 72, 72),
           "自己很少开枪，却能让二十个人打得像一个人。|Rarely fires a shot, yet makes twenty fight as one.", (
        signature("集火|Focus Fire", "targeted", hit(270, flat=200), gain(FURY), knock(4)),
        active("呼叫炮击|Call Artillery", "carpet-bombing", hit(460, BLAST), knock(10)),
        active("战前动员|Rousing Speech", "megaphone", hit(260), gain(MOMENTUM, 3), effect(animation="Sonic Wave")),
        passive("进攻队形|Wedge Formation", "flying-flag", squad(power=8)),
        passive("防御队形|Square Formation", "barricade", squad(guard=2, hp=5)),
        rally("总攻信号|Signal Flare", "firework-rocket", squad(1, damage=28)),
        passive("预备队|Reserves", "three-friends", every(3), summon(5004, "民兵|a Militiaman", 100)),
        passive("补给线|Supply Line", "cardboard-box", gain(RESUPPLIED, 2), squad(skill=6)),
        passive("读懂战场|Read the Field", "treasure-map", after_turn(4), foes(1, power=-8)),
        passive("决战时刻|Zero Hour", "stopwatch", every(5), gain(FREE_FIRE), squad(2, overall=25)))),
]
# fmt: on

# Class, then the heroes whose one-star cards the first three events give.
STARTING_CHOICES = (
    (6, (62, 233, 234, 231, 232)),
    (1, (4, 203, 204, 201, 202)),
    (2, (9, 221, 222, 219, 220)),
    (3, (23, 215, 216, 213, 214)),
)
