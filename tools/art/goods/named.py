"""Draws every picture whose name is a family and a glyph, like weapon_revolver, straight from the tables.

A suffix sets apart rows that share a glyph: a colour (material_spring-red) or a second glyph as a badge
(material_parachute-cut_diamond).
Plans (prop_scroll_unfurled-pistol_gun) and drops (material_parachute-open_book) show what they bring large, since
a badge is too small to read.
"""
from goods import tiles
from output import ART, read_manifest, read_table
from palette import ELEMENT, RARITY, colour, is_colour, light

_ITEM_TABLES = "material package chip engine title equip armor equiptypeaffix".split()
_ITEM_FAMILIES = "material prop shard engine title weapon armor".split()
_GRADES = {
    "iron": "#8f9bb3",
    "bronze": "#d98a4a",
    "silver": "#dfe6f5",
    "gold": "#f3bc27",
    "platinum": "#8ff0d8",
    "diamond": "#8fb8ff",
}
_TINTS = {
    shape: colour(tone)
    for tone, shapes in read_manifest(ART / "goods/tints.txt", lambda tone, *shapes: (tone, shapes))
    for shape in shapes
}


def _rows_with(column, value):
    """Every record that fills `column`, however deep in its row."""
    if isinstance(value, dict):
        if value.get(column):
            yield value
        value = list(value.values())
    if isinstance(value, list):
        for inner in value:
            yield from _rows_with(column, inner)


def _first_uses(tables, column, families):
    """(name, glyph, suffix, row) for each name of the families; fixed names are in icons/*.txt."""
    rows = {}
    for row in _rows_with(column, [read_table(f"qx_{table}") for table in tables]):
        rows.setdefault(row[column], row)
    for name, row in rows.items():
        family, _, rest = name.partition("_")
        if family in families:
            shape, _, suffix = rest.partition("-")
            yield name, shape.replace("_", "-"), suffix.replace("_", "-"), row


def _item(shape, suffix, row):
    tone = _TINTS.get(shape) or light(RARITY[row.get("rare", 1)], 0.45)
    if suffix.startswith("star-"):
        return tiles.starred(shape, _GRADES[suffix.removeprefix("star-")])
    if is_colour(suffix):
        return tiles.item(shape, colour(suffix))
    if shape == "scroll-unfurled" and suffix:
        return tiles.plan(suffix)
    if shape == "parachute" and suffix:
        return tiles.drop(suffix, _TINTS.get(suffix, tone))
    return tiles.item(shape, tone, tiles.badge(suffix, _TINTS.get(suffix, colour("pale"))) if suffix else "")


def _skill_tone(shape, row):
    if shape in _TINTS:
        return _TINTS[shape]
    if row["element"]:
        return ELEMENT[row["element"]]
    return colour("#ff8f4a" if row["damage_function"] else "#7fb4ff")


def pictures():
    for name, shape, suffix, row in _first_uses(_ITEM_TABLES, "img", _ITEM_FAMILIES):
        yield f"skill/{name}", _item(shape, suffix, row)
    for name, shape, _, row in _first_uses(["skill"], "icon", ["skill"]):
        yield f"skill/{name}", tiles.skill(shape, _skill_tone(shape, row))
    for name, shape, _, _ in _first_uses(["state"], "img", ["icon"]):
        yield f"state/{name}", tiles.state(shape, _TINTS.get(shape, colour("orange")))
