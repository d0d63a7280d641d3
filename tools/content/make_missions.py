"""The main line of missions, paced by the campaign, and the side lines."""

from collections import defaultdict
from dataclasses import dataclass
from itertools import cycle

from content import curve, item, text, tidy, write_table
from units.heroes import HEROES
from world import difficulty, layout

STEPS = 428
LAST_BEGINNER_STEP = 52
STAGE_TARGET, RAID_TARGET = 10100, 10700

# The step that asks for each stage. Later stages are spread evenly up to the last one here.
STAGE_STEPS = {1: 10, 2: 15, 3: 35, 4: 42, 5: 52, 6: 72, 7: 102, 8: 103, 9: 104, 10: 176, 11: 177, 12: 178,
               13: 229, 14: 231, 70: 410}
RAID_STEPS = {1: 58, 25: STEPS}
# How far the campaign has come at a step. It runs ahead of STAGE_STEPS where those are bunched, and reaches
# the raid (6-4) together with its first step.
STAGE_BY_STEP = {1: 1, 15: 2, 35: 3, 42: 4, 52: 5, 58: 6.15, 72: 7, 104: 9, 178: 13, 231: 17, 410: 70, STEPS: 80}
LATER = layout.SIDE_SYSTEMS_STAGE


@dataclass
class Goal:
    """A kind of step. `pace` is what a player has at the least by each stage; it is not asked for earlier."""

    target: int
    skip: int
    chinese: str
    english: str  # "one/many" where a goal of 1 reads differently
    pace: dict
    prize: tuple  # item, and its count by stage

    def at(self, stage):
        return tidy(int(curve(self.pace, stage))) if stage >= min(self.pace) else 0

    def line(self, goal):
        wordings = self.english.split("/")
        return text(self.chinese.format(goal), wordings[0 if goal == 1 else -1].format(f"{goal:,}"))


def events_before(stage):
    return sum(layout.chain_length(earlier) for earlier in range(1, stage))


GOLD = (1001, {1: 500, 5: 3000, 20: 20000, 80: 100000})
EXP = (1000, {1: 300, 5: 3000, 20: 30000, 80: 300000})
DIAMONDS = (1002, {1: 20, 20: 50, 80: 100})

# The targets are counted by the server: see `target` in TaskTables.h.
GOALS = [
    Goal(10150, 10, "完成{}个主线事件", "Clear a main-line event/Clear {} main-line events",
         {1: 1} | {stage: events_before(stage) for stage in range(2, 81)}, GOLD),
    Goal(10200, 10, "上阵{}名队员", "Field a squad of {}",
         {1: 2, 1.3: 3} | {stage + 1: size for stage, size in layout.TEAM_SIZES.items()}, DIAMONDS),
    Goal(10250, 10, "将一名英雄升到{}级", "Raise a hero to level {}",
         {1.1: 3, 1.7: 10, 2: 35, 3: 55, 5: 75, 7: 85, 12: 120, 19: 165, 27: 190, 34: 200, 40: 230, 80: 400}, EXP),
    Goal(10300, 40, "战力达到{}", "Reach {} power",
         {1.4: 3500, 2: 5000, 3: 6500, 5: 9000, 17: 22000}
         | {stage: power for stage, power in difficulty.POWER.items() if stage > 30}, DIAMONDS),
    Goal(10350, 10, "主角达到{}级", "Raise your leader to level {}",
         {1.3: 2, 2: 4, 5: 9, 14: 17, 21: 23, 40: 32, 80: 50}, GOLD),
    Goal(10400, 21, "用召唤石招募{}次", "Recruit {} times with summoning stones", {LATER: 5, 40: 700, 80: 2500},
         (1009, {1: 1, 80: 3})),
    Goal(10450, 40, "将一名英雄进阶到{}阶", "Advance a hero to rank {}", {LATER: 1, 27: 3, 34: 4, 50: 5, 80: 12}, (28204, {6: 20, 80: 200})),
    Goal(10500, 40, "升级技能{}次", "Upgrade a skill/Upgrade skills {} times", {LATER: 5, 40: 45, 80: 200},
         (24101, {4: 5, 80: 60})),
    Goal(10550, 42, "强化装备栏{}次", "Upgrade a gear slot/Upgrade gear slots {} times",
         {LATER: 20, 30: 120, 45: 250, 80: 600}, (28205, {5: 20, 80: 200})),
    Goal(10600, 31, "在征战中击败{}只怪物", "Defeat a conquest monster/Defeat {} conquest monsters",
         {LATER: 10, 31: 70, 40: 150, 80: 600}, (24001, {3: 2, 80: 10})),
    Goal(10650, 34, "完成{}次悬赏", "Complete a bounty/Complete {} bounties", {9: 1, 14: 10, 30: 40, 80: 200},
         (28203, {9: 10, 80: 50})),
]
REACH_STAGE = Goal(STAGE_TARGET, 10, "抵达第{}关", "Reach stage {}", {}, (1009, {1: 10, 2: 5}))
CLEAR_RAID = Goal(RAID_TARGET, 33, "通关地下探险{}次", "Clear the raid/Clear the raid {} times", {}, (1002, {1: 200}))

