"""Draws the scenery sets, the maps and the title screens. Usage: make_scenery.py OUT_DIR"""
from output import write_images
from scenery import districts, title
from scenery.ground import DEPTH, PERIOD
from scenery.sets import SETS
from scenery.skies import WIDTH
from svg import Picture, at

_TILE = PERIOD + 2  # Neighbouring tiles overlap by 2.
_TALL, _FRONT = 780, 70  # A lower screen crops the top.


def layers(name, scenery):
    yield f"{name}_sky", Picture(WIDTH, _TALL, at(0, _TALL - DEPTH, scenery.sky))
    yield f"{name}_earth", Picture(_TILE, DEPTH, scenery.earth)
    yield f"{name}_back", Picture(_TILE, _TALL, at(0, _TALL - DEPTH, scenery.back))
    yield f"{name}_front", Picture(_TILE, _FRONT, at(0, _FRONT, scenery.front))


def postcard(scenery, left):
    """A row of the stage list."""
    return Picture(557, 130, at(0, 104, at(0, 0, scenery.sky, 557 / WIDTH) + at(-left, 0, scenery.earth + scenery.back, 0.6)))


def pictures():
    sets = [draw() for draw in SETS]
    for number, scenery in enumerate(sets, 1):
        yield from layers(f"layer{number}", scenery)
    for index in range(10):
        yield f"mapbg/map{index + 1}_guanka_quvex", postcard(sets[(index - 1) % len(sets)], 200 * (index in (0, 9)))
    yield from districts.pictures()
    yield from title.pictures()


if __name__ == "__main__":
    write_images(pictures())
