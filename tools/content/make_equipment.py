"""Weapon and armour kinds with their variants, what advancing them costs, and the recipes."""

from content import item, read_table, text, write_table
from items import gear
from items.recipes import recipe_rows

MARKS = [("", ""), ("·二型", " Mk II"), ("·三型", " Mk III"), ("·四型", " Mk IV"), ("·五型", " Mk V"), ("·六型", " Mk VI")]
GOLD, PRECISION_PARTS = 1001, 28201

# By the rarity of the first variant.
RARITIES = {4: [4, 4, 5, 5], 5: [5, 5, 5, 6], 6: [6, 6, 6]}
BASE_POWER = {4: 75, 5: 150, 6: 300}


def advance_costs(piece, rare):
    """What each variant after the first costs. Kinds differ in the salvage that the last step takes."""
    if rare == 4:
        salvage = 25301 + (piece.id + 2) % 8
        return [{GOLD: 3000, 24001: 200}, {GOLD: 5000, 24001: 500}, {GOLD: 18000, 24003: 600, salvage: 200}]
    salvage = 25401 + piece.id % 10
    if rare == 5:
        return [{GOLD: 12000, 24002: 200}, {GOLD: 30000, 24003: 400, PRECISION_PARTS: 100},
                {GOLD: 90000, 24004: 600, PRECISION_PARTS: 300, salvage: 50}]
    return [{GOLD: 150000, 24004: 500, PRECISION_PARTS: 300}, {GOLD: 400000, 24005: 500, PRECISION_PARTS: 800}]


def variant(piece, order, rare, handbook):
    mark = MARKS[order - 1]
    return {"order": order, "name": text(piece.chinese + mark[0], piece.english + mark[1]), "rare": rare,
            "des": text(piece.about_chinese, piece.about_english), "handbook": handbook, "img": piece.img,
            "skill": str(piece.skill or ""), "skilllevel": order, "random_affix_count": rare - 3 if rare > 3 else 0}


class Catalogue:
    def __init__(self):
        self.weapons, self.armor, self.advances = [], [], []

    def add(self, piece, rare, rarities=None, costs=None, handbook=1):
        rarities = rarities or RARITIES[rare]
        is_weapon = piece.type <= gear.DAGGER
        variants = [variant(piece, order, each, handbook) for order, each in enumerate(rarities, 1)]
        row = {"id": str(piece.id), "irare": rare, "type": piece.type, "heroid": piece.hero, "list": variants}
        if is_weapon:
            for each in variants:
                each["basezhanli"] = BASE_POWER[rare] * each["order"]
            self.weapons.append(row)
        else:
            self.armor.append({**row, "ilevel": 10 * max(1, rare - 3)})
        if len(variants) > 1:
            steps = [{"order": order, "cover": [item(*entry) for entry in cost.items()]}
                     for order, cost in enumerate(costs or advance_costs(piece, rare), 2)]
            self.advances.append({"id": row["id"], "equip": steps})


def title_badge(title):
    chinese, english = title["name"]
    return gear.Gear(int(title["itemid"]), gear.BADGE, title["img"].removeprefix("title_"), None, f"“{chinese}”徽章",
                     f"{english} Badge", f"称号“{chinese}”的证明。", f"Proof of the title {english}.")


def main():
    catalogue = Catalogue()
    for rare, pieces in [(4, gear.PURPLE_WEAPONS + gear.CRAFTED_PURPLE + gear.PURPLE_ARMOR),
                         (5, gear.ORANGE_WEAPONS + gear.CRAFTED_ORANGE + gear.ORANGE_ARMOR + gear.SUIT_ARMOR),
                         (6, gear.RED_WEAPONS)]:
        for piece in pieces:
            catalogue.add(piece, rare)
    for piece in gear.SEASON_ARMOR:
        catalogue.add(piece, 6, handbook=0)
    for title in read_table("qx_title"):
        catalogue.add(title_badge(title), title["rare"], rarities=[title["rare"]], handbook=0)
    catalogue.add(gear.DAYBREAK, 6, rarities=[6], handbook=0)
    catalogue.add(gear.KEEPSAKE, 4, rarities=[4, 4, 5, 5, 6, 6], handbook=0,
                  costs=[{24007: count} for count in (50, 100, 150, 200, 300)])

    for name, rows in [("qx_equip", catalogue.weapons), ("qx_armor", catalogue.armor),
                       ("qx_equipup", catalogue.advances), ("qx_equipcompose", recipe_rows())]:
        write_table(name, sorted(rows, key=lambda row: row["id"]))


if __name__ == "__main__":
    main()
