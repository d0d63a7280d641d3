"""What a hero's line in a manifest becomes: its row, its skills and its cards."""

from dataclasses import dataclass

from .book import FIXED
from .looks import GUNNER, PISTOL, RIFLE, ROCKET, SMG, SNIPER, SPECIAL, look_columns
from .parts import MAGIC, columns, own, passive, says, squad, unlocks
from .wording import Text, both

FIRST_REGULAR = 201
CARD_STARS = range(1, 8)

STATS = ("health", "str", "inte", "vit", "spi", "ad", "ap", "arm", "mr")
# At quality 5, for a hero who fights with Attack; one who fights with Ether has the pairs swapped.
CLASS_STATS = {
    PISTOL: (408, 24, 24, 20, 20, 116, 106, 55, 55),
    RIFLE: (420, 27, 20, 21, 20, 122, 96, 58, 52),
    SMG: (380, 26, 22, 19, 21, 128, 100, 50, 52),
    GUNNER: (520, 25, 18, 26, 19, 106, 84, 72, 56),
    SNIPER: (340, 29, 21, 18, 20, 144, 104, 46, 48),
    ROCKET: (400, 28, 21, 20, 19, 132, 104, 52, 52),
    SPECIAL: (410, 26, 21, 19, 22, 126, 102, 54, 58),
}
QUALITY_FACTOR = {1: 0.6, 2: 0.68, 3: 0.77, 4: 0.88, 5: 1, 6: 1.15}

# A hero's trait, by combat class and branch. It comes with the first skill and has no levels.
TRAITS = {
    PISTOL: (
        passive("快枪手|Quick Hands", "gunshot", own(multi=8)),
        passive("急救包|First-Aid Kit", "first-aid-kit", squad(healing=4)),
        passive("好眼力|Keen Eye", "eye-target", squad(crit=1)),
    ),
    RIFLE: (
        passive("点射|Trigger Discipline", "bullets", own(skill=10)),
        passive("队列训练|Drilled", "rank-3", squad(armor=2)),
        passive("火力协同|Fire Team", "three-friends", squad(damage=1)),
    ),
    SMG: (
        passive("贴身战|Up Close", "mp5", own(steal=8)),
        passive("脚底抹油|Light Feet", "sprint", squad(dodge=1)),
        passive("见缝插针|Opportunist", "linked-rings", squad(chain=4)),
    ),
    GUNNER: (
        passive("弹链|Belt-Fed", "machine-gun-magazine", own(attack=10)),
        passive("大块头|Big Frame", "muscle-up", squad(hp=2)),
        passive("压上去|Pile On", "boot-stomp", squad(finisher=4)),
    ),
    SNIPER: (
        passive("爆头|Headhunter", "headshot", own(crit=10)),
        passive("观察手|Spotter", "binoculars", squad(aim=2)),
        passive("要害|Weak Spots", "crosshair", squad(crit_damage=3)),
    ),
    ROCKET: (
        passive("加量装药|Extra Powder", "dynamite", own(extra=10)),
        passive("防爆服|Blast Suit", "kevlar-vest", squad(resist=2)),
        passive("余波|Aftershock", "mushroom-cloud", squad(dot=5)),
    ),
    SPECIAL: (
        passive("独门绝活|Signature Move", "star-swirl", own(power=9)),
        passive("绝缘层|Insulated", "gas-mask", squad(weatherproof=1.5)),
        passive("催化剂|Catalyst", "round-bottom-flask", squad(elements=2)),
    ),
}


def _honor(name, icon, line, *parts):
    return passive(name, icon, says(line), says("这是一项荣誉，不影响战斗|an honor, with no effect in battle"), *parts)


