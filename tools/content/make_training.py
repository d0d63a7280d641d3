"""Hero training: what a slot can roll, what each hero likes to eat, and the skills that training unlocks."""

from content import text, write_table
from units.heroes import HEROES

SKILL_SLOTS = [(f"技能{slot}等级", f"Skill {slot} Level", 0) for slot in range(1, 6)]
# By attribute code, from 1; the number is the first amount in slot 1.
ATTRIBUTES = [("力量", "Strength", 5), ("智力", "Intellect", 5), ("体质", "Vitality", 5), ("精神", "Spirit", 5),
              ("生命", "HP", 30), ("攻击", "Attack", 15), ("以太", "Ether", 15), ("护甲", "Armor", 10), ("抗性", "Resist", 10),
              ("战力", "Power", 20), *SKILL_SLOTS, ("全队攻击", "Team Attack", 4), ("全队以太", "Team Ether", 4)]
CODES_OF_SLOT = {1: 13, 2: 16, 3: 17}
RETIRED_ORDERS = {12, 27, 45, 46}
FIRST_SKILL, SKILL_COUNT = 40002, 64


def attributes():
    orders = (order for order in range(1, 51) if order not in RETIRED_ORDERS)
    for slot, codes in CODES_OF_SLOT.items():
        for code, (chinese, english, base) in enumerate(ATTRIBUTES[:codes], 1):
            amount = base * (slot + 1) // 2
            counta, countb = (amount, 10 * amount) if base else (1, min(slot, 2))
            yield {"order": next(orders), "type": code, "name": text(chinese, english), "position": slot,
                   "counta": counta, "countb": countb}


def tastes(hero):
    def food(series, rare):
        return str(80000 + 5 * ((hero.id + series) % 4) + rare)

    return {"id": str(hero.id), "verylove1": food(0, 5), "love1": food(0, 4), "love2": food(1, 4),
            "normal1": food(1, 3), "normal2": food(2, 2), "normal3": food(3, 1)}


def skills(number, hero):
    return {"id": str(hero.id),
            "order": [{"qianghualevel": level, "qianghuaskillid": str(FIRST_SKILL + (3 * number + step) % SKILL_COUNT)}
                      for step, level in enumerate((6, 11, 16))]}


if __name__ == "__main__":
    named = sorted((hero for hero in HEROES if hero.id <= 122), key=lambda hero: hero.id)
    trainable = named[:42] + [hero for hero in named if hero.id == 121]
    write_table("zub_clearattribute", attributes())
    write_table("zub_clearhero", map(tastes, named))
    write_table("zub_qianghuaskill", (skills(*each) for each in enumerate(trainable)))
