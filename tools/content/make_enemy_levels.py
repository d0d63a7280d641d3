"""How enemies grow with their level."""

from content import curve, write_table

# The campaign ends near level 650. Up to there these follow what a squad of the same level can do; beyond it
# they climb out of reach. Speeds compound every turn, so they stay small for as long.
HEALTH = {1: 186, 4: 700, 11: 2814, 30: 4600, 60: 7500, 100: 12000, 200: 33000, 300: 80000, 450: 300000, 650: 1500000, 800: 23421394}
ATTACK = {1: 52, 11: 90, 30: 200, 60: 420, 100: 900, 200: 3200, 300: 9000, 450: 42000, 650: 220000, 800: 944584}
ARMOR = {1: 44, 4: 66, 11: 227, 30: 480, 100: 1600, 300: 6500, 650: 40000, 800: 150930}
STRENGTH = {1: 1, 11: 9, 100: 110, 300: 520, 650: 1800, 800: 2560}
VITALITY = {1: 2, 11: 18, 100: 210, 300: 980, 650: 3400, 800: 4800}
SPEED = {1: 0, 11: 1, 300: 2, 650: 3, 700: 4, 800: 70}


def level_row(lv):
    attack, armor = round(curve(ATTACK, lv, lv > 60)), round(curve(ARMOR, lv, lv > 300))
    strength, vitality, speed = round(curve(STRENGTH, lv)), round(curve(VITALITY, lv)), int(curve(SPEED, lv))
    return {
        "lv": lv,
        "health": round(curve(HEALTH, lv, lv > 60)),
        "team_ad": attack,
        "team_ap": attack,
        "arm": armor,
        "mr": armor,
        "str": strength,
        "inte": strength,
        "vit": vitality,
        "spi": vitality,
        "atkspeed": speed,
        "resourcespeed": speed,
        "lucky": round(curve({11: 5, 800: 75}, lv)),
        "skillpower": round(curve({11: 1.2, 800: 11.2}, lv), 1),
    }


def pvp_battle_level(level):
    if level <= 12:
        return level + 13
    return int(1.5 * level + 7.5) if level <= 56 else round(curve({56: 91, 300: 455}, level))


def region_enemy_row(level):
    def at(anchors):
        return round(curve(anchors, level))

    attack, armor = at({1: 145, 100: 3600, 300: 26578}), at({1: 0, 100: 1400, 300: 9218})
    penetration, speed = at({15: 0, 300: 600}), at({15: 0, 300: 1000})
    return {
        "level": level,
        "zhanli": at({1: 1030, 100: 52000, 300: 405780}),
        "ad": attack,
        "ap": attack,
        "arm": armor,
        "mr": armor,
        "adi": penetration,
        "api": penetration,
        "rating": at({15: 100, 300: 2000}),
        "speed": speed,
        "steal": speed,
        "lv": (level + 4) // 5,
    }


def item_power(level):
    return int(curve({1: 1, 13: 13, 14: 13, 19: 18, 24: 21, 32: 23, 51: 28, 53: 28, 632: 226, 800: 226}, level))


def main():
    write_table("qx_lvattribute", [level_row(lv) for lv in range(1, 801)])
    write_table("qx_pvplevel", [{"enemylv": level, "level": pvp_battle_level(level)} for level in range(1, 301)])
    write_table("zub_regionenemy", [region_enemy_row(level) for level in range(1, 301)])
    write_table("qx_maplevel_ipower", [{"maplevel": level, "ipower": item_power(level)} for level in range(1, 801)])


if __name__ == "__main__":
    main()
