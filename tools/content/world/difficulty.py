"""The knobs of the campaign's difficulty and pay.

A battle's level is the stage's level, plus the offset of its place in the chain (0 to 9), plus the
event's own offset. The level sets the enemy side's health and attributes; the crowd, the number of
enemies, sets how often it strikes. Curves are {stage: value}, straight between their points.
"""

# Stage 1 in order, without its showdown: (event, crowd, level offset). An event that comes twice, or that
# is no battle, has no numbers. The player starts alone and is joined by the heroes of 1012 to 1014.
# 1025 is the first lesson: it stops a squad that has not levelled up, and yields to one that has.
OPENING = [
    (1001, 1, 0), (1012, 1, -1), (1013,), (1002, 1, 0), (1014, 2, -1),
    (1003, 1, 0), (1004, 2, 0), (1015,), (1005, 2, 0), (1006, 2, 0),
    (1011,), (1007, 2, 0), (1008, 2, 0), (1004,), (1010, 2, 0),
    (1006,), (1019,), (1005,), (1009, 3, 0), (1024, 2, 0),
    (1007,), (1025, 4, 5), (1023,), (1009,), (1004,),
    (1006,), (1007,), (1009,), (1008,),
]

# The crowd of a stage's showdown. An area's other battles take that of its first stage after the opening.
CROWD = {1: 2, 2: 3, 6: 4, 11: 5, 22: 6, 36: 8, 61: 10, 80: 12}

# Level offsets of an area's battles, and of the showdown that ends a stage; 0 where none is given.
AREA_OFFSET = {1: 0}
SHOWDOWN_OFFSET = {1: 20, 2: 42, 3: 51, 4: 54, 5: 57, 10: 52, 15: 48, 21: 30, 26: 22}

# Idle events by quality, 1 to 6: crowd, level offset, and the factor on loot and cost.
ENCOUNTER_CROWD = [2, 3, 3, 4, 5, 6]
ENCOUNTER_OFFSET = [0, 0, 1, 2, 3, 4]
ENCOUNTER_PAY = [1, 2, 3, 5, 10, 20]

LEVEL = {1: 1, 2: 8, 80: 632}
IDLE_GOLD = {1: 1, 2: 2, 3: 3, 4: 5, 5: 6, 10: 9, 30: 18, 80: 36}
IDLE_EXP = {1: 1, 2: 3, 3: 5, 4: 7, 5: 8, 10: 14, 30: 42, 80: 143}

# What every won event pays: hero experience, leader experience, and the level of dropped equipment.
EVENT_EXP = {1: 600, 5: 1800, 10: 3600, 30: 18000, 80: 88800}
LEADER_EXP = {1: 200, 2: 250, 3: 350, 4: 400, 5: 450, 20: 700, 80: 1200}
EQUIPMENT_LEVEL = {1: 1, 2: 8, 3: 16, 4: 21, 5: 23, 7: 28, 80: 226}

# The fight levels that areas ask for make these the least power of a player who got there.
POWER = {5: 0, 6: 2000, 11: 3500, 16: 8000, 27: 18000, 36: 28000, 50: 50000, 61: 80000, 71: 100000,
         75: 150000, 79: 200000}
