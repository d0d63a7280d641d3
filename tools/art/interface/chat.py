"""The bubbles of a union's channel: the player's own on the right, everybody else's on the left."""
from palette import SLATE, TEAL, dark
from shapes import panel
from svg import Picture, path

_TONES = {"main_kuang5_quvex": SLATE, "main_kuang5a_quvex": dark(TEAL, 0.45)}


def _pointer(tone, mirror):
    # A tail 18 wide that the bubble's edge covers at its root.
    shape = "M18 2L2 14 18 26Z" if not mirror else "M0 2L16 14 0 26Z"
    return Picture(18, 28, path(shape, tone, 3))


def pictures():
    for name, tone in _TONES.items():
        yield name, Picture(96, 96, panel(0, 0, 96, 96, tone, 18), (30, 30, 30, 30))
    yield "jiantou1_main_kuang5_quvex", _pointer(_TONES["main_kuang5_quvex"], False)
    yield "jiantou2_main_kuang5a_quvex", _pointer(_TONES["main_kuang5a_quvex"], True)
