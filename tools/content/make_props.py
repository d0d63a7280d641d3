"""Props and what they hold, and shards. A picture is named after the glyph that shows it."""

from content import read_table, text, write_table
from items import gear
from items.recipes import RECIPES, product_glyph, wording
from units.heroes import HEROES

HERO_EXP, GOLD, DIAMONDS, LEADER_EXP, ANY_WEAPON, ANY_ARMOR = 1000, 1001, 1002, 1010, 10000, 15000
STAR_TOKENS = [26001 + 6 * position for position in range(7)]
LAB_FINDS = [24007, 24010, *range(24014, 24019), 24020, 24021, *range(24027, 24037)]
SHARDS_PER_HERO = 120


def heroes(quality):
    return [hero for hero in HEROES if hero.quality == quality]


def one_of(itemids, least=1, most=None, weight=100):
    return [{"itemid": str(itemid), "counta": least, "countb": most or least, "weight": weight} for itemid in itemids]


def prop(itemid, rare, glyph, name, des, reward=(), **more):
    return {"itemid": str(itemid), "name": name, "img": f"prop_{glyph}", "rare": rare, "des": des, "cost": 100 * rare,
            "count": 1 if reward else 0, "weightall": sum(entry["weight"] for entry in reward),
            "reward": list(reward), **more}


def supplies():
    yield prop(30021, 5, "toolbox", text("零件工具箱", "Parts Toolbox"),
               text("内含500个精密零件，按大小排好了。", "Holds 500 Precision Parts, sorted by size."), one_of([28201], 500))
    meals = [(1, 1000, "sandwich", "三明治", "Sandwich"), (2, 5000, "meal", "盒饭", "Lunchbox"),
             (3, 20000, "opened_food_can", "一箱罐头", "Case of Cans"), (3, 100000, "cooking_pot", "大锅炖", "Big Stew"),
             (4, 1000000, "food_truck", "流动餐车", "Food Truck"), (5, 10000000, "shop", "整间超市", "Whole Supermarket")]
    for itemid, (rare, amount, glyph, *name) in enumerate(meals, 31001):
        yield prop(itemid, rare, glyph, text(*name), text(f"使用后获得{amount}英雄经验。", f"Gives {amount:,} Hero EXP."),
                   one_of([HERO_EXP], amount))
    yield prop(31023, 3, "book_cover", text("生存手册", "Survival Manual"),
               text("第一条：别被咬。使用后获得200主角经验。", "Rule one: do not get bitten. Gives 200 Leader EXP."),
               one_of([LEADER_EXP], 200))
    gifts = [("envelope", "感谢信", "Thank-You Note", 1), ("basket", "慰问果篮", "Fruit Basket", 3),
             ("present", "救命之恩", "Lifesaver's Gift", 10)]
    for step, (glyph, chinese, english, size) in enumerate(gifts):
        yield prop(34001 + step, 2 + step, glyph, text(chinese, english),
                   text("被你帮过的人送来的，装着金币或钻石。", "From someone you helped. Holds Gold or Diamonds."),
                   one_of([GOLD], 2000 * size, 4000 * size, 70) + one_of([DIAMONDS], 3 * size, 6 * size, 30))


def star_tokens():
    yield prop(32901, 3, "swap_bag", text("悬赏钱袋", "Bounty Pouch"),
               text("内含1至3枚随机职业的星章，用于英雄升星。", "Holds 1 to 3 Stars of a random class, to raise a hero's stars."),
               one_of(STAR_TOKENS, 1, 3))
    boxes = [(3, 10, "小盒", "Tin"), (4, 20, "木匣", "Box"), (4, 40, "铁箱", "Case"), (5, 80, "保险箱", "Safe"), (6, 150, "金库", "Vault")]
    for itemid, (rare, amount, chinese, english) in enumerate(boxes, 32104):
        yield prop(itemid, rare, "stars_stack", text(f"星章{chinese}", f"Star {english}"),
                   text(f"内含{amount}枚同一随机职业的星章。", f"Holds {amount} Stars of one random class."), one_of(STAR_TOKENS, amount))


