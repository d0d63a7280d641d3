"""Draws the glyph icons that the manifests in icons/ list. Usage: make_icons.py OUT_DIR"""
from glyphs import glyph
from goods import tiles
from output import ART, read_manifest, write_images
from palette import colour
from shapes import medallion, plate
from svg import at, centred

# What lies behind the glyph, and the share of the picture that the glyph then takes.
BACKINGS = {
    "bare": (lambda size, tone: "", 0.9),
    "round": (lambda size, tone: medallion(size / 2), 0.64),
    "plate": (lambda size, tone: at(-size / 2, -size / 2, plate(tone), size / 85), 0.7),
}
# Styles with a size of their own, named in place of one.
TILES = {"item": tiles.item, "skill": tiles.skill, "state": tiles.state, "face": tiles.face}


def icon(name, shape, tone, size="64", backing="bare"):
    if size in TILES:
        return name, TILES[size](shape, colour(tone))
    size, tone = int(size), colour(tone)
    behind, share = BACKINGS[backing]
    return name, centred(size, size, behind(size, tone) + glyph(shape, 0, 0, size * share, tone))


if __name__ == "__main__":
    write_images(entry for file in sorted((ART / "icons").glob("*.txt")) for entry in read_manifest(file, icon))