# The battle never gives a team these, so they promise nothing.
HONORS = {
    300000: _honor("老面孔|Old Hand", "ribbon-medal", "食堂阿姨已经记住了名字|the cook knows this one by name"),
    300001: _honor("百战之证|Hundred Battles", "medal", "丧尸见了都绕路|zombies take the long way round"),
    300002: _honor("小队支柱|Mainstay", "star-medal", "新人都跟在后面|the rookies fall in behind"),
    300003: _honor("服役臂章|Service Stripe", "rank-3", "袖子上又多了一道杠|one more stripe on the sleeve"),
    300004: _honor(
        "活着的传奇|Living Legend",
        "",
        "篝火旁的故事都是真的|the campfire stories are all true",
        columns(icon="icon95_126", power=10, base_lucky_rate=10, special="300004"),
    ),
}
HONOR_LEVELS = (50, 150, 250, 350, 450)

# Columns of a skill entry that only the server reads: skill_type, rate, power and two magnifications.
SLOT_COLUMNS = ("skill_type", "rate", "power", "init_magnification", "level_magnification")
SLOT_VALUES = ((1, 12, 15, 1.5, 0.1), (3, 0, 0, 0.1, 0.01), (3, 0, 0, 0.05, 0.05))


def trait_id(position, branch):
    return 110 + 10 * position + branch


def add_common_skills(book):
    for position, traits in TRAITS.items():
        book.add_all({trait_id(position, branch): trait for branch, trait in enumerate(traits, 1)}, FIXED)
    book.add_all(HONORS, FIXED)


@dataclass(frozen=True)
class Hero:
    id: int
    name: Text
    quality: int
    position: int
    branch: int
    look: str
    line: Text
    skills: tuple
    bullet: int = None
    honors: tuple = tuple(HONORS)

    @property
    def regular(self):
        """One of the rank and file, whom the collection book leaves out."""
        return self.id >= FIRST_REGULAR

    @property
    def chip(self):
        return str((23000 if self.regular else 21000) + self.id)

    def card(self, star):
        return str(50000 + 1000 * star + self.id)

    def skill_id(self, slot):
        return 100 * self.id + slot

    def row(self, book):
        """Also writes the hero's skills into the book."""
        trait = trait_id(self.position, self.branch)
        skills = [
            book.add(self.skill_id(slot), skill.plus(unlocks(trait)) if slot == 1 else skill)
            for slot, skill in enumerate(self.skills, 1)
        ]
        signature = skills[0] if skills else {"element": 0, "damage_type": 0}
        return {
            "id": str(self.id),
            "name": self.name,
            "des": self.line,
            **look_columns(self.look, signature["element"], self.bullet),
            "author": "",
            "chip": self.chip,
            "quality": self.quality,
            "position": self.position,
            "branch": self.branch,
            "branchskill": str(trait),
            "handbook": int(not self.regular),
            **self._stats(by_ether=signature["damage_type"] == MAGIC),
            "skill": [
                {"skillid": skill["id"], **dict(zip(SLOT_COLUMNS, SLOT_VALUES[slot - 1])), "unlock": slot}
                for slot, skill in enumerate(skills, 1)
            ],
            "buffskill": [{"skillid": str(id), "unlock_level": level} for id, level in zip(self.honors, HONOR_LEVELS)],
        }

    def _stats(self, by_ether):
        factor = QUALITY_FACTOR[self.quality]
        stats = {name: round(value * factor) for name, value in zip(STATS, CLASS_STATS[self.position])}
        if by_ether:
            for physical, magic in (("str", "inte"), ("ad", "ap"), ("arm", "mr")):
                stats[physical], stats[magic] = stats[magic], stats[physical]
        return stats

    def card_row(self, star):
        return {
            "itemid": self.card(star),
            "name": both("{} {}星|{} {}★").fill(self.name, star),
            "des": both("获得{0}星英雄{1}。|{1} joins the squad as a {0}-star hero.").fill(star, self.name),
            "heroid": str(self.id),
            "star": star,
            "count": 1,
        }


def hero(id, name, quality, position, branch, look, line, *skills, **more):
    return Hero(id, both(name), quality, position, branch, look, both(line), skills, **more)
