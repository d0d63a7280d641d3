"""Square portraits, made of the same parts as the figures. They are clear around the bust, to lie on a plate."""
from bounds import bounds
from figures import drones
from figures.faces import expressions
from figures.paints import cel
from svg import Picture, at

_SIZE = 85
# The inside of a rarity plate's rim.
_NEAR, _FAR = 6, 79
_SHOULDERS = 72


def _squeezed(body, reach):
    """Long hair is drawn in until it stays within `reach` of the head's middle and above the shoulders' edge."""
    box = bounds(body)
    return at(0, 0, body, (min(1, reach / max(-box.left, box.right, 1)), min(1, _SHOULDERS / max(box.bottom, 1))))


def portrait(look):
    if look.model == "drone":
        return Picture(_SIZE, _SIZE, at(42, 46, drones.bust(look), 0.43))
    head = look.head() + expressions(look)["face"] + look.headgear()
    box = bounds(head)
    # A tall or wide hat may cross the rim, but not the picture's edge.
    scale = min(0.49, (_FAR - 1) / (max(_SHOULDERS, box.bottom - 12) - box.top), (_SIZE - 2) / (box.right - box.left))
    x = min(max(_SIZE / 2, 1 - box.left * scale), _SIZE - 1 - box.right * scale)
    cloth = look.hull[0] if look.hull else look.outfit.sleeves or look.skin
    shoulders = cel(f"M-50 {_SHOULDERS}Q-46 44-14 42H18Q48 44 52 {_SHOULDERS}Z", cloth, 44, 90, 4.5)
    behind = _squeezed(look.hair.mane + look.hair.tail, (x - _NEAR + 4) / scale)
    return Picture(
        _SIZE, _SIZE, at(x, _FAR - max(_SHOULDERS, box.bottom - 12) * scale, behind + shoulders + head, scale)
    )