def equipment():
    def ids(*lists):
        return [piece.id for pieces in lists for piece in pieces]

    yield prop(33018, 5, "gear_stick", text("引擎货箱", "Engine Crate"),
               text("内含一台随机的紫色或橙色引擎。", "Holds one random purple or orange engine."),
               [entry for row in read_table("qx_engine") if row["rare"] >= 4
                for entry in one_of([row["id"]], weight=100 if row["rare"] == 4 else 30)])
    yield prop(33121, 2, "duffel_bag", text("一包旧衣服", "Bag of Old Clothes"),
               text("内含一件随机防具，洗洗还能穿。", "Holds one random piece of armor. It just needs a wash."),
               one_of([ANY_ARMOR]), autoopen=1)
    yield prop(33122, 2, "wooden_crate", text("战利品", "Battlefield Find"),
               text("一件随机的武器或防具，原主人用不着了。", "One random weapon or piece of armor. The owner is done with it."),
               one_of([ANY_WEAPON], weight=55) + one_of([ANY_ARMOR], weight=45), autoopen=1)
    yield prop(33503, 4, "ammo_box", text("军械箱", "Armory Crate"),
               text("内含一件随机的紫色装备。", "Holds one random piece of purple gear."),
               one_of(ids(gear.PURPLE_WEAPONS, gear.PURPLE_ARMOR)))
    yield prop(33504, 5, "locked_chest", text("精英军械箱", "Elite Armory Crate"),
               text("内含一件随机的橙色装备。", "Holds one random piece of orange gear."),
               one_of(ids(gear.ORANGE_WEAPONS, gear.ORANGE_ARMOR, gear.SUIT_ARMOR)))


