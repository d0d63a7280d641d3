"""Recipes: each is a row of the recipe table and a prop in the storehouse."""

from content import item, text

from . import gear

# id: rarity, what it makes, inputs
RECIPES = {
    36002: (1, 10008, {24001: 20, 25103: 10, 25105: 10}),
    36007: (3, 10014, {24003: 30, 25302: 20, 25308: 20}),
    36008: (3, 10015, {24003: 30, 25301: 20, 25307: 20}),
    36009: (3, 10021, {24003: 30, 25303: 20, 25306: 20}),
    36010: (4, 10018, {24004: 40, 25402: 20, 25408: 20}),
    36011: (4, 10019, {24004: 40, 25403: 20, 25405: 20}),
    36012: (3, 15014, {24003: 30, 25401: 20, 25407: 20}),
    36013: (4, 10101, {24004: 40, 25409: 20}),
    36014: (5, 13002, {24020: 1, 24021: 1, 24014: 50, 24015: 50}),
    36501: (1, 15004, {24001: 50, 25101: 20}),
    36502: (1, 15005, {24001: 50, 25102: 20}),
    36503: (1, 15006, {24001: 50, 25104: 20}),
    36504: (6, 10099, {24016: 5, 24017: 5, 24018: 5, 24010: 5}),
    36505: (6, 10100, {24027: 1, 24028: 5, 24010: 5}),
    36506: (6, 10057, {24029: 10, 24010: 5}),
    36507: (6, 10058, {24030: 10, 24010: 5}),
    36601: (3, 19002, {24031: 1, 24034: 5, 1001: 200000}),
    36602: (4, 19003, {24033: 1, 24036: 10, 1001: 500000}),
    36603: (4, 19004, {24032: 1, 24035: 10, 1001: 500000}),
}

GEAR = {piece.id: piece for piece in gear.PURPLE_WEAPONS + gear.RED_WEAPONS + gear.CRAFTED_PURPLE
        + gear.CRAFTED_ORANGE + gear.PURPLE_ARMOR}
PET_GUIDES = {
    19002: text("驯养手册·上", "Pet Taming, Vol. 1"),
    19003: text("驯养手册·中", "Pet Taming, Vol. 2"),
    19004: text("驯养手册·下", "Pet Taming, Vol. 3"),
}


def product_glyph(target):
    return "paw" if target in PET_GUIDES else GEAR[target].glyph


def wording(target):
    """The name and the description of the recipe that makes `target`."""
    if target in PET_GUIDES:
        return PET_GUIDES[target], text("备齐材料，就能领回一只宠物。", "Gather what it lists, and a pet comes home with you.")
    piece = GEAR[target]
    return (text(f"图纸：{piece.chinese}", f"Blueprint: {piece.english}"),
            text(f"备齐材料，即可打造“{piece.chinese}”。", f"Gather the materials to build {piece.english}."))


def recipe_rows():
    for recipe, (rare, target, inputs) in RECIPES.items():
        name, des = ("", "") if target in PET_GUIDES else wording(target)
        yield {"id": str(recipe), "name": name, "des": des, "rare": rare, "targetid": str(target),
               "cover": [item(*entry) for entry in inputs.items()]}