SIDE_LINES = [
    (text("先锋之路", "Way of the Vanguard"), [40, 34, 1, 7, 22]),
    (text("战士之路", "Way of the Warrior"), [4, 28, 37, 18]),
    (text("突击之路", "Way of the Raider"), [23, 14, 19, 30]),
    (text("铁壁之路", "Way of the Wall"), [9, 20, 26, 12]),
    (text("鹰眼之路", "Way of the Hawk"), [16, 27, 5, 11]),
    (text("爆破之路", "Way of the Boom"), [62, 2, 13, 32]),
    (text("奇人之路", "Way of the Oddball"), [38, 3, 17, 6]),
]
SIDE_RANKS = [5, 7, 9, 11, 13]
LEADER_LINE = {9: ("元素师", "Elementalist"), 8: ("工程师", "Engineer"), 5: ("神射手", "Marksman"),
               7: ("剑豪", "Blademaster"), 4: ("战地医师", "Field Medic")}


def fixed_steps():
    steps = {round(curve(STAGE_STEPS, stage)): (REACH_STAGE, stage) for stage in range(1, max(STAGE_STEPS) + 1)}
    for clears in range(1, max(RAID_STEPS) + 1):
        order = round(curve(RAID_STEPS, clears))
        while order in steps:
            order += 1
        steps[order] = (CLEAR_RAID, clears)
    return steps


def main_line():
    """Fills the gaps between the fixed steps with each goal in turn, as far as the campaign has come by then."""
    fixed, asked, turns = fixed_steps(), defaultdict(int), cycle(GOALS)
    for order in range(1, STEPS + 1):
        stage = curve(STAGE_BY_STEP, order)
        if order in fixed:
            kind, goal = fixed[order]
        else:
            # Where no goal has moved on since it was last asked for, one more event always can.
            due = (kind for _, kind in zip(GOALS, turns) if kind.at(stage) > asked[kind.target])
            kind = next(due, GOALS[0])
            goal = asked[kind.target] = max(kind.at(stage), asked[kind.target] + 1)
        prize, counts = kind.prize
        beginner = order <= LAST_BEGINNER_STEP
        yield kind, {
            "order": order, "type": 1 if beginner else 2,
            "name": text("新手上路", "First Steps") if beginner else text("向着破晓", "Toward the Dawn"),
            "des": kind.line(goal), "targetcount": goal, "whether": int(kind is REACH_STAGE),
            "reward": [item(prize, tidy(round(curve(counts, goal if kind is REACH_STAGE else stage)), 2))]}


def side_step(order, title, des, goal, rank, whether, prize):
    return {"order": order, "type": 3, "name": title, "des": des, "targetcount": goal, "targetcount1": rank,
            "whether": whether, "reward": [prize]}


def hero_line(title, heroes):
    names = {int(hero.id): hero.name for hero in HEROES}
    obtain, advance = [], []
    for n, (hero, rank) in enumerate(zip(heroes, SIDE_RANKS[-len(heroes):])):
        chinese, english = names[hero]
        obtain.append(side_step(2 * n + 1, title, text(f"获得{chinese}", f"Recruit {english}"), hero, 0, 1, item(1002, 100)))
        des = text(f"将{chinese}进阶到{rank}阶", f"Advance {english} to rank {rank}")
        advance.append(side_step(2 * n + 2, title, des, hero, rank, 1, item(1002, 100)))
    return [{"targetid": 121, "skip": 21, "order": obtain}, {"targetid": 122, "skip": 40, "order": advance}]


def leader_line():
    steps = [side_step(order, text("队长之路", "Way of the Leader"),
                       text(f"将{chinese}升到60级", f"Raise the {english} to level 60"), talent, 0, 0, item(28201, 500))
             for order, (talent, (chinese, english)) in enumerate(LEADER_LINE.items(), 1)]
    return [{"targetid": 123, "skip": 40, "order": steps}]


def main():
    groups = {}
    for kind, step in main_line():
        groups.setdefault(kind.target, {"targetid": kind.target, "skip": kind.skip, "order": []})["order"].append(step)
    write_table("qx_task1", [groups[target] for target in sorted(groups)])
    lines = [hero_line(*line) for line in SIDE_LINES] + [leader_line()]
    write_table("qx_task2", [{"heroid": str(n), "target": line} for n, line in enumerate(lines, 1)])


main()
