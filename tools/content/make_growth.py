"""How heroes and the protagonist grow, and what each step costs."""

from content import curve, item, tidy, write_table

HERO_EXP, GOLD, LEADER_EXP, SKILL_MATERIAL, RANK_MATERIAL = 1000, 1001, 1010, 24101, 28204
POSITIONS = range(7)
MAIN_ATTRIBUTES = ("str", "inte", "vit", "spi")

STARS = (  # factor, its lean towards a class's leading attribute, level cap, star material, gold
    (1.0, 0.0, 100, 0, 0),
    (1.2, 0.1, 200, 6, 10000),
    (1.5, 0.1, 300, 30, 30000),
    (1.8, 0.2, 360, 50, 50000),
    (2.4, 0.2, 420, 120, 100000),
    (3.1, 0.3, 480, 320, 200000),
    (4.1, 0.4, 540, 400, 500000),
    (5.5, 0.5, 600, 800, 800000),
    (6.6, 0.7, 600, 1600, 1200000),
)
# The attribute that a class gains faster with its stars, and the one that it gains slower.
LEANINGS = {1: ("str", "inte"), 2: ("str", "vit"), 3: ("vit", "inte"), 4: ("str", "spi"), 5: ("inte", "spi")}

RANKS = (  # hero level, rank material, gold
    (20, 10, 3000), (40, 20, 4000), (60, 50, 5000), (80, 100, 5500), (100, 200, 7500), (120, 500, 10000),
    (150, 800, 12000), (180, 1200, 15000), (210, 2000, 25000), (240, 3000, 35000), (270, 3000, 50000),
    (300, 3500, 100000), (320, 5000, 150000), (340, 6000, 250000), (360, 8000, 400000), (380, 10000, 750000),
    (400, 12000, 1000000), (430, 15000, 1200000), (460, 20000, 1500000), (500, 0, 0),
)  # fmt: skip
RANK_EXTRAS = {5: item(24001, 10), 10: item(24002, 10), 15: item(24003, 10), 20: item(24013, 1)}
RANK_FACTORS = (
    1.0, 1.05, 1.11, 1.17, 1.29, 1.5, 1.65, 1.8, 1.98, 2.18, 2.62,
    2.83, 3.06, 3.3, 3.56, 4.27, 4.91, 5.65, 6.5, 7.48, 8.98,
)  # fmt: skip

# Material and thousands of gold for each skill level, at the lowest rarity and in the protagonist's first row.
HERO_SKILL_COSTS = (
    (1, 1), (3, 3), (4, 5), (5, 8), (10, 10), (12, 11), (14, 12), (16, 13), (18, 15), (20, 20),
    (30, 30), (40, 50), (50, 80), (60, 100), (70, 120), (80, 150), (90, 180), (100, 200), (100, 220), (100, 250),
)  # fmt: skip
TALENT_SKILL_COSTS = (
    (30, 1), (40, 2), (50, 3), (70, 5), (80, 7), (100, 10), (120, 12), (140, 14), (160, 16), (180, 18),
    (200, 20), (250, 22), (300, 24), (350, 26), (400, 28), (420, 30), (440, 50), (460, 60), (480, 80), (500, 100),
)  # fmt: skip

HERO_LEVELS = {
    "exp": {2: 11, 13: 60, 30: 190, 60: 700, 100: 2400, 200: 16000, 300: 55000, 450: 200000, 600: 483739},
    "health": {1: 1, 13: 1.06, 100: 1.75, 200: 3.1, 300: 5.4, 450: 12, 600: 25.41},
    "armor": {1: 1, 13: 1.036, 100: 1.33, 300: 2.35, 600: 5.405},
    "attack": {1: 1, 13: 1.06, 100: 1.72, 200: 3, 300: 5.1, 450: 11, 600: 22.811},
}
# The hero levels at which a skill slot opens and at which it may reach its cap.
HERO_SKILL_SPANS = ((1, 381), (20, 438), (60, 497))

TALENT_LEVELS = {
    "talentexp": {1: 0, 2: 600, 3: 1350, 4: 2250, 5: 3300, 9: 9375, 20: 30000, 40: 130000, 60: 1101850},
    "health": {1: 1, 5: 1.2, 9: 1.44, 20: 2.9, 40: 9.2, 60: 24.33},
    "armor": {1: 1, 9: 1.24, 30: 2.35, 60: 5.27},
    "attack": {1: 1, 2: 1.05, 3: 1.1, 5: 1.22, 9: 1.49, 20: 2.9, 40: 8.7, 60: 21.74},
    "main": {1: 1, 9: 1.56, 20: 3.2, 40: 12, 60: 39.7},
}
TALENT_SKILL_SPANS = ((10, 48, 20), (13, 51, 20), (17, 54, 15), (22, 57, 10), (28, 60, 5))  # rows 2 to 6, with caps


def star_material(position, grade=1):
    return 26000 + 6 * position + grade


def star_rows():
    def step(position, star, factor, lean, cap, material, gold):
        up, down = LEANINGS.get(position, ("", ""))
        factors = {name: round(factor + lean * ((name == up) - (name == down)), 1) for name in MAIN_ATTRIBUTES}
        cost = [item(star_material(position), material), item(GOLD, gold)]
        return {"star": star, **factors, "maxlevel": cap, "cost": cost}

    return [{"position": p, "stars": [step(p, star, *row) for star, row in enumerate(STARS, 1)]} for p in POSITIONS]


