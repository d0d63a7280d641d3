"""What a blow looks like where it lands, by element. The origin is at the target's feet; the blow travels right."""
from effects.effect import FADE, POP, SHRINK, Effect, times
from effects.pieces import (
    FIRE, ICE, PLAIN, SHOCK, SMOKE, TOXIC, bolt, bubble, burst, chip, crescent, crystal, drop, fireball, puff, ring,
    snowflake, spark, splash, tongue, twinkle,
)
from palette import ORANGE, RED, VIOLET, YELLOW
from svg import glow

_CHEST = -75


def _flash(fx, tone):
    fx.show(glow(0, 0, 90, tone, 0.8), 0, 0.22, FADE, y=_CHEST, scale=(0.7, 1.3), additive=True)


def _physical(fx):
    _flash(fx, PLAIN)
    fx.show(ring(62, PLAIN, 5), 0.03, 0.24, FADE, y=_CHEST, scale=(0.4, 1.15))
    fx.show(burst(68, ORANGE, core=YELLOW), 0, 0.22, y=_CHEST, scale=POP, turn=(-8, 10))
    fx.spray(spark(44, PLAIN), 7, 0.04, 0.28, 112, y=_CHEST, arc=(-30, 200))


def _slash(fx):
    _flash(fx, RED)
    for start, turn in ((0, -38), (0.07, 42)):
        along = [(0, 0.35), (0.3, 1), (1, 1.15)]
        stroke = fx.group(y=_CHEST, turn=turn)
        fx.show(crescent(92, RED), start, start + 0.24, parent=stroke, scaleY=along, scaleX=SHRINK, y=(-34, 8), x=-16)
    fx.show(twinkle(50, PLAIN), 0.06, 0.24, y=_CHEST, scale=POP, turn=(0, 30))
    fx.spray(spark(36, PLAIN), 6, 0.09, 0.26, 108, y=_CHEST)


def _blast(fx):
    fx.spray(puff(30, SMOKE), 5, 0.12, 0.42, 66, y=_CHEST - 8, fall=-28, spin=40)
    _flash(fx, FIRE)
    fx.show(ring(84, YELLOW, 6), 0.02, 0.26, FADE, y=_CHEST, scale=(0.3, 1.15))
    fx.spray(fireball(36), 6, 0.04, 0.32, 50, y=_CHEST, spin=30, scale=POP)
    fx.show(burst(80, FIRE, 9, core=YELLOW), 0, 0.17, y=_CHEST, scale=POP)
    fx.spray(chip(9, ORANGE), 6, 0.05, 0.42, 112, y=_CHEST, arc=(-100, 100), fall=70, spin=300)


def _fire(fx):
    fx.spray(puff(17, SMOKE), 3, 0.24, 0.34, 70, y=_CHEST - 24, arc=(-40, 40), spin=50)
    _flash(fx, FIRE)
    fx.show(burst(64, FIRE, core=YELLOW), 0, 0.16, y=_CHEST, scale=POP)
    for start, x, height in ((0.07, -36, 84), (0.1, 38, 76), (0.03, 0, 130)):
        flicker = [tongue(height, FIRE, lean=lean) for lean in (1, -1, 1, -1, 1)]
        rise = [(0, -24), (0.5, -30), (1, -110, "in")]
        fx.show(flicker, start, start + 0.38, x=(x * 0.5, x), y=rise, turn=x * 0.4, scale=POP)
    fx.spray(spark(18, ORANGE), 6, 0.08, 0.42, 104, y=_CHEST, arc=(-80, 80))


def _ice(fx):
    _flash(fx, ICE)
    grow = [(0, 0.1), (0.22, 1.08), (0.35, 1), (0.85, 1), (1, 0.8, "in")]
    for i, (turn, length) in enumerate(((-62, 70), (64, 76), (-30, 100), (32, 92), (2, 122))):
        fx.show(crystal(length), 0.012 * i, 0.27, x=turn * 0.2, y=-26, turn=turn, scale=grow)
    fx.show(snowflake(46), 0.22, 0.5, FADE, y=_CHEST - 8, scale=(0.6, 1.1), turn=(0, 50))
    fx.spray(chip(15, ICE), 9, 0.25, 0.3, 96, y=_CHEST, arc=(-130, 130), fall=44, spin=260)
    fx.show(twinkle(34, ICE), 0, 0.16, y=_CHEST, scale=POP)


def _shock(fx):
    _flash(fx, SHOCK)
    fx.show(ring(60, VIOLET, 5), 0.04, 0.28, FADE, y=_CHEST, scale=(0.4, 1.2))
    fx.show([bolt(150, SHOCK, seed) for seed in (1, 2, 3, 2)], 0, 0.22, y=_CHEST + 12, scaleX=(1.2, 1, 0.4))
    fx.show([burst(56, VIOLET, 10, seed, YELLOW) for seed in (1, 2, 1)], 0.02, 0.26, y=_CHEST, scale=POP)
    for i, turn in enumerate((70, 230, 130, 295)):
        crackle = [bolt(70, YELLOW, seed) for seed in (4, 5, 4)]
        arm = fx.group(y=_CHEST, turn=turn)
        fx.show(crackle, 0.1 + 0.03 * i, 0.3 + 0.03 * i, parent=arm, y=(-12, -66), scale=times(SHRINK, 0.8))


def _toxic(fx):
    fx.spray(puff(28, "#8d5bc7"), 4, 0.1, 0.44, 50, y=_CHEST, fall=-22, spin=40)
    _flash(fx, TOXIC)
    fx.show(splash(76, TOXIC), 0, 0.3, y=_CHEST, scale=POP, turn=(0, 12))
    fx.spray(drop(10, TOXIC), 7, 0.05, 0.36, 104, y=_CHEST, arc=(-120, 130), fall=36)
    for i, x in enumerate((-34, 28, -2)):
        fx.show(bubble(13, TOXIC), 0.18 + 0.05 * i, 0.48 + 0.05 * i, x=x, y=(-70, -140), scale=(0.4, 1.1))


_HITS = {"phy": _physical, "slash": _slash, "boom": _blast, "fire": _fire, "ice": _ice, "ele": _shock, "dark": _toxic}


def effects():
    """Yields (path, Effect), as the other families do."""
    for name, draw in _HITS.items():
        fx = Effect()
        draw(fx)
        # The battle shows the whole damage at each event.
        fx.finish("attack", [(0.03, "damage")])
        yield f"gm_animation/{name}_Hit", fx
