"""Where things lie along the campaign. Places are (stage, order)."""

from content import text

# The stage that opens each team size: late in the first five stages, with the first event after them.
TEAM_SIZES = {1: 4, 2: 5, 3: 6, 4: 7, 5: 8, 7: 9, 9: 10, 12: 11, 16: 12, 22: 13, 27: 14, 32: 15, 36: 16,
              41: 17, 50: 18, 61: 19, 71: 20}


def team_size(stage):
    return max(size for first, size in TEAM_SIZES.items() if first <= stage)


def team_size_order(stage):
    return 28 if stage <= 5 else 1


def chain_length(stage):
    return 30 if stage <= 21 else 20 if stage <= 70 else 12 if stage < 80 else 8


# The tutorial's tours (qx_xinshou) count on targets 7, 1, 12 and 301 being open when they run.
UNLOCKS = {
    (1, 2): (2, text("开启装备", "Unlocks gear")),
    (1, 20): (7, text("开启事件簿", "Unlocks the event book")),
    (3, 2): (1, text("开启征战", "Unlocks conquest")),
    (4, 20): (12, text("开启引擎", "Unlocks engines")),
    (5, 10): (4, text("开启公会", "Unlocks unions")),
    (5, 20): (500, text("开启初始职业", "Unlocks the starting classes")),
    (6, 4): (301, text("开启地下探险", "Unlocks the raid")),
    (7, 10): (3, text("开启天梯", "Unlocks the ladder")),
    (8, 10): (6, text("开启悬赏", "Unlocks bounties")),
    (8, 11): (601, text("开启第一个悬赏", "Unlocks the first bounty")),
    (9, 10): (602, text("开启第二个悬赏", "Unlocks the second bounty")),
}
for place, talent in {(10, 20): 9, (15, 20): 8, (21, 20): 5, (33, 10): 10}.items():
    UNLOCKS[place] = (500 + talent, text("开启新职业", "Unlocks a new class"))
for field, stage in {2: 11, 3: 27, 4: 36, 5: 50}.items():
    UNLOCKS[stage, 10] = (199 + field, text("开启新的征战区域", "Unlocks a new conquest field"))
for stage, size in TEAM_SIZES.items():
    UNLOCKS[stage, team_size_order(stage)] = (100 + size, text(f"可上阵{size}人", f"Unlocks a team of {size}"))

# The events of story/gifts.txt.
GIFTS = {(4, 19): 1101, (5, 20): 1106, (6, 3): 1105, (6, 20): 1102, (8, 20): 1103, (10, 20): 1107,
         (12, 20): 1104, (15, 20): 1108, (21, 20): 1109, (33, 10): 1110}

# The events of story/recruits.txt: somebody for every place that opens, so that nobody has to summon.
RECRUITS = {place: 1201 + n for n, place in enumerate([
    (2, 12), (3, 12), (4, 6), (4, 24), (5, 6), (5, 18), (6, 12), (7, 6), (7, 18), (8, 12), (9, 6), (10, 12),
    (11, 12), (12, 6), (14, 12), (16, 6)])}

# The main line of missions asks for no summons, ranks, skills, equipment slots or conquest before this stage.
# It is one chain, so a step that cannot be done yet would hold up all the others.
SIDE_SYSTEMS_STAGE = 21
