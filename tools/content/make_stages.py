"""Stages and areas, and the small tables that go by stage."""

from itertools import islice, product

from content import curve, item, text, tidy, write_table
from world import difficulty, layout
from world.script import read_areas

FIGHT_LEVELS = [1, 1, 2, 3, 3, 4, 4, 5, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10]
BACKGROUNDS = {1: (2, 4), 2: (3, 7), 3: (5, 2), 4: (2, 4), 5: (4, 7), 80: (3, 6)}

EXCHANGE_GOLD_STEPS = [1, 7, 15, 21, 27, 33, 39, 45, 51, 57, 63]
EXCHANGE_EXP = {1: 23328, 2: 58320, 3: 104976, 4: 151632, 5: 165240, 6: 262440, 7: 349920, 8: 730944,
                12: 886464, 13: 832809, 15: 902793, 16: 951782, 70: 103035693}

PLACES = [
    ("在一辆翻倒的校车里", "In an overturned school bus"), ("在便利店的柜台下", "Under a shop counter"),
    ("在加油站后面", "Behind the gas station"), ("在邮筒里", "In a mailbox"), ("在桥洞下", "Under a bridge"),
    ("在一顶空帐篷里", "In an empty tent"), ("在屋顶的水箱旁", "By a rooftop water tank"),
    ("在丧尸的口袋里", "In a zombie's pocket"), ("在干涸的喷泉里", "In a dry fountain"),
    ("在警车的后备箱", "In the trunk of a police car"), ("在狗窝里", "In a doghouse"),
    ("在图书馆的最顶层", "On the library's top shelf"), ("在冰淇淋车里", "In an ice-cream truck"),
    ("在路边的沙发缝里", "Down the back of a roadside sofa"), ("在自己的背包底", "At the bottom of its own pack"),
    ("在一口井里", "Down a well"), ("在失物招领处", "At the lost and found"),
]
FINDS = [
    ("半包饼干", "half a pack of cookies"), ("一只左脚的袜子", "one left sock"), ("一张过期的彩票", "an expired lottery ticket"),
    ("一把没有弦的吉他", "a guitar with no strings"), ("一本日记的最后一页", "the last page of a diary"),
    ("一罐没有标签的罐头", "a can with no label"), ("一只很镇定的猫", "a remarkably calm cat"),
    ("三颗不同口径的子弹", "three bullets, all different sizes"), ("一张画反了的地图", "a map drawn upside down"),
    ("一盆还活着的仙人掌", "a cactus, still alive"), ("一副假牙", "a set of false teeth"),
    ("一封没寄出的情书", "an unsent love letter"), ("一只橡皮鸭", "a rubber duck"), ("一节还有电的电池", "a battery with some life in it"),
    ("一顶生日帽", "a party hat"), ("一卷珍贵的卫生纸", "a priceless roll of toilet paper"),
    ("别人的作业", "somebody's homework"), ("一把开不了任何锁的钥匙", "a key to nothing"),
    ("一个柔软的枕头", "a soft pillow"), ("一张写着“快跑”的纸条", "a note that says \"Run\""),
]


def stage_row(stage, merlevel):
    n = stage.id

    def at(anchors):
        return round(curve(anchors, n))

    bg, map_number = BACKGROUNDS.get(n, (2 + n % 4, 2 + n % 6))
    return {
        "order": n, "level": at(difficulty.LEVEL), "merlevel": merlevel,
        "recommand_power": tidy(at(difficulty.POWER)),
        "max_team_num": layout.team_size(n), "max_team_num_event_process": layout.team_size_order(n),
        "equipment_level": at(difficulty.EQUIPMENT_LEVEL), "leader_exp_gain": at(difficulty.LEADER_EXP),
        "must_event_count": 30, "name": stage.texts[0],
        "gold": at(difficulty.IDLE_GOLD), "exp": at(difficulty.IDLE_EXP),
        "bg": f"battle_bg_{bg}", "map": f"map{map_number}_guanka_quvex", "layer": f"layer{stage.number('layer')}",
        "lootlist": [item(1000, tidy(at(difficulty.EVENT_EXP))), item(33122, 1, weight=100),
                     item(28001, 1, weight=at({5: 12, 80: 20}))],
    }


def exchange_row(stage):
    gold = 15552 * sum(first <= stage for first in EXCHANGE_GOLD_STEPS)
    exp = round(curve(EXCHANGE_EXP, stage, geometric=True))
    return {"daguan": stage, "rewardid1": "1001", "count11": gold, "count12": gold * 11 // 9,
            "rewardid2": "1000", "count21": exp, "count22": round(exp * 11 / 9)}


areas = list(zip(read_areas(), FIGHT_LEVELS, strict=True))
write_table("qx_area", [
    {"order": area.number, "name": area.name, "merlevel": level, "daguan": [{"order": s.id} for s in area.stages]}
    for area, level in areas])
write_table("qx_daguan", [stage_row(stage, level) for area, level in areas for stage in area.stages])
write_table("qx_daguandes", [
    {"order": n, "exploration": text(f"小队{place[0]}找到了{find[0]}。", f"{place[1]}, the squad finds {find[1]}.")}
    for n, (find, place) in enumerate(islice(product(FINDS, PLACES), 335), 1)])
write_table("zub_goldreward", [exchange_row(stage) for stage in range(1, 71)])
