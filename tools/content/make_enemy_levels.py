"""How enemies grow with their level."""

from content import curve, write_table

# The campaign ends near level 650. Up to there a squad that keeps up (see BalanceTest) wins in about seven turns
# with half its health left; beyond it these climb out of reach. Speeds compound every turn, so they stay small.
HEALTH = {1: 186, 4: 700, 11: 2814, 30: 6000, 55: 8000, 95: 11500, 160: 17500, 240: 33000, 360: 56000, 480: 88000,
          650: 230000, 720: 900000, 800: 23421394}  # fmt: skip
ATTACK = {1: 52, 11: 90, 30: 220, 55: 320, 95: 410, 160: 700, 240: 1450, 360: 3500, 480: 7200, 650: 28000,
          720: 100000, 800: 944584}  # fmt: skip
ARMOR = {1: 44, 4: 66, 11: 227, 30: 480, 100: 1500, 300: 3400, 650: 8000, 720: 14000, 800: 150930}
STRENGTH = {1: 1, 11: 9, 100: 110, 300: 320, 650: 850, 800: 2560}
VITALITY = {1: 2, 11: 18, 100: 210, 300: 600, 650: 1600, 800: 4800}
SPEED = {1: 0, 11: 1, 300: 2, 650: 3, 720: 4, 800: 70}


def level_row(lv):
    attack, armor = round(curve(ATTACK, lv, lv > 60)), round(curve(ARMOR, lv, lv > 650))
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
