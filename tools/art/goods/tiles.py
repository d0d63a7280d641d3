"""Pictures of 85 x 85 that lie on a rarity plate."""
from glyphs import glyph
from palette import WHITE, dark, light
from shapes import rays, star
from svg import box, centred, disc, glow, path, radial

SIZE = 85


def item(shape, tone, badge=""):
    """A bare object, so the plate's colour shows around it."""
    return centred(SIZE, SIZE, glow(0, 0, 38, light(tone), 0.3) + glyph(shape, 0, 0, 60, tone) + badge)


def badge(shape, tone):
    """A small second glyph in the upper left corner; a tile's count takes the lower right."""
    return disc(-21, -21, 15, dark(tone, 0.7), 2.5) + glyph(shape, -21, -21, 23, tone, 30)


def starred(shape, tone):
    return centred(SIZE, SIZE, star(0, 3, 36, tone) + glyph(shape, 0, 5, 38, "#e4ebff", 60))


def _ground(half, corner, tone):
    paint = radial(0, -half / 4, half * 1.5, ((0, dark(tone, 0.25), 1), (1, dark(tone, 0.85), 1)))
    return box(-half, -half, 2 * half, 2 * half, corner, paint, 2)


def skill(shape, tone):
    """It fills the plate up to the rim, which tells a skill from an item."""
    sheen = path("M-34-26Q-34-34-26-34H26L-34 26Z", WHITE, opacity=0.08)
    return centred(SIZE, SIZE, _ground(35.5, 9, tone) + sheen + glyph(shape, 0, 0, 56, light(tone, 0.15)))


def face(shape, tone):
    """A player's avatar, with room for a frame around it."""
    return centred(SIZE, SIZE, _ground(39, 11, tone) + rays(37, light(tone), 10, 0.5) + glyph(shape, 0, 0, 58, tone))


def state(shape, tone):
    """Shown at 34 x 34 over the battlefield, so it brings its own rim."""
    rim = box(-14.5, -14.5, 29, 29, 6, "none", 1.2, tone)
    return centred(34, 34, _ground(16, 7, dark(tone, 0.3)) + rim + glyph(shape, 0, 0, 24, light(tone, 0.2), 36))
