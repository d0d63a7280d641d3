"""An effect is a list of pictures, each shown for a while as it moves. This turns such a list into a skeleton."""
import itertools
import random

from skeleton import Skeleton
from svg import polar

# Courses over a picture's life, for `alpha` and `scale`.
FADE = [(0, 1), (0.55, 1), (1, 0, "linear")]
SWELL = [(0, 0), (0.25, 1), (0.65, 1), (1, 0, "linear")]
POP = [(0, 0.3), (0.25, 1.12), (0.5, 1, "smooth"), (1, 0, "in")]
SHRINK = [(0, 1), (0.3, 1), (1, 0, "in")]
# Overshoots and stays.
ARRIVE = [(0, 0), (0.6, 1.15), (1, 1, "smooth")]


def times(course, factor):
    return [(share, value * factor, *ease) for share, value, *ease in course]


def _keys(course, start, end, ease):
    if isinstance(course, tuple):
        course = [(i / (len(course) - 1), value) for i, value in enumerate(course)]
    elif not isinstance(course, list):
        course = [(0, course)]
    return [(start + share * (end - start), value, *(own or [ease])) for share, value, *own in course]


class Effect:
    """Nothing shows before an animation starts, and nothing after it unless it `stays`."""

    def __init__(self):
        self.random = random.Random(7)
        self._rig = Skeleton()
        self._numbers = itertools.count()
        self._pictures = {}
        self._keys = {}
        self._end = 0

    def _name_of(self, picture):
        return self._pictures.setdefault(picture, f"p{len(self._pictures)}")

    def _move(self, name, start, end, ease, courses):
        self._end = max(self._end, end)
        self._keys |= {f"{name}.{channel}": _keys(course, start, end, ease) for channel, course in courses.items()}

    def group(self, start=0, end=0, parent=None, ease="out", **courses):
        """A bone that carries other pictures."""
        name = f"b{next(self._numbers)}"
        self._rig.bone(name, parent)
        self._move(name, start, end, ease, courses)
        return name

    def show(self, picture, start, end, alpha=1, parent=None, ease="out", additive=False, stays=False, **courses):
        """`picture` is SVG, or a list of them to flip through once.

        `alpha` and the courses (x, y, turn, scale, scaleX, scaleY) are each a number, a tuple of evenly spaced
        values, or a list of (share of the picture's life, value[, ease]).
        """
        pages = [self._name_of(page) for page in (picture if isinstance(picture, list) else [picture])]
        name = f"b{next(self._numbers)}"
        self._rig.sprite(name, pages[0], parent, additive=additive)
        self._move(name, start, end, ease, courses)
        (_, first, _), *rest = _keys(alpha, start, end, "linear")
        before, after = [(0, 0)] if start else [], [] if stays else [(end, 0, "step")]
        self._keys[f"{name}.alpha"] = before + [(start, first, "step")] + rest + after
        if len(pages) > 1:
            flips = [(start + (end - start) * i / len(pages), page, "step") for i, page in enumerate(pages)]
            self._keys[f"{name}.picture"] = flips
        return name

    def spray(self, picture, count, start, life, reach, x=0, y=0, arc=(0, 360), fall=0, spin=0, inward=False, **more):
        """Throws pictures from (x, y), `arc` being clockwise from straight up. Without `spin` they point outward."""
        for i in range(count):
            angle = arc[0] + (arc[1] - arc[0]) * (i + self.random.uniform(0.25, 0.75)) / count
            far = reach * self.random.uniform(0.7, 1)
            (x0, y0), (x1, y1) = (polar(far * share, angle) for share in ((1, 0.1) if inward else (0.25, 1)))
            heights = [(0, y + y0), (0.45, y + y1), (1, y + y1 + fall, "in")] if fall else (y + y0, y + y1)
            turn = (angle, angle + spin * self.random.choice((-1, 1))) if spin else angle - 90
            courses = {"turn": turn, "scale": times(SHRINK, self.random.uniform(0.7, 1.1))} | more
            end = start + life * self.random.uniform(0.8, 1)
            page = picture[i % len(picture)] if isinstance(picture, list) else picture
            self.show(page, start, end, x=(x + x0, x + x1), y=heights, **courses)

    def finish(self, name, events=()):
        """Makes an animation of everything shown since the last one."""
        self._rig.animation(name, round(self._end, 3), self._keys, events)
        self._keys, self._end = {}, 0

    def write(self, path, suffix=".skel.bytes"):
        self._rig.skin("", {name: picture for picture, name in self._pictures.items()})
        self._rig.write(path, suffix)
