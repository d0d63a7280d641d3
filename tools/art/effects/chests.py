"""The chests of the summon screen: each drops in, rattles, and bursts open. The origin is on the ground below it."""
from effects.effect import FADE, POP, Effect
from effects.pieces import beam, chip, puff, ring, twinkle
from glyphs import glyph
from palette import GOLD, INK, MINT, SILVER, SKY, TEAL, VIOLET, WHITE, YELLOW, dark, light
from shapes import rays
from svg import at, box, disc, fade, glow, line, oval, path

_LANDS, _RATTLES, _OPENS, _ENDS = 0.22, 0.42, 1.0, 1.75
_RIM = -84


def _paint(tone, top, bottom):
    return fade(light(tone, 0.25), dark(tone, 0.22), top, bottom)


def _base(tone, trim):
    straps = "".join(
        box(x, _RIM, 22, 84, 3, _paint(trim, _RIM, 0), 4) + disc(x + 11, -42, 3.5, dark(trim, 0.5)) for x in (-78, 56)
    )
    return (
        box(-96, _RIM, 192, 84, 10, _paint(tone, _RIM, 0), 5)
        + line("M-92-54H92M-92-30H92", 2.5, dark(tone, 0.45))
        + straps
        + "".join(box(-102, y, 204, 16, 5, _paint(trim, y, y + 16), 4.5) for y in (_RIM - 2, -14))
    )


def _lid(tone, trim, emblem, shine):
    """Around the middle of its lower edge."""
    straps = "".join(box(x, -68, 22, 66, 6, _paint(trim, -68, 0), 4) for x in (-78, 56))
    lock = path("M-27-24H27V14Q27 32 0 42-27 32-27 14Z", _paint(trim, -24, 40), 4.5) + glyph(emblem, 0, 5, 38, shine)
    return (
        path("M-96 0V-24Q-96-64-60-64H60Q96-64 96-24V0Z", _paint(tone, -64, 0), 5)
        + box(-46, -55, 92, 12, 6, WHITE, opacity=0.28)
        + straps
        + box(-102, -15, 204, 16, 5, _paint(trim, -15, 1), 4.5)
        + lock
    )


def _open_lid(tone, trim):
    return path("M-92 0-102-70Q-102-92-76-92H76Q102-92 102-70L92 0Z", _paint(trim, -92, 0), 5) + path(
        "M-78-4-87-66Q-87-78-72-78H72Q87-78 87-66L78-4Z", fade(dark(tone, 0.6), tone, -80, 0), 3.5
    )


def _in_seconds(keys):
    """A course that lasts the whole animation."""
    return [(time / _ENDS, *rest) for time, *rest in keys]


def _chest(tone, trim, shine, emblem, loot):
    fx = Effect()
    fx.show(glow(0, 0, 100, shine, 0.8), _RATTLES, _ENDS, (0, 0.6, 1, 1, 0), y=-90, scale=(1, 2.6), additive=True)
    spread = [(0, 0.3), (0.2, 1.1)]
    fx.show(rays(270, shine, 14), _OPENS, _ENDS, FADE, y=-100, scale=spread, turn=(0, 36), additive=True)
    fx.show(oval(0, 0, 122, 20, INK, opacity=0.5), 0, _ENDS, scale=[(0, 0.3), (_LANDS / _ENDS, 1, "in")], stays=True)
    for side in (-1, 1):
        for reach, r in ((168, 17), (136, 25)):
            fx.show(puff(r, SILVER), _LANDS, _LANDS + 0.4, x=(side * 90, side * reach), y=(-6, -18), scale=POP)

    squash = [(0, 1.15), (_LANDS, 1.15), (0.28, 0.78), (0.36, 1.06), (_RATTLES, 1)]
    squash += [(0.84, 1), (_OPENS, 0.74), (1.08, 1.16), (1.24, 1, "smooth")]
    rattle = [(_RATTLES + 0.06 * i, (-1) ** i * (i % 8) * 1.1, "smooth") for i in range(9)]
    body = fx.group(
        0,
        _ENDS,
        y=_in_seconds([(0, -360), (_LANDS, 0, "in"), (_OPENS, 0), (1.1, -22), (1.24, 0, "in")]),
        scaleY=_in_seconds(squash),
        scaleX=_in_seconds([(time, 1 + (1 - value) * 0.6, *ease) for time, value, *ease in squash]),
        turn=_in_seconds(rattle),
    )
    flung = [(0, 0.3), (0.12, 1.2), (0.3, 1, "smooth")]
    fx.show(_open_lid(tone, trim), _OPENS, _ENDS, parent=body, y=_RIM, scaleY=flung, stays=True)
    fx.show(beam(380, 176, shine), _OPENS, _ENDS, FADE, body, y=_RIM, scaleY=[(0, 0.2), (0.15, 1)], additive=True)
    fx.show(oval(0, 0, 84, 15, light(shine, 0.75)), _OPENS, _ENDS, parent=body, y=_RIM, stays=True)
    fx.show(_base(tone, trim), 0, _ENDS, [(0, 0), (0.05, 1)], body, stays=True)
    fx.show(box(-92, -9, 184, 12, 4, light(shine, 0.6)), _RATTLES, _OPENS, parent=body, y=_RIM)
    lift = _in_seconds([(0, _RIM), (0.75, _RIM), (0.9, _RIM - 7), (1.05, _RIM), (1.25, _RIM - 11), (1.5, _RIM - 2)])
    fx.show(_lid(tone, trim, emblem, shine), 0, _OPENS, [(0, 0), (0.09, 1)], body, y=lift)

    fx.show(ring(170, shine), _OPENS, 1.35, FADE, y=-110, scale=(0.4, 1.3))
    fx.spray(loot, 12, _OPENS + 0.02, 0.72, 250, y=-110, arc=(-62, 62), fall=110, spin=260)
    fx.spray(twinkle(18, shine), 9, _OPENS + 0.08, 0.62, 230, y=-120, arc=(-115, 115), spin=60)
    fx.finish("open")
    return fx


# Body, trim, shine and emblem of the gear, gold and summon-stone chests.
_LOOKS = {
    "1": ("#5f7f45", SILVER, MINT, "crossed-swords"),
    "3": ("#a8623a", GOLD, YELLOW, "round-star"),
    "4": ("#6a45b8", GOLD, SKY, "cut-diamond"),
}


def closed(number):
    """A chest at rest, as the summon screen shows it before a draw; the origin as for the effect."""
    tone, trim, shine, emblem = _LOOKS[number]
    return oval(0, 0, 122, 20, INK, opacity=0.5) + _base(tone, trim) + at(0, _RIM, _lid(tone, trim, emblem, shine))


def effects():
    coin = disc(0, 0, 17, fade(YELLOW, GOLD, -14, 14), 3.5) + disc(0, 0, 10, "none", 2.5, dark(GOLD, 0.3))
    gems = [chip(22, tone) for tone in (VIOLET, SKY, TEAL)]
    gear = [glyph(name, 0, 0, 46, SILVER) for name in ("pistol-gun", "kevlar-vest", "cog", "bowie-knife")]
    for number, loot in (("1", gear), ("3", coin), ("4", gems)):
        yield f"skeleton_fx/TreasureChest{number}", _chest(*_LOOKS[number], loot)
