"""The layers of the raid and the bounties, and the seasons of the graded arena."""

from datetime import date, timedelta

from content import curve, item, text, tidy, write_table

LAYERS = range(1, 31)

# (last event, lowest layer, seconds added to the run) for each stretch of the raid's pool.
RAID_POOL = [(30004, 1, 40), (30006, 1, 50), (30013, 1, 60), (30022, 10, 60), (30028, 20, 70), (30032, 20, 80)]
RAID_LEVELS = {1: 12, 2: 24, 5: 64, 10: 140, 30: 514}
BOUNTY_LEVELS = {1: 13, 2: 20, 3: 32, 4: 48, 5: 60, 6: 76, 10: 150, 30: 650}

FIRST_SEASONS = [date(2023, month, 1) for month in range(6, 13)] + [date(2024, 1, 1)]
SEASON_LENGTH = timedelta(days=21)
LAST_SEASON_DAY = date(2035, 12, 31)
SEASON_EQUIPMENT = range(15163, 15170)  # in rotation
SPECIAL_EQUIPMENT = {8: 10056}
SEASON_DIAMONDS = [100, 300, 500, 800, 1000, 1500, 2000, 3000]
SEASON_FRAMES = [[], [], [65002], [65003], [65004], [65005], [65006], [65008, 65009]]


def reward(itemid, anchors, layer, weight=100):
    return item(itemid, tidy(curve(anchors, layer)), weight=weight)


def raid_layer(layer):
    rewards = [reward(1000, {1: 3000, 30: 32000}, layer), reward(1001, {1: 5000, 30: 19500}, layer),
               reward(28204, {1: 20, 30: 160}, layer)]
    if layer >= 10:
        rewards.append(item(24002, 1, weight=round(curve({10: 40, 30: 100}, layer))))
    rewards += [item(24001, 1, weight=round(curve({1: 50, 11: 100}, layer))), reward(28203, {1: 4, 30: 8}, layer)]
    return {"layer": layer, "level": round(curve(RAID_LEVELS, layer)), "timer": 150, "rewards": rewards}


def raid_event(event):
    _, min_layer, seconds = next(stretch for stretch in RAID_POOL if event <= stretch[0])
    return {"eventid": str(event), "weight": 100, "min_layer": min_layer, "time_counter": seconds}


def bounty_layer(layer, specialties):
    return {"layer": layer, "level": round(curve(BOUNTY_LEVELS, layer)), "rewards": [
        reward(1010, {1: 3000, 6: 5500, 30: 16000}, layer),
        reward(28203, {1: 3, 3: 5, 4: 5, 5: 6, 6: 6, 30: 15}, layer),
        *(reward(itemid, anchors, layer) for itemid, anchors in specialties.items()),
        item(32901, layer, weight=100), item(32901, min(layer, 3), weight=min(10 * layer, 90))]}


def bounty(number, name, specialties):
    return {"id": str(number), "name": name, "type": 1, "merlevel": 2, "members": 4, "randcount": 1, "count": 10,
            "event": [{"eventid": str(40000 + number)}],
            "reward_task_layer": [bounty_layer(layer, specialties) for layer in LAYERS]}


def season_starts():
    yield from FIRST_SEASONS
    start = FIRST_SEASONS[-1]
    while (start := start + SEASON_LENGTH) <= LAST_SEASON_DAY:
        yield start


def season(number, start):
    equipment = str(SPECIAL_EQUIPMENT.get(number, SEASON_EQUIPMENT[(number - 1) % len(SEASON_EQUIPMENT)]))
    return {
        "season": number, "starttime": f"{start} 00:00:00", "taskid": "212",
        "task": [{"targetcount": n, "reward": [item(1002, 4 * n) if n % 5 == 0 else item(1005, 50)]}
                 for n in range(1, 11)],
        "ladder": [{"ladder": division, "reward": [item(1002, diamonds), *(item(frame, 1) for frame in frames)]}
                   for division, (diamonds, frames) in enumerate(zip(SEASON_DIAMONDS, SEASON_FRAMES), 1)],
        "qx": [{"targetid": target, "equipid": equipment} for target in "123"],
    }


write_table("raid", [{"id": "1", "name": text("地下探险", "The Underground"), "cost": item(28001, 10),
                      "event": [raid_event(event) for event in range(30001, 30033)],
                      "raid_layer": [raid_layer(layer) for layer in LAYERS]}])
write_table("reward_task", [
    bounty(1, text("悬赏：两吨托尼", "Wanted: Two-Ton Tony"),
           {28205: {1: 100, 30: 825}, 1001: {1: 20000, 6: 45000, 30: 126000}}),
    bounty(2, text("悬赏：迫击炮茉莉", "Wanted: Mortar Molly"), {24101: {1: 20, 30: 165}})])
write_table("qx_ladderseason", [season(number, start) for number, start in enumerate(season_starts(), 1)])
