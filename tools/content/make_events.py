"""Every event, the main line of each stage, and the pools that idle events are drawn from."""

from collections import Counter
from itertools import count, cycle, islice

from content import curve, item, read_table, text, tidy, write_table
from world import difficulty, layout
from world.script import BOSSES, ENEMIES, items, read, read_areas

EVENT_TYPES = {"battle": 0, "exchange": 1, "dialogue": 2}

# A showdown is a dialogue, so that its story is read, with three ways into the fight:
# the answer, what follows, the level offset, and the minutes of idle gold that it pays besides its item.
APPROACHES = [
    (text("正面迎战", "Meet it head on"),
     text("没什么花招，大家把枪端平就好。", "No tricks. Everybody just point the same way."), 0, 15, "gem*20"),
    (text("绕到背后偷袭", "Sneak up from behind"),
     text("不太光彩，但会轻松一些。战利品也少一些。", "Not glorious, but easier. It pays less, too."), -12, 8, "gem*10"),
    (text("连它的补给一起抢", "Go for its supplies too"),
     text("这下它真的生气了。好在那箱东西很值。", "Now it's really angry. Luckily the crate is worth it."), 1, 20, "stone*1"),
]

QUALITY_NAMES = [("掉队的", "Stray"), ("游荡的", "Roving"), ("满载的", "Laden"), ("阔气的", "Wealthy"),
                 ("豪华版", "Deluxe"), ("传说中的", "Legendary")]
QUALITY_WEIGHTS = [1000, 500, 150, 100, 50, 10]
FIRST_ENCOUNTER, FIRST_RARE_ENCOUNTER, LAST_COMMON_ENCOUNTER, LAST_ENCOUNTER = 60001, 60037, 60041, 60061

# The heroes that QX_EVENT3 lists events for.
LISTED_HEROES = [*range(1, 29), 33, *range(35, 40), 41, 42, 45, 47, 48, *range(53, 57), 60, 61, *range(63, 67), 68, 69]


def at(anchors, stage):
    return round(curve(anchors, stage))


def enemy_group(foes, crowd, bars):
    boss = foes[:1] if foes[0] in BOSSES else []
    slots = Counter(boss + list(islice(cycle(foes[len(boss):]), crowd - len(boss))))
    return {"hpbar": bars, "enemy": [{"enemyid": ENEMIES[foe], "count": n, "enemylv": 0} for foe, n in slots.items()]}


def sure(loot):
    return [{**entry, "weight": 100, "weightb": 0} for entry in loot]


def event_row(entry, crowd=None, offset=0, pay=1):
    def paid(setting):
        return [item(i["itemid"], i["count"] * pay) for i in items(entry.settings.get(setting, ""))]

    speaker = entry.settings.get("speaker")
    row = {"id": str(entry.id), "name": entry.texts[0], "des": entry.texts[1], "quality": entry.number("quality", 1),
           "eventlv": offset, "deshero": ENEMIES[speaker] if speaker else "", "type": EVENT_TYPES[entry.kind],
           "lootlist": sure(paid("loot"))}
    if entry.kind == "battle":
        row["enemygroup"] = enemy_group(entry.foes, entry.number("crowd", crowd), entry.number("bars", 1))
    elif entry.kind == "exchange":
        (row["cost"],) = paid("cost")
    else:
        row["question"] = [{"answer": answer, "eventid": follow_up} for answer, follow_up in entry.answers]
    if "power" in entry.settings:
        row["reczhanli"] = entry.number("power")
    return row


def opening_events():
    strength = {event: numbers for event, *numbers in difficulty.OPENING if numbers}
    return [event_row(entry, *strength.get(entry.id, [at(difficulty.CROWD, 1)])) for entry in read("opening")]


def area_crowd(area):
    return at(difficulty.CROWD, max(area.stages[0].id, 2))


def area_events(area):
    return [event_row(entry, area_crowd(area), difficulty.AREA_OFFSET.get(area.number, 0)) for entry in area.events]


def showdown_id(stage, approach=0):
    return 100000 + 100 * approach + stage


def showdown_events(stage, place_offsets):
    _, name, story = stage.texts
    quality = 5 if stage.foes[0] in BOSSES else 3
    # A follow-up is fought as if at order 0, so it has to bring the offset of the chain's end itself.
    level = place_offsets[layout.chain_length(stage.id)] + difficulty.SHOWDOWN_OFFSET.get(stage.id, 0)
    group = enemy_group(stage.foes, at(difficulty.CROWD, stage.id), 1)
    answers = [answer for answer, _ in stage.answers] or [approach[0] for approach in APPROACHES]
    common = {"name": name, "quality": quality, "deshero": ENEMIES[stage.foes[0]]}
    fights = [
        {"id": str(showdown_id(stage.id, n)), **common, "des": des, "eventlv": level + offset, "type": 0,
         "lootlist": sure([item(1001, tidy(at(difficulty.IDLE_GOLD, stage.id) * minutes * 60, 2)), *items(prize)]),
         "enemygroup": group}
        for n, (_, des, offset, minutes, prize) in enumerate(APPROACHES, 1)]
    question = [{"answer": answer, "eventid": fight["id"]} for answer, fight in zip(answers, fights, strict=True)]
    return [{"id": str(showdown_id(stage.id)), **common, "des": story, "type": 2, "question": question}, *fights]


