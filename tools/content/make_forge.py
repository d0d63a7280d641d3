"""The curves of equipment: item power, slot levels, affixes, and what taking a piece apart yields."""

from content import curve, item, read_table, text, tidy, write_table
from items import gear

GOLD, ALLOY = 1001, 28205
DUST, ESSENCE, HEART = 29100, 29101, 29102
TIERS = [1, 50, 100, 145, 180, 220]  # the item powers at which the values step up


def power_coefficients():
    first = [1.0, 1.05, 1.1, 1.14, 1.19, 1.24, 1.29, 1.33, 1.38, 1.43, 1.45, 1.47, 1.5, 1.52, 1.54, 1.56, 1.58, 1.6,
             1.63, 1.65, 1.67, 1.69, 1.71, 1.73, 1.76, 1.78, 1.8, 1.82, 1.84, 1.87, 1.89, 1.91, 1.93, 1.95, 1.97, 2.0,
             2.02, 2.04]
    anchors = dict(enumerate(first, 1)) | {100: 4.0, 180: 8.0, 300: 17.0}
    for level in range(1, 301):
        yield {"level": level, "core_affix_coefficient": round(curve(anchors, level, geometric=True), 2)}


def slot_levels():
    gold = {1: 500, 10: 5000, 12: 8000, 20: 24000, 30: 70000, 40: 180000, 50: 420000, 60: 900000, 80: 3400000,
            100: 9000000}
    alloy = dict(enumerate([2, 3, 5, 10, 12, 15, 20, 30, 40, 50, 60, 70], 1)) | {20: 150, 50: 700, 100: 2450}
    bonus = {0: 1.0, 20: 1.2, 40: 1.6, 60: 2.4, 80: 3.4, 100: 5.0}
    for level in range(101):
        decade = level // 10
        cost = [item(GOLD, tidy(curve(gold, level))), item(ALLOY, tidy(curve(alloy, level)))] if level else []
        yield {"level": level, "levelrequire": max(1, 50 * decade), "talent_level": max(1, 5 * decade),
               "modifiers_coefficient": round(curve(bonus, level), 2), "cost": cost}


def decompose_yields():
    for level in range(1, 301):
        count = 1 if level <= 20 else int(curve({30: 2, 300: 10}, level))
        yield {"level": level, "rewards": [item(ALLOY, count)]}


def by_rarity(tier, column, amounts):
    """The six rarities of a tier, from each item's amounts at the first tier and at the last."""
    rares = []
    for rare in range(6):
        entries = [item(itemid, round(curve({0: first[rare], 5: last[rare]}, tier)))
                   for itemid, (first, last) in amounts.items() if first[rare]]
        rares.append({"rare": rare + 1, column: entries})
    return {"ilvreq": TIERS[tier], "rares": rares}


INCREASE_COSTS = {
    GOLD: ([15258, 20026, 22887, 28609, 31470, 34331], [160000, 210000, 240000, 300000, 330000, 360000]),
    DUST: ([1, 1, 1, 2, 3, 5], [9, 9, 9, 12, 16, 24]),
    ESSENCE: ([0, 0, 0, 0, 1, 3], [0, 0, 0, 0, 10, 13]),
}
DISENCHANT_YIELDS = {
    GOLD: ([30000, 60000, 66000, 75000, 90000, 150000], [480000, 630000, 720000, 900000, 990000, 1080000]),
    DUST: ([10, 10, 10, 20, 30, 50], [90, 90, 90, 120, 160, 240]),
    ESSENCE: ([0, 0, 0, 3, 10, 30], [0, 0, 0, 40, 100, 130]),
    HEART: ([0, 0, 0, 0, 0, 1], [0, 0, 0, 0, 0, 1]),
}

# The bounds of an affix at each tier, and its step.
LIFE = [(1.5, 2.8), (2.8, 6.0), (4.2, 9.0), (6.4, 10.0), (7.0, 12.0), (8.8, 15.0)], 0.1
LARGE = [(56, 108), (106, 188), (179, 306), (294, 496), (484, 707), (684, 987)], 1.0
SMALL = [(18, 36), (35, 62), (59, 102), (98, 165), (161, 235), (228, 329)], 1.0
PERCENT = [(1.5, 2.1), (2.1, 4.5), (3.2, 6.8), (4.8, 9.0), (5.3, 11.3), (6.6, 15.0)], 0.1
SLIGHT = [(0.5, 1.0), (1.0, 2.0), (1.5, 3.0), (2.0, 4.0), (2.5, 5.0), (3.0, 6.0)], 0.1

