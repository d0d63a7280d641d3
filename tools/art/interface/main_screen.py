"""The bars of the main screen."""
from palette import EDGE, GOLD, INK, dark, light
from svg import Picture, box, linear


def _status_bar():
    """124 high, and 14 more of shadow on the scenery below."""
    face = linear(0, 0, 0, 124, ((0, "#161830", 1), (0.5, "#232242", 1), (1, "#2c2848", 1)))
    shadow = linear(0, 124, 0, 138, ((0, INK, 0.45), (1, INK, 0)))
    rule = linear(0, 0, 640, 0, ((0, EDGE, 1), (0.5, dark(GOLD, 0.15), 1), (1, EDGE, 1)))
    return Picture(640, 138, box(0, 0, 640, 124, 0, face) + box(0, 124, 640, 14, 0, shadow) + box(0, 122, 640, 2, 0, rule))


def _bottom_bar():
    """The marquee's groove, 46 high, above the tabs' 130."""
    tabs = linear(0, 46, 0, 176, ((0, "#232a42", 1), (1, "#151926", 1)))
    return Picture(
        32,
        176,
        box(0, 0, 32, 46, 0, INK)
        + box(0, 0, 32, 1.5, 0, EDGE, opacity=0.6)
        + box(0, 46, 32, 130, 0, tabs)
        + box(0, 45, 32, 1.5, 0, light(EDGE, 0.1), opacity=0.6),
    )


def pictures():
    yield "ui/status_bar", _status_bar()
    yield "ui/bottom_bar", _bottom_bar()
    yield "ui/marquee_fade", Picture(28, 40, box(0, 0, 28, 40, 0, linear(0, 0, 28, 0, ((0, INK, 1), (1, INK, 0)))))
