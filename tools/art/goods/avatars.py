"""The frames around a player's avatar."""
from palette import GOLD, dark, light
from shapes import rim, star
from svg import Picture, at, box, disc, fade, path, polygon

_SEASONS = ["#ee4564", "#3f9fff", "#3dbb5f", "#b98bff", "#ff8d3c", "#45cecf", "#ff7ec0"]
_SILVER = "#c9d4ee"


def _frame(metal, gem, crest):
    sheen = fade(light(metal, 0.5), dark(metal, 0.15), 0, 85)
    corner = path("M2 22V13Q2 2 13 2H22L16 9Q9 9 9 16Z", light(metal, 0.2), 2) + disc(8, 8, 3, gem, 1.2)
    body = box(5, 5, 75, 75, 11, "none", 9) + box(5, 5, 75, 75, 11, "none", 5, sheen)
    body += "".join(at(42.5, 42.5, at(-42.5, -42.5, corner), turn=turn) for turn in (0, 90, 180, 270))
    body += at(42.5, 77, polygon([(-10, 0), (0, -7), (10, 0), (0, 7)], fade(light(gem), gem, -7, 5), 2))
    return Picture(85, 85, body + at(42.5, 0, crest))


def pictures():
    crown = path("M-12 14-15 2-6 7 0 1 6 7 15 2 12 14Z", fade(light(GOLD, 0.6), GOLD, 0, 14), 2)
    yield "icon_bs0", Picture(85, 85, rim("#8f9bb3"))
    yield "icon_s0", _frame(GOLD, light(GOLD, 0.7), star(0, 10, 9))
    for season, gem in enumerate(_SEASONS, 1):
        yield f"icon_bs{season}", _frame(_SILVER, gem, "")
        yield f"icon_s{season}", _frame(GOLD, gem, crown + disc(0, 10, 2.5, gem))