def rank_rows():
    steps = []
    for rank, (level, material, gold) in enumerate(RANKS, 1):
        cost = [item(RANK_MATERIAL, material), item(GOLD, gold)] if material else []
        extra = [RANK_EXTRAS[rank]] if rank in RANK_EXTRAS else []
        steps.append({"rank": rank, "levelrequire": level, "cost": cost + extra})
    return [{"position": position, "ranklist": steps} for position in POSITIONS]


def skill_cap(level, opens, peaks, cap=20):
    return {"level": 0 if level < opens else min(cap, 1 + (level - opens) * (cap - 1) // (peaks - opens))}


def level_factors(anchors, level, geometric, digits):
    health, armor, attack = (
        round(curve(anchors[name], level, geometric), digits) for name in ("health", "armor", "attack")
    )
    return {"health": health, "arm": armor, "mr": armor, "ad": attack, "ap": attack}


def hero_level_row(level):
    early = level <= 13  # where growth is still a straight line
    return {
        "level": level,
        "sp": 2,
        "exp": 0 if level == 1 else round(curve(HERO_LEVELS["exp"], level, not early)),
        # Every fiftieth level from 200 on takes shards.
        "chip": (level - 100) // 100 if level >= 200 and level % 50 == 0 else 0,
        **level_factors(HERO_LEVELS, level, not early, 3),
        "skilllevel": [skill_cap(level, *span) for span in HERO_SKILL_SPANS],
    }


def talent_level_row(level):
    geometric = level > 9
    return {
        "level": level,
        "talentexp": round(curve(TALENT_LEVELS["talentexp"], level, level > 5)),
        **level_factors(TALENT_LEVELS, level, geometric, 2),
        **dict.fromkeys(MAIN_ATTRIBUTES, round(curve(TALENT_LEVELS["main"], level, geometric), 2)),
        "skilllevel": [{"level": min(20, 1 + level // 2)}, *(skill_cap(level, *span) for span in TALENT_SKILL_SPANS)],
    }


def skill_steps(costs):
    return [
        {"skill_level": level, "cost": [item(SKILL_MATERIAL, tidy(material)), item(GOLD, tidy(1000 * gold))]}
        for level, (material, gold) in enumerate(costs, 1)
    ]


def hero_skill_row(rare):
    factor = curve({1: 1, 6: 3}, rare)
    costs = [(material * factor, gold * factor) for material, gold in HERO_SKILL_COSTS]
    return {"rare": rare, "all_use_maxlevel": 30, "skills": skill_steps(costs)}


def talent_skill_row(row):
    costs = [
        (curve({1: material, 6: 100 * level}, row), curve({1: gold, 6: 10 * level}, row))
        for level, (material, gold) in enumerate(TALENT_SKILL_COSTS, 1)
    ]
    return {"skill_pos": row, "all_use_maxlevel": 30, "skills": skill_steps(costs)}


def star_material_rows():
    grades = ((3, 13730), (4, 164070), (4, 632650), (4, 1566570), (5, 3110640), (0, 0))  # how many combine, for what
    return [
        {
            "id": str(star_material(position, grade)),
            "star": grade,
            "position": position,
            "count": count,
            "aim": str(star_material(position, grade + 1)) if count else "",
            **({"cost": item(HERO_EXP, exp)} if count else {}),
        }
        for position in POSITIONS
        for grade, (count, exp) in enumerate(grades, 1)
    ]


def leader_exp(level):
    band = (level - 1) // 5
    return 5 * round(curve({0: 200, 4: 400, 5: 425, 20: 700, 159: 1200}, band) / 5)


def main():
    write_table("hero_star", star_rows())
    write_table("hero_rank", rank_rows())
    ranks = enumerate(RANK_FACTORS)
    write_table("qx_rankvalue", [{"rank": rank, **dict.fromkeys(MAIN_ATTRIBUTES, factor)} for rank, factor in ranks])
    write_table("qx_upgrade", [hero_level_row(level) for level in range(1, 601)])
    write_table("qx_talentupgrade", [talent_level_row(level) for level in range(1, 61)])
    write_table("hero_skill_upgrade", [hero_skill_row(rare) for rare in range(6, 0, -1)])
    write_table("talent_skill_upgrade", [talent_skill_row(row) for row in range(6, 0, -1)])
    write_table("qx_starmaterial", star_material_rows())
    write_table("qx_lvexp", [{"level": lv, "reward": [item(LEADER_EXP, leader_exp(lv))]} for lv in range(1, 801)])
    write_table("qx_fenjietochip", [{"rare": rare, "count": 120} for rare in range(1, 7)])
    yields = (0, 2, 8, 20, 50, 140, 320, 680, 1400)
    write_table("qx_fenjietodogfood", [{"star": star, "count": count} for star, count in enumerate(yields, 1)])
    write_table("qx_positiontodogfood", [{"position": p, "itemid": str(star_material(p))} for p in POSITIONS])


if __name__ == "__main__":
    main()
