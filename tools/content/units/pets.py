"""Pets. The client only recognises their ids; the rest is for the server."""

from .book import FIXED
from .parts import passive, squad
from .wording import both

STATE_IDS = {
    "heal": 24, "reelement": 35, "spi": 54, "vit": 58, "health": 60, "team_ad": 61, "team_ap": 62, "str": 65,
    "inte": 67, "hit": 69, "eva": 70,
}  # fmt: skip

# fmt: off
PETS = (  # name, description, rarity, HP, its knack, what the knack gives, attributes
    ("罐头|Tin Can", "一只什么都吃的流浪狗。|A stray who eats anything.", 1, 10000, "摇尾巴|Wag", {"healing": 3}, {"str": 5, "inte": 5, "vit": 5, "spi": 5}),
    ("煤灰|Soot", "九条命还剩六条。|Six lives left.", 2, 20000, "猫步|Catlike", {"dodge": 1}, {"spi": 20}),
    ("闹钟|Alarm", "天没亮就叫的公鸡。|A rooster who can't wait for dawn.", 2, 25000, "打鸣|Crow", {"skill": 2}, {"str": 20}),
    ("坦克|Tank", "一只从不着急的乌龟。|A tortoise in no hurry.", 3, 60000, "缩壳|Shell Up", {"armor": 5}, {"vit": 40}),
    ("扒手|Bandit", "浣熊，补给总是对不上账。|A raccoon. The stores never add up.", 3, 40000, "翻垃圾|Rummage", {"steal": 1}, {"inte": 40}),
    ("复读机|Ditto", "只会学丧尸叫的鹦鹉。|A parrot who only does zombies.", 3, 35000, "学舌|Mimic", {"chain": 5}, {"inte": 25, "spi": 25}),
    ("大鹅|The Goose", "连丧尸都怕它。|Even the zombies are afraid.", 4, 80000, "追着咬|Honk", {"damage": 3}, {"str": 60, "team_ad": 40}),
    ("栗子|Chestnut", "不能抱的刺猬。|A hedgehog. No hugs.", 4, 90000, "炸毛|Bristle", {"thorns": 10}, {"vit": 60, "health": 800}),
    ("雪球|Snowball", "从实验室逃出来的白狐。|A white fox who left the lab.", 5, 140000, "寒息|Frosty Breath", {"ice": 8}, {"inte": 90, "team_ap": 80}),
    ("警长|Marshal", "退役警犬，仍在执勤。|A retired police dog, still on duty.", 5, 160000, "追踪|Scent", {"crit": 3}, {"str": 90, "hit": 3}),
    ("团子|Mochi", "动物园最后的熊猫。|The zoo's last panda.", 6, 300000, "国宝|National Treasure", {"hp": 8}, {"health": 3000, "heal": 8, "reelement": 5}),
    ("火花|Sparky", "据说是蜥蜴，但它会喷火。|Supposedly a lizard. It breathes fire.", 6, 200000, "龙息|Dragon Breath", {"fire": 12}, {"team_ad": 150, "team_ap": 150, "hit": 5, "eva": 5}),
)
# fmt: on

UNLISTED = (19011, 19012)


def pet_rows(book):
    """Also writes the pets' skills into the book."""
    rows = []
    for index, (name, line, rare, hp, knack, boon, attributes) in enumerate(PETS):
        id, skill = 19001 + index, book.add(35001 + index, passive(knack, "paw", squad(**boon)), FIXED)
        rows.append(
            {
                "id": str(id),
                "level": 30,
                "name": both(name),
                "des": both(line),
                "handbook": int(id not in UNLISTED),
                "rare": rare,
                "hp": hp,
                "img": str(382 + index),
                "skills": [{"skill": skill["id"], "skilllevel": 1}],
                "states": [
                    {"stateid": str(STATE_IDS[attribute]), "statename": attribute, "para1": str(amount), "para2": 0}
                    for attribute, amount in attributes.items()
                ],
            }
        )
    return rows
