"""Pictures of 85 x 85 that lie on a rarity plate."""
from glyphs import glyph, silhouette
from palette import WHITE, dark, light, mix
from shapes import rays
from svg import at, box, centred, disc, fade, glow, line, path, polygon, radial, star_points

SIZE = 85
_SHADE = "#1c0c48"  # Warm colours that sink into it stay rich; into black they turn to mud.


def item(shape, tone, badge=""):
    """A bare object, so the plate's colour shows around it."""
    return centred(SIZE, SIZE, glow(0, 0, 38, light(tone), 0.3) + glyph(shape, 0, 0, 60, tone) + badge)


def badge(shape, tone):
    """A small second glyph in the upper left corner; a tile's count takes the lower right."""
    return disc(-19, -19, 18, light(tone, 0.6), 2.5) + silhouette(shape, -19, -19, 27, dark(tone, 0.8))


def plan(shape):
    """A blueprint of what it makes: the product fills a blue sheet, so that two plans differ at a glance."""
    half = 26
    sheet = box(-half, -half, 2 * half, 2 * half, 5, fade("#78b0f5", "#3d68c9", -half, half), 3)
    grid = "".join(
        line(f"M{x} {-half + 3}V{half - 3}M{-half + 3} {x}H{half - 3}", 1, WHITE, 0.22) for x in range(-15, 16, 10)
    )
    fold = path(f"M{half - 11} {-half}H{half}V{-half + 11}Z", light("#78b0f5", 0.5), 2.5)
    return centred(SIZE, SIZE, at(0, 0, sheet + grid + fold, turn=-6) + glyph(shape, 0, 1, 44, "#eef5ff"))


def drop(shape, tone):
    """A supply drop: what it brings hangs large under a small canopy, so that two drops differ at a glance."""
    canopy = glyph("parachute", 0, -17, 44, light("#8fd0ff", 0.3))
    return centred(SIZE, SIZE, glow(0, 12, 30, light(tone), 0.3) + canopy + glyph(shape, 0, 13, 40, tone))


def starred(shape, tone):
    """A star of some metal, with a glyph engraved in it."""
    metal = polygon(star_points(35, 23), fade(light(tone, 0.55), tone, -30, 20), 3)
    return centred(SIZE, SIZE, at(0, 3, metal + silhouette(shape, 0, 0, 35, dark(tone, 0.8))))


def _ground(half, corner, tone):
    paint = radial(0, -half / 4, half * 1.5, ((0, mix(tone, _SHADE, 0.35), 1), (1, mix(tone, _SHADE, 0.88), 1)))
    return box(-half, -half, 2 * half, 2 * half, corner, paint, 2)


def skill(shape, tone):
    """It fills the plate up to the rim, which tells a skill from an item."""
    sheen = path("M-34-26Q-34-34-26-34H26L-34 26Z", WHITE, opacity=0.08)
    return centred(SIZE, SIZE, _ground(35.5, 9, tone) + sheen + glyph(shape, 0, 0, 57, light(tone, 0.35)))


def face(shape, tone):
    """A player's avatar, with room for a frame around it."""
    return centred(SIZE, SIZE, _ground(39, 11, tone) + rays(37, light(tone), 10, 0.5) + glyph(shape, 0, 0, 58, tone))


def state(shape, tone):
    """Shown at 34 x 34 over the battlefield, so it brings its own rim."""
    rim = box(-14.5, -14.5, 29, 29, 6, "none", 1.2, tone)
    return centred(34, 34, _ground(16, 7, dark(tone, 0.3)) + rim + glyph(shape, 0, 0, 24, light(tone, 0.2), 36))
