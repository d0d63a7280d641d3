"""Measures what svg.py builds, so that pictures can be packed and fitted without stating their sizes."""
import math
import re
from typing import NamedTuple
from xml.etree import ElementTree

_NUMBER = r"-?(?:\d+\.?\d*|\.\d+)(?:e[-+]?\d+)?"
_ARGUMENTS = {"m": 2, "l": 2, "t": 2, "h": 1, "v": 1, "c": 6, "s": 4, "q": 4, "a": 7}


class Bounds(NamedTuple):
    left: float
    top: float
    right: float
    bottom: float


def _along(controls):
    for step in range(1, 9):
        points = controls
        while len(points) > 1:
            points = [a + (b - a) * step / 8 for a, b in zip(points, points[1:])]
        yield points[0]


def _path_points(d):
    """Points are complex numbers here. An arc is overestimated."""
    pen = start = handle = 0j
    for letter, text in re.findall(r"([MLHVCSQTAZ])([^MLHVCSQTAZ]*)", d, re.IGNORECASE):
        kind, values = letter.lower(), [float(value) for value in re.findall(_NUMBER, text)]
        if kind == "z":
            pen = start
            continue
        for i in range(0, len(values), _ARGUMENTS[kind]):
            given = values[i : i + _ARGUMENTS[kind]]
            base = pen if letter.islower() else 0j
            if kind == "h":
                controls = [complex(base.real + given[0], pen.imag)]
            elif kind == "v":
                controls = [complex(pen.real, base.imag + given[0])]
            elif kind == "a":
                controls = [base + complex(*given[5:])]
                reach = 2 * max(given[:2]) if given[3] else abs(controls[0] - pen) / 2
                yield from ((pen + controls[0]) / 2 + reach * side for side in (1, -1, 1j, -1j))
            else:
                controls = [base + complex(x, y) for x, y in zip(given[::2], given[1::2])]
            if kind in "st":
                controls.insert(0, 2 * pen - handle)
            yield from _along([pen] + controls) if len(controls) > 1 else controls
            pen, handle = controls[-1], controls[max(-2, -len(controls))]
            if kind == "m" and i == 0:
                start = pen


def _dots(element):
    """Yields (centre, radius) of discs that cover the element's edge."""

    def value(name):
        return float(element.get(name, 0))

    radius = value("stroke-width") / 2
    if element.tag == "path":
        yield from ((point, radius) for point in _path_points(element.get("d")))
    elif element.tag == "rect":
        yield from (
            (complex(value("x") + i * value("width"), value("y") + j * value("height")), radius)
            for i in (0, 1)
            for j in (0, 1)
        )
    elif element.tag == "ellipse":
        for angle in (step * math.pi / 12 for step in range(24)):
            yield complex(
                value("cx") + value("rx") * math.cos(angle), value("cy") + value("ry") * math.sin(angle)
            ), radius
    else:
        x, y, sx, sy, turn = map(float, re.findall(_NUMBER, element.get("transform", "0 0 1 1 0")))
        spin = complex(math.cos(math.radians(turn)), math.sin(math.radians(turn)))
        for child in element:
            for point, size in _dots(child):
                point *= spin
                yield complex(x + point.real * sx, y + point.imag * sy), size * max(abs(sx), abs(sy))


def bounds(body):
    dots = list(_dots(ElementTree.fromstring(f"<g>{body}</g>"))) or [(0j, 0)]
    return Bounds(
        min(p.real - r for p, r in dots),
        min(p.imag - r for p, r in dots),
        max(p.real + r for p, r in dots),
        max(p.imag + r for p, r in dots),
    )
