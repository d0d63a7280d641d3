"""Draws the scenery sets, the maps and the title screens. Usage: make_scenery.py OUT_DIR"""
from lettering import in_both_languages
from output import write_images
from palette import INK
from scenery import districts, title
from scenery.ground import DEPTH, PERIOD
from scenery.sets import SETS
from scenery.skies import WIDTH
from svg import Picture, at, box, linear

_TILE = PERIOD + 2  # Neighbouring tiles overlap by 2.
_TALL, _FRONT = 780, 70  # A lower screen crops the top.


def layers(name, scenery):
    yield f"{name}_sky", Picture(WIDTH, _TALL, at(0, _TALL - DEPTH, scenery.sky))
    yield f"{name}_earth", Picture(_TILE, DEPTH, scenery.earth)
    yield f"{name}_back", Picture(_TILE, _TALL, at(0, _TALL - DEPTH, scenery.back))
    yield f"{name}_front", Picture(_TILE, _FRONT, at(0, _FRONT, scenery.front))


def postcard(scenery, left):
    """A row of the stage list, shaded where the stage's name is written."""
    width, height = 557, 130
    view = at(0, 0, scenery.sky, width / WIDTH) + at(-left, 0, scenery.earth + scenery.back, 0.6)
    shade = linear(0, 0, width, 0, ((0, INK, 0.7), (0.55, INK, 0.4), (1, INK, 0.05)))
    return Picture(width, height, at(0, 104, view) + box(0, 0, width, height, 0, shade))


def pictures():
    sets = [draw() for draw in SETS]
    for number, scenery in enumerate(sets, 1):
        yield from layers(f"layer{number}", scenery)
    # The list takes its ten pictures in turn; the last two show another stretch of a set.
    for index in range(10):
        again, which = divmod(index, len(sets))
        yield f"mapbg/map{(index + 1) % 10 + 1}_guanka_quvex", postcard(sets[which], 200 * again)
    yield from districts.pictures()
    yield from title.pictures()


if __name__ == "__main__":
    write_images(in_both_languages(pictures))
