"""Effects that are played cell by cell: the battle's frame effects, and the sheets of named frames."""
import json
import math

from effects.pieces import beam, ring, twinkle
from glyphs import glyph
from lettering import lettering
from output import write
from palette import GOLD, MINT, ORANGE, PINK, RED, SILVER, SKY, VIOLET, WHITE, YELLOW, dark
from svg import Picture, at, fade, glow, path, polar

_CELL = 192


def _write_grid(name, cells, size, columns):
    """Returns each cell's top-left corner."""
    corners = [(i % columns * size, i // columns * size) for i in range(len(cells))]
    body = "".join(at(x + size / 2, y + size / 2, cell) for (x, y), cell in zip(corners, cells))
    write(f"images/{name}.svg", Picture(columns * size, corners[-1][1] + size, body).text())
    return corners


def _cel(cell, x, y, scale, opacity=1, turn=0, additive=False):
    return {
        "image_cel": cell,
        "x": round(x),
        "y": round(y),
        "rotate": round(turn),
        "scale": round(scale * 100),
        "opacy": round(255 * min(1, opacity)),
        "blend": int(additive),
    }


def _lives(time, count, life):
    """Yields (number, age from 0 to 1) of those alive among `count` things that start one after another."""
    for i in range(count):
        age = (time - (1 - life) * i / (count - 1)) / life
        if 0 < age < 1:
            yield i, age


def _sonic_wave(time):
    yield _cel(0, 0, -90, 1.6, math.sin(math.pi * time), additive=True)
    for i, age in _lives(time, 4, 0.5):
        yield _cel(1 + i % 2, 0, -90, 0.3 + 1.5 * age * (2 - age), 2.2 * (1 - age))
    for i, age in _lives(time, 6, 0.55):
        x, y = polar(50 + 130 * age * (2 - age), 137 * i % 220 - 110)
        yield _cel(3 + i % 2, x, y - 90, min(0.7, 3 * age), 3 * (1 - age), 20 * math.sin(9 * age + i))


def _glowing_light(time):
    strength = min(1, 6 * time, 3 * (1 - time))
    yield _cel(0, 0, -40, 1.7, strength * 0.5, additive=True)
    yield _cel(1, 0, -84, 1.35, strength * 0.4, additive=True)
    for _, age in _lives(time, 3, 0.55):
        yield _cel(2, 0, 10 - 170 * age, 1.05 - 0.35 * age, min(5 * age, 2.5 * (1 - age)))
    for i, age in _lives(time, 9, 0.45):
        yield _cel(3 + i % 2, 80 * math.cos(2.4 * i), -10 - 190 * age, 0.55 * math.sin(math.pi * age), 1, 90 * age)


def _frame_effect(sheet, cells, draw, frames, sound=""):
    _write_grid(f"gm_animation/{sheet}", cells, _CELL, len(cells))
    image = {"image_name": f"gm_animation/{sheet}.png"}
    info = [{"cels": [image | cel for cel in draw((i + 0.5) / frames)]} for i in range(frames)]
    info[0]["se"] = sound
    return {"total_cnt": frames, "frame_info": info}


def write_frame_effects():
    notes = [glyph("musical-notes", 0, 0, 96, PINK), glyph("g-clef", 0, 0, 110, YELLOW)]
    sonic = [glow(0, 0, 90, SKY, 0.6), ring(84, SKY, 8), ring(84, PINK, 6), *notes]
    halo = at(0, 0, ring(80, YELLOW, 12), (1, 0.32))
    light = [glow(0, 0, 90, GOLD, 0.6), at(0, 72, beam(164, 110, MINT)), halo, twinkle(60, YELLOW), twinkle(50, MINT)]
    table = {
        "Sonic Wave": _frame_effect("Sonic", sonic, _sonic_wave, 19, "Sound3"),
        "Glowing Light": _frame_effect("Light", light, _glowing_light, 24),
    }
    write("gm_animation/effects.json", json.dumps(table) + "\n")


def _write_named(sheet, frames, size):
    corners = _write_grid(sheet, list(frames.values()), size, 8)
    lines = "".join(
        f'  <Frame name="{name}.png" rect="{x} {y} {size} {size}"/>\n' for name, (x, y) in zip(frames, corners)
    )
    write(f"images/{sheet}.sheet", f'<Sheet image="{sheet}.png">\n{lines}</Sheet>\n')


def _orbit(tone, phase):
    """Two comets that circle a menu icon."""
    return "".join(
        at(*polar(44, 180 * (phase + comet) - 17 * i), twinkle(15 - 3 * i, tone))
        for comet in (0, 1)
        for i in (3, 2, 1, 0)
    )


def _balloon(mark, frame):
    """A speech balloon whose tail touches the cell's lower edge."""
    shape = "M-12-56H12Q26-56 26-42V-26Q26-12 12-12H7L0-2-7-12H-12Q-26-12-26-26V-42Q-26-56-12-56Z"
    body = path(shape, fade(WHITE, SILVER, -30, 0), 3) + at(0, -34, mark, turn=(0, 0, -10, 10, -8, 8, 0, 0)[frame])
    return at(0, 31, body, (0.4, 0.85, 1.05, 1, 1, 1, 1, 0.9)[frame])


def write_named_frames():
    for sheet, tone in (("pvp1_effect", RED), ("gacha_effect", GOLD), ("pvp2_effect3", VIOLET), ("PVE_effect2", SKY)):
        _write_named(f"icon_{sheet}", {f"icon_{sheet}_{i + 1}": _orbit(tone, i / 8) for i in range(8)}, 128)
    marks = [lettering(words, 0, 0, 20, tone) for words, tone in (("!", RED), ("?", SKY), ("...", dark(SILVER)))]
    moods = ("musical-notes", PINK), ("hearts", RED), ("water-drop", SKY), ("light-bulb", YELLOW)
    moods += ("night-sleep", VIOLET), ("flame", ORANGE), ("two-coins", GOLD)
    marks += [glyph(name, 0, 0, 30, tone) for name, tone in moods]
    frames = {f"Balloon{style}{i + 1}": _balloon(mark, i) for style, mark in enumerate(marks, 1) for i in range(8)}
    _write_named("Balloon", frames, 64)
