"""Builds SVG as text, using only what the game's rasteriser draws.

That is paths, basic shapes, strokes, transforms, opacity on single shapes and gradients in user
space: no text, filters, masks, clip paths or <use>. y points down.
"""
import hashlib
import math
import re
from typing import NamedTuple

from palette import INK

_gradients = {}


def num(value):
    return f"{value:.2f}".rstrip("0").rstrip(".")


def _gradient(kind, geometry, stops):
    """Named after its content, so a picture's text does not depend on what was drawn before it."""
    body = "".join(
        f'<stop offset="{num(offset)}" stop-color="{tone}" stop-opacity="{num(opacity)}"/>'
        for offset, tone, opacity in stops
    )
    name = "g" + hashlib.sha1((geometry + body).encode()).hexdigest()[:10]
    _gradients[name] = f'<{kind} id="{name}" gradientUnits="userSpaceOnUse" {geometry}>{body}</{kind}>'
    return f"url(#{name})"


def linear(x0, y0, x1, y1, stops):
    """A paint. Each stop is (offset, colour, opacity)."""
    return _gradient("linearGradient", f'x1="{num(x0)}" y1="{num(y0)}" x2="{num(x1)}" y2="{num(y1)}"', stops)


def radial(x, y, r, stops):
    return _gradient("radialGradient", f'cx="{num(x)}" cy="{num(y)}" r="{num(r)}"', stops)


def fade(top, bottom, y0, y1):
    """The usual paint: one colour at height y0 that turns into another at y1."""
    return linear(0, y0, 0, y1, ((0, top, 1), (1, bottom, 1)))


def outline(width, tone=INK):
    return f'stroke="{tone}" stroke-width="{num(width)}" stroke-linejoin="round" stroke-linecap="round"'


def _shape(tag, fill, ink, stroke, opacity):
    edge = " " + outline(ink, stroke) if ink else ""
    clear = f' opacity="{num(opacity)}"' if opacity < 1 else ""
    return f'<{tag} fill="{fill}"{edge}{clear}/>'


def box(x, y, w, h, r, fill, ink=0, stroke=INK, opacity=1):
    """In every shape `ink` is the width of the outline and `stroke` its colour."""
    return _shape(
        f'rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}" rx="{num(min(r, w / 2, h / 2))}"',
        fill,
        ink,
        stroke,
        opacity,
    )


def oval(x, y, rx, ry, fill, ink=0, stroke=INK, opacity=1):
    return _shape(f'ellipse cx="{num(x)}" cy="{num(y)}" rx="{num(rx)}" ry="{num(ry)}"', fill, ink, stroke, opacity)


def disc(x, y, r, fill, ink=0, stroke=INK, opacity=1):
    return oval(x, y, r, r, fill, ink, stroke, opacity)


def path(d, fill, ink=0, stroke=INK, opacity=1):
    return _shape(f'path d="{d}"', fill, ink, stroke, opacity)


def line(d, width, tone=INK, opacity=1):
    return path(d, "none", width, tone, opacity)


def tube(d, width, tone, ink=3):
    """A thick line with an ink outline."""
    return line(d, width + 2 * ink) + line(d, width, tone)


def polygon(points, fill, ink=0, stroke=INK, opacity=1):
    return path("M" + "L".join(f"{num(x)} {num(y)}" for x, y in points) + "Z", fill, ink, stroke, opacity)


def polar(radius, degrees):
    """The point at a clockwise angle from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def star_points(outer, inner, tips=5):
    return [polar(inner if i % 2 else outer, 180 * i / tips) for i in range(2 * tips)]


def glow(x, y, r, tone, strength=1):
    return disc(x, y, r, radial(x, y, r, ((0, tone, strength), (0.45, tone, strength * 0.45), (1, tone, 0))))


def at(x, y, body, scale=1, turn=0, mirror=False):
    """Moves `body`. `scale` is a number or an (x, y) pair; `turn` is clockwise, in degrees."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    return (
        f'<g transform="translate({num(x)} {num(y)}) scale({-sx if mirror else sx:.5g} {sy:.5g}) '
        f'rotate({num(turn)})">{body}</g>'
    )


class Picture(NamedTuple):
    """`slices` (left, top, right, bottom) are the margins that keep their size when it is stretched."""

    width: int
    height: int
    body: str
    slices: tuple = ()

    def text(self):
        used = "".join(_gradients[name] for name in sorted(set(re.findall(r"url\(#(\w+)\)", self.body))))
        slices = f' data-slice="{" ".join(map(str, self.slices))}"' if self.slices else ""
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
            f'viewBox="0 0 {self.width} {self.height}"{slices}><defs>{used}</defs>{self.body}</svg>\n'
        )


def centred(width, height, body):
    """A picture whose body is drawn around (0, 0)."""
    return Picture(width, height, at(width / 2, height / 2, body))
