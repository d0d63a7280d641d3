"""The closed chests of the summon screen's pages, drawn as the chests that open on a draw."""
from effects.chests import closed
from svg import Picture, at


def pictures():
    for number in ("1", "3", "4"):
        yield f"gacha/chest{number}", Picture(240, 200, at(120, 184, closed(number)))