# Numbered 1001, 1011, 1021, ...
AFFIXES = [
    ("maxhp", LIFE, "顽强", "Hardy"), ("ad", LARGE, "锋利", "Keen"), ("ap", LARGE, "充能", "Charged"),
    ("team_ad", SMALL, "鼓舞", "Rousing"), ("team_ap", SMALL, "共鸣", "Resonant"), ("str", SMALL, "强壮", "Brawny"),
    ("inte", SMALL, "聪慧", "Clever"), ("vit", SMALL, "健壮", "Hale"), ("spi", SMALL, "沉着", "Calm"),
    ("arm", LARGE, "坚固", "Sturdy"), ("mr", LARGE, "绝缘", "Insulated"), ("rating", SLIGHT, "精准", "Precise"),
    ("ratingdamage", PERCENT, "凶狠", "Vicious"), ("atkspeed", SLIGHT, "迅捷", "Swift"),
    ("resourcespeed", SLIGHT, "高效", "Efficient"), ("fallenup", PERCENT, "沉重", "Crushing"),
    ("fireup", PERCENT, "灼热", "Scorching"), ("iceup", PERCENT, "冰冷", "Freezing"),
    ("lightup", PERCENT, "带电", "Sparking"), ("darkup", PERCENT, "剧毒", "Toxic"),
    ("elementup", SLIGHT, "斑斓", "Prismatic"), ("steal", SLIGHT, "嗜血", "Thirsty"),
    ("heal", PERCENT, "滋养", "Soothing"), ("lucky", SLIGHT, "幸运", "Lucky"), ("adi", SMALL, "穿甲", "Piercing"),
    ("api", SMALL, "渗透", "Seeping"), ("hit", SLIGHT, "稳定", "Steady"), ("eva", SLIGHT, "灵巧", "Nimble"),
    ("health", LARGE, "厚实", "Padded"), ("skilldama", SLIGHT, "娴熟", "Masterful"),
    ("dotup", PERCENT, "难缠", "Lingering"), ("reelement", SLIGHT, "全天候", "All-Weather"),
    ("refire", PERCENT, "防火", "Fireproof"), ("reice", PERCENT, "保暖", "Cozy"),
    ("relight", PERCENT, "接地", "Grounded"), ("redark", PERCENT, "密封", "Sealed"),
]


def affixes():
    state_ids = {row["name"]: row["id"] for row in read_table("qx_common_state")}
    for number, (attribute, (bounds, step), *name) in enumerate(AFFIXES):
        ties = [{"ilvreq": tier, "stateid": state_ids[attribute], "lower": lower, "upper": upper, "inr": step}
                for tier, (lower, upper) in zip(TIERS, bounds)]
        yield {"id": 1001 + 10 * number, "name": text(*name), "state_name": attribute, "ties": ties}


WEAPON_AFFIXES = [1001, 1011, 1031, 1051, 1071, 1081, *range(1111, 1202, 10)]
ETHER_WEAPON_AFFIXES = [1001, 1021, 1041, 1061, 1071, 1081, *range(1111, 1202, 10)]
ARMOR_AFFIXES = [1001, *range(1051, 1102, 10), 1221, 1271, 1281, *range(1311, 1352, 10)]
TEAM_AFFIXES = [1011, 1021, 1031, 1041, *range(1131, 1202, 10)]

# A dropped piece is one of these words and the name of its type.
CONDITIONS = [
    ("生锈的", "Rusty"), ("二手", "Secondhand"), ("缠胶带的", "Duct-Taped"), ("捡来的", "Salvaged"),
    ("祖传", "Hand-Me-Down"), ("军用", "Army"), ("警用", "Police"), ("自制", "Homemade"), ("改装", "Modded"),
    ("崭新的", "Brand-New"), ("带牙印的", "Chewed"), ("黏糊糊的", "Sticky"), ("可靠的", "Trusty"),
    ("限量版", "Limited"), ("打折的", "Discount"), ("镀铬", "Chrome"), ("迷彩", "Camo"), ("夜光", "Glowing"),
    ("试验型", "Prototype"), ("走私", "Smuggled"), ("老兵的", "Veteran's"), ("粉红色", "Pink"), ("借来的", "Borrowed"),
]