def crafting():
    yield prop(35202, 3, "knapsack", text("拾荒背包", "Scavenger's Pack"),
               text("三把随机的打造材料，什么都可能有。", "Three handfuls of random crafting salvage."),
               one_of(range(25101, 25106), 10, 20) + one_of(range(25201, 25206), 10, 20, 40)
               + one_of(range(25301, 25309), 10, 20) + one_of(range(25401, 25411), 5, 10, 40), count=3)
    yield prop(35304, 5, "briefcase", text("实验室手提箱", "Lab Case"),
               text("内含一种随机的稀有材料。标签写着“请勿打开”。", "Holds one kind of rare material. The label says do not open."),
               one_of(LAB_FINDS, 1, 3))
    yield prop(35312, 4, "full_folder", text("图纸夹", "Blueprint Folder"),
               text("内含一张随机图纸，沾着咖啡渍。", "Holds one random blueprint, with coffee rings."),
               [entry for recipe, (rare, *_) in RECIPES.items() for entry in one_of([recipe], weight=120 // rare)])
    for recipe, (rare, target, _) in RECIPES.items():
        yield prop(recipe, rare, f"scroll_unfurled-{product_glyph(target)}", *wording(target), cost=1000 * rare)
    for row, paint in zip(read_table("qx_enchanting"), ("silver", "orange", "lime"), strict=True):
        yield prop(row["itemid"], row["rare"], f"paint_bucket-{paint}", row["name"], row["des"], cyb=1)


def recruiting():
    colours = {4: ("紫色", "Purple"), 5: ("橙色", "Orange"), 6: ("红色", "Red")}

    def shards(quality, amount):
        return one_of([hero.chip for hero in heroes(quality)], amount)

    yield prop(33002, 4, "files", text("求职简历", "Stack of Résumés"),
               text("内含5个随机紫色英雄的碎片。", "Holds 5 shards of a random purple hero."), shards(4, 5))
    for itemid, (quality, (chinese, english)) in enumerate(colours.items(), 34091):
        # The player names the hero, so `count` is the number of shards and nothing is drawn.
        yield prop(itemid, quality, "tied_scroll", text(f"{chinese}英雄聘书", f"{english} Hero Offer"),
                   text(f"自选一名{chinese}英雄，获得2个碎片。", f"Choose any {english.lower()} hero and get 2 of their shards."),
                   count=2)
    for itemid, quality, name in [(39011, 5, text("英魂石", "Soul Stone")), (39012, 6, text("传说英魂石", "Legendary Soul Stone"))]:
        chinese, english = colours[quality]
        yield prop(itemid, quality, "rune_stone", name,
                   text(f"使用后获得一名随机的{chinese}英雄。", f"Calls one random {english.lower()} hero."),
                   one_of([hero.card(1) for hero in heroes(quality)]), hashero=1)
    dossiers = [(2, 4, 2, "传闻", "Rumor"), (3, 4, 5, "线索", "Lead"), (4, 5, 5, "档案", "Dossier"),
                (5, 5, 15, "密档", "Secret File"), (6, 6, 10, "绝密档案", "Top Secret File")]
    for itemid, (rare, quality, amount, *name) in enumerate(dossiers, 39101):
        chinese, english = colours[quality]
        yield prop(itemid, rare, "archive_research", text(f"英雄{name[0]}", f"Hero {name[1]}"),
                   text(f"内含{amount}个随机{chinese}英雄的碎片。", f"Holds {amount} shards of a random {english.lower()} hero."),
                   shards(quality, amount))


def keepsakes():
    for itemid, glyph, name in [(39501, "diploma", text("佣兵执照", "Mercenary License")),
                                (39502, "microscope", text("研究许可证", "Research Permit"))]:
        yield prop(itemid, 6, glyph, name, text("一件传奇信物，蕴含一项永久技能。", "A legendary keepsake that carries a lasting skill."),
                   prior=1, cyb=1)


def contract_rewards():
    """What a soul contract gives beside the hero it binds."""
    yield prop(40003, 5, "wax_seal", text("契约火漆", "Contract Seal"),
               text("内含10个随机橙色英雄的碎片。", "Holds 10 shards of a random orange hero."), one_of([hero.chip for hero in heroes(5)], 10))
    yield prop(40019, 4, "soul_vessel", text("魂灯", "Soul Lantern"),
               text("使用后获得20000英雄经验。", "Gives 20,000 Hero EXP."), one_of([HERO_EXP], 20000))


def hero_shards():
    for hero in HEROES:
        chinese, english = hero.name
        yield {"itemid": str(hero.chip), "name": text(f"{chinese}碎片", f"{english} Shard"), "rare": hero.quality,
               "cost": max(50, 25 * hero.quality), "heroid": str(hero.id), "star": 1, "aim": str(hero.card(1)),
               "des": text(f"集齐{SHARDS_PER_HERO}个可招募{chinese}，也用于提升其等级。",
                           f"Collect {SHARDS_PER_HERO} to recruit {english}. Also spent on leveling up."),
               "count": SHARDS_PER_HERO}


def other_shards():
    kinds = [(23001, 4, "microchip", 24101, 10, "技能核心", "Skill Core"), (23002, 6, "sunrise", 24013, 50, "黎明勋记", "Mark of Dawn"),
             (23003, 5, "locked_chest", 33504, 40, "精英军械箱", "Elite Armory Crate"), (23004, 5, "rune_stone", 39011, 30, "英魂石", "Soul Stone")]
    for itemid, rare, glyph, aim, count, chinese, english in kinds:
        yield {"itemid": str(itemid), "name": text(f"{chinese}碎片", f"{english} Shard"), "img": f"shard_{glyph}",
               "rare": rare, "cost": 25 * rare, "aim": str(aim), "count": count,
               "des": text(f"集齐{count}个可合成{chinese}。", f"Collect {count} to make one {english}.")}


def in_order(*families):
    return sorted((row for family in families for row in family), key=lambda row: row["itemid"])


if __name__ == "__main__":
    write_table("qx_package", in_order(supplies(), star_tokens(), equipment(), crafting(), recruiting(), keepsakes(),
                                     contract_rewards()))
    write_table("qx_chip", in_order(hero_shards(), other_shards()))