def renamed(row, event_id, prefix, quality):
    chinese, english = row["name"]
    name = text(prefix[0] + chinese, f"{prefix[1]} {english}")
    return {**row, "id": str(event_id), "name": name, "quality": quality, "call": 1}


def encounter_events():
    for entry in read("encounters"):
        qualities = range(1, 7) if entry.id < FIRST_RARE_ENCOUNTER else range(2, 7)
        for n, quality in enumerate(qualities):
            q = quality - 1
            row = event_row(entry, difficulty.ENCOUNTER_CROWD[q], difficulty.ENCOUNTER_OFFSET[q],
                            difficulty.ENCOUNTER_PAY[n])
            yield renamed(row, entry.id + n, QUALITY_NAMES[q], quality)


def elite_events(area, ids):
    """Harder versions of an area's battles, met while idling there."""
    stage = area.stages[0].id
    loot = sure([item(1000, tidy(2 * at(difficulty.EVENT_EXP, stage), 2)),
                 item(1001, tidy(600 * at(difficulty.IDLE_GOLD, stage), 2))])
    return [renamed(event_row(entry, area_crowd(area) + 1, 2) | {"lootlist": loot}, next(ids), ("精英·", "Elite:"), 3)
            for entry in area.of_kind("battle")]


def main_line(area, stage):
    """The event ids of a stage: the area's battles, a break every sixth place, the showdown last."""
    length = layout.chain_length(stage)
    if stage == 1:
        events = [event for event, *_ in difficulty.OPENING]
    else:
        battles = islice(cycle(area.of_kind("battle")), stage, None)
        breaks = islice(cycle(e for pair in zip(area.of_kind("dialogue"), area.of_kind("exchange")) for e in pair),
                        stage, None)
        placed = layout.GIFTS | layout.RECRUITS
        events = [placed.get((stage, order)) or next(breaks if order % 6 == 0 else battles).id
                  for order in range(1, length)]
    assert len(events) == length - 1, f"stage {stage} needs {length - 1} events before its showdown"
    return [*events, showdown_id(stage)]


def chain_row(area, stage):
    chain = []
    for order, event in enumerate(main_line(area, stage), 1):
        target, des = layout.UNLOCKS.get((stage, order), (0, ""))
        chain.append({"order": order, "cox": (order - 1) % 3 + 1, "coy": (order - 1) // 3 % 4 + 1,
                      "eventid": str(event), "targetid": target, "targetdes": des})
    return {"id": stage, "event": chain}


def pooled(event, weight, stage=0):
    return {"daguan": str(stage), "eventid": str(event), "weight": weight, "call": 1}


def pool_row(area, elites):
    # The last area keeps its elites to the stage that they belong to, two each.
    stages = [79, 79, 80, 80] if area.number == 19 else [0] * len(elites)
    others = [event for event in area.events if event.kind != "battle"]
    return {"id": str(area.number),
            "event": [pooled(elite["id"], 300, stage) for elite, stage in zip(elites, stages, strict=True)]
                     + [pooled(event.id, 500) for event in others]}


def box_row(box, quality_of):
    rare = [event for event in range(FIRST_RARE_ENCOUNTER, LAST_ENCOUNTER + 1) if quality_of[event] == max(box, 2)]
    weights = [70, 40, 30, 20, 20] if box > 1 else [30, 20]
    return {"id": str(box),
            "event": [{"eventid": str(event), "weight": 100} for event in range(60000 + box, FIRST_RARE_ENCOUNTER, 6)]
                     + [{"eventid": str(event), "weight": weight} for event, weight in zip(rare, weights)]}


def listed_rows():
    events = cycle(range(1001, 1011))
    return [{"id": str(hero), "event": [{"order": order, "eventid": str(next(events))}
                                        for order in ([4, 1, 2, 3] if hero == 10 else [1, 2])]}
            for hero in LISTED_HEROES]


def main():
    areas = read_areas()
    place_offsets = {row["process"]: row["level_offset"] for row in read_table("main_process_level_offset")}
    elite_ids = count(50001)
    elites = {area.number: elite_events(area, elite_ids) for area in areas}
    encounters = list(encounter_events())
    quality_of = {int(event["id"]): event["quality"] for event in encounters}

    events = opening_events() + [event_row(entry) for entry in read("gifts") + read("recruits")] + encounters
    for area in areas:
        events += area_events(area) + elites[area.number]
        for stage in area.stages:
            events += showdown_events(stage, place_offsets)
    write_table("qx_event", events + [event_row(entry) for entry in read("arenas")])
    write_table("qx_event1", [chain_row(area, stage.id) for area in areas for stage in area.stages])

    common = [pooled(event, QUALITY_WEIGHTS[quality_of[event] - 1])
              for event in range(FIRST_ENCOUNTER, LAST_COMMON_ENCOUNTER + 1)]
    write_table("qx_event2", [{"id": "0", "event": common}, *(pool_row(area, elites[area.number]) for area in areas)])
    write_table("qx_event3", listed_rows())
    write_table("eventbox", [box_row(box, quality_of) for box in range(1, 7)])


main()