# The pictures of dropped pieces, by type.
GLYPHS = {
    gear.PISTOL: "pistol_gun revolver glock luger desert_eagle colt_m1911 walther_ppk c96 crossed_pistols spectre_m4 "
                 "gunshot blunderbuss ray_gun laser_gun tec_9 bolter_gun water_gun",
    gear.RIFLE: "ak47 ak47u famas fn_fal steyr_aug m3_grease_gun winchester_rifle lee_enfield musket rifle "
                "sawed_off_shotgun",
    gear.SMG: "uzi mp5 mp5k mp_40 p90 thompson_m1928",
    gear.MACHINE_GUN: "machine_gun minigun chaingun autogun",
    gear.SNIPER: "rifle lee_enfield winchester_rifle crossbow",
    gear.ROCKET: "panzerfaust missile_launcher missile_pod firework_rocket",
    gear.SPECIAL: "flamethrower chainsaw ray_gun katana",
    gear.FIRE_BOMB: "molotov fire_bottle fire_bomb",
    gear.BOMB: "grenade dynamite time_bomb cluster_bomb",
    gear.DAGGER: "bowie_knife machete butterfly_knife meat_cleaver",
    gear.HEAD: "brodie_helmet custodian_helmet full_motorcycle_helmet gas_mask",
    gear.CHEST: "kevlar_vest armor_vest life_jacket breastplate",
    gear.LEGS: "trousers armored_pants leg_armor knee_pad",
    gear.BOOTS: "steeltoe_boots rubber_boot running_shoe fur_boot",
    gear.SHOULDERS: "shoulder_armor spiked_shoulder_armor pauldrons",
    gear.HANDS: "gloves gauntlet boxing_glove mailed_fist",
    gear.AMULET: "gem_pendant id_card garlic fangs",
    gear.TRINKET: "pocket_watch compass ring audio_cassette",
    gear.BADGE: "police_badge star_medal ribbon_medal medal rank_3 laurels bullseye",
}


def affix_pool(equip_type):
    if equip_type > gear.DAGGER:
        pool = TEAM_AFFIXES if equip_type >= gear.AMULET else ARMOR_AFFIXES
        return [{"id": affix, "weight": 100} for affix in pool]
    pool = ETHER_WEAPON_AFFIXES if equip_type in (gear.ROCKET, gear.SPECIAL, gear.BOMB) else WEAPON_AFFIXES
    favourite_element = 1161 + 10 * ((equip_type - 1) % 4)
    return [{"id": affix, "weight": 500 if affix == favourite_element else 100} for affix in pool]


def dropped_pieces():
    nouns = {row["type"]: row["name"] for row in read_table("qx_equiptn")}
    for equip_type, glyphs in GLYPHS.items():
        chinese, english = nouns[equip_type]
        yield {"equiptype": equip_type,
               "names": [{"name": text(word[0] + chinese, f"{word[1]} {english}")} for word in CONDITIONS],
               "imgs": [{"img": gear.picture(equip_type, glyph)} for glyph in glyphs.split()],
               "affixes": affix_pool(equip_type)}


def main():
    write_table("qx_ipower_coreaffix", power_coefficients())
    write_table("equipslot_upgrade", slot_levels())
    write_table("equipment_decompose", decompose_yields())
    write_table("qx_increasecost", ({"level": 10 * (t + 1), **by_rarity(t, "cost", INCREASE_COSTS)} for t in range(6)))
    write_table("qx_equip_disenchant", ({"rare": t + 1, **by_rarity(t, "dis", DISENCHANT_YIELDS)} for t in range(6)))
    write_table("qx_affix", affixes())
    write_table("qx_equiptypeaffix", dropped_pieces())


if __name__ == "__main__":
    main()
