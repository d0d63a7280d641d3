"""Effects over the interface: the tutorial's finger and the banner of a lost battle."""
from effects.effect import FADE, POP, Effect
from effects.pieces import SMOKE, puff, pulse, ring
from lettering import advance, lettering, local, speaking
from palette import BLUE, GOLD, INK, PALE, SILVER, SKY, SLATE, WHITE, YELLOW, dark, light
from svg import at, box, disc, fade, glow, line, oval, path, polygon


def _finger():
    """The fingertip presses on the origin."""
    glove = path(
        "M-24 22C-24-10 24-10 24 22V92C30 72 62 74 64 98 72 82 100 86 102 110 112 98 136 104 136 128V176"
        "C136 206 122 222 114 238H0C-14 214-48 190-70 146-82 120-52 104-36 128L-24 146Z",
        fade(WHITE, light(SILVER, 0.3), 90, 250),
        10,
    )
    creases = line("M24 92V128M64 98V132M102 110V138", 7) + line("M30 176V208M58 176V208M86 176V208", 6, SILVER)
    cuff = box(-14, 230, 142, 46, 16, fade(YELLOW, GOLD, 230, 270), 10)
    fx = Effect()
    for start in (0.36, 0.52):
        fx.show(ring(130, GOLD, 15), start, start + 0.48, FADE, scale=(0.15, 1.05))
    away = [(0, 44), (0.2, 62, "smooth"), (0.36, 0, "in"), (0.55, 0), (1, 44, "smooth")]
    press = [(0, 1), (0.2, 1.05), (0.36, 0.9, "in"), (0.55, 0.9), (1, 1, "smooth")]
    fx.show(glove + creases + cuff, 0, 1, x=away, y=away, turn=-32, scale=press, stays=True)
    fx.finish("show")
    return fx


def _skull():
    """Knocked out rather than dead."""
    knobs = "".join(disc(x, y, 17, SILVER, 7) for x in (-138, 138) for y in (-14, 14))
    bone = knobs + box(-136, -13, 272, 26, 4, SILVER, 7) + "".join(oval(x, 0, 14, 22, SILVER) for x in (-138, 138))
    head = "M-48 88V62C-112 44-104-84 0-84S112 44 48 62V88Q0 100-48 88Z"
    eye = disc(0, 0, 27, INK) + line("M-10-10 10 10M10-10-10 10", 7, SKY)
    return (
        "".join(at(0, 14, bone, turn=turn) for turn in (-28, 28))
        + path(head, fade(WHITE, dark(PALE, 0.12), -70, 80), 8)
        + "".join(at(x, 4, eye) for x in (-38, 38))
        + path("M0 30 11 50H-11Z", INK, 4)
        + line("M-24 70V90M0 72V92M24 70V90M26-80 14-60 30-50 22-36", 5)
    )


def _lose():
    word, height = local("DEFEAT"), 84
    tail = ((280, -44), (430, -34), (384, 22), (424, 44), (400, 58), (436, 96), (280, 96))
    tails = "".join(polygon([(side * x, y) for x, y in tail], dark(SLATE, 0.25), 7) for side in (-1, 1))
    cloth = "M-340-72Q0-96 340-72V72L250 68 232 44 210 66Q0 56-170 64L-196 40-214 66-340 72Z"
    ribbon = tails + path(cloth, fade(light(SLATE, 0.15), dark(SLATE, 0.3), -90, 70), 7)
    ribbon += line("M-322-56Q0-80 322-56", 4, SILVER, 0.5)
    crest = _skull()
    # Each letter with its place and tilt: the last has come loose.
    letters = [
        (lettering(letter, 0, 0, height, SKY), (advance(word[:i], height) - advance(word[i + 1 :], height)) / 2, tilt)
        for i, (letter, tilt) in enumerate(zip(word, (-5, 3, -2, 4, -3)[: len(word) - 1] + (16,)))
    ]
    gloom = glow(0, 0, 100, BLUE, 0.55)

    fx = Effect()
    fx.show(gloom, 0, 1.1, (0, 1, 1), scaleX=5, scaleY=3, y=-40, stays=True)
    fx.show(crest, 0.12, 1.1, y=[(0, -30), (0.2, -186), (0.34, -160, "smooth")], scale=[(0, 0.4), (0.2, 1)], stays=True)
    fx.show(ribbon, 0, 1.1, scaleX=[(0, 0.1), (0.16, 1.08), (0.26, 1, "smooth")], stays=True)
    for i, (letter, x, tilt) in enumerate(letters):
        start = 0.2 + 0.07 * i
        bounce = [(0, -230), (0.35, -6, "in"), (0.55, -32), (0.75, -6, "in")]
        carrier = fx.group(start, start + 0.5, x=x, y=bounce, turn=[(0.6, 0), (1, tilt)])
        fx.show(puff(26, SMOKE), start + 0.17, start + 0.5, x=x, y=(44, 60), scale=POP)
        fx.show(letter, start, 1.1, [(0, 0), (0.1, 1)], carrier, stays=True)
    fx.finish("show")

    fx.show(gloom, 0, 2.4, pulse(1, 0.6), scaleX=5, scaleY=3, y=-40, stays=True)
    fx.show(crest, 0, 2.4, y=pulse(-160, -170), turn=pulse(0, -4), stays=True)
    fx.show(ribbon, 0, 2.4, stays=True)
    for letter, x, tilt in letters:
        fx.show(letter, 0, 2.4, x=x, y=-6, turn=pulse(tilt, tilt * 1.5, 2), stays=True)
    fx.finish("idle")
    return fx


def effects():
    yield "gm_animation/finger", _finger()
    yield "skeleton_fx/lose", _lose()
    with speaking("ch"):
        chinese = _lose()
    yield "ch/skeleton_fx/lose", chinese
