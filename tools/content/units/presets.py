"""Ready-made line-ups, one around each combat class."""

from .classes import CLASSES, ROWS
from .heroes import HEROES
from .wording import both

NAMES = (
    "快枪联盟|The Quick and the Undead",
    "步枪方阵|The Thin Green Line",
    "街头飞车党|Rush Hour",
    "钢铁城墙|Heavy Weather",
    "千米之外|The Long View",
    "拆迁大队|Urban Renewal",
    "怪人俱乐部|The Odd Squad",
)
SIZE = 19
ENGINES = {18011: (1, 2), 18012: (16, 18), 18013: (1, 2, 19)}  # and the slots whose first skills they play
WEAPON, FIRST_ARMOR = 10001, 15001


def _piece(id, **more):
    return {**more, "id": str(id), "order": 1, "level": 1}


def _lead(talent):
    chosen = {row: int(row <= len(ROWS)) for row in range(1, 11)}
    choices = [{"order": row, "id": str(choice), "level": 20 * choice} for row, choice in chosen.items()]
    armor = [_piece(FIRST_ARMOR + index, position=11 + index) for index in range(9)]
    return {"id": str(talent.id), "level": 120, "skilllist": choices, "equip": [_piece(WEAPON, position=0), *armor]}


def _member(slot, hero):
    skills = {f"skill{number}": str(level) for number, level in enumerate((20, 17, 14, 9, 6), 1)}
    return {"position": slot, "id": str(hero.id), "star": 6, "rank": 15, "level": 60, **skills, "equip": _piece(WEAPON)}


def preset_rows():
    rows = []
    for position, name in enumerate(NAMES):
        skilled = [hero for hero in HEROES if hero.skills]
        members = sorted(skilled, key=lambda hero: (hero.position != position, -hero.quality))[:SIZE]
        engines = [
            {
                "order": order,
                "id": str(engine),
                "skilllist": [{"position": slot, "skill": str(members[slot - 1].skill_id(1))} for slot in slots],
            }
            for order, (engine, slots) in enumerate(ENGINES.items(), 1)
        ]
        rows.append(
            {
                "id": str(position + 1),
                "name": both(name),
                "touxiang": "62013",
                "zhanli": 200000,
                "engine": engines,
                "zhujue": [_lead(next(talent for talent in CLASSES if talent.position == position))],
                "hero": [_member(slot, hero) for slot, hero in enumerate(members, 1)],
            }
        )
    return rows
