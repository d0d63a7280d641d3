"""The sound effects. Whatever has a pitch is in C major, so that two at once never clash."""
from sound.instruments import bell, horn, kick, marimba, pluck, reed, snare
from sound.synth import glide, hertz, hiss, key, layered, levelled, muffled, ramped

# Peak levels: the more often a sound is heard, the softer it is.
FREQUENT, COMMON, RARE = 0.26, 0.36, 0.48


def run(instrument, names, gap, last=0.25):
    """Notes one after another; the last is held for `last`."""
    names = names.split()
    lengths = [gap] * (len(names) - 1) + [last]
    return layered(*((i * gap, 1, instrument(key(name), lengths[i])) for i, name in enumerate(names)))


def chord(instrument, names, seconds):
    return levelled(layered(*((0, 1, instrument(key(name), seconds)) for name in names.split())), 1)


def thump(pitch, crunch, seconds):
    """A blow: a falling body at `pitch` under a burst of noise at `crunch`."""
    body = glide(pitch * 2.4, pitch, seconds, 3 / seconds)
    return layered((0, 1, body), (0, 0.8, hiss(crunch, crunch // 3, seconds, 5 / seconds)))


def blast(seconds):
    return layered((0, 1, glide(170, 48, seconds * 0.7, 6)), (0, 1, hiss(1100, 110, seconds, 4 / seconds)))


def whoosh(start, end, seconds):
    return hiss(start, end, seconds, attack=seconds * 0.45, width=0.6)


def fanfare(pickup, gap, harmony, seconds):
    landing = gap * len(pickup.split())
    return layered(
        (0, 0.55, run(horn, pickup, gap, gap)),
        (landing, 1, chord(horn, harmony, seconds)),
        (landing, 0.5, kick()),
        (landing + 0.08, 0.16, run(bell, "G5 C6 E6 G6", 0.06)),
    )


def _interface():
    yield "SE_click", FREQUENT, glide(1100, hertz(key("G5")), 0.06, 55)
    # A refusal: dull and falling twice, so that it reads as "no" without a buzz.
    refused = layered(
        (0, 1, glide(520, hertz(key("E4")), 0.06, 50)), (0.08, 0.8, glide(440, hertz(key("C4")), 0.08, 40))
    )
    yield "click_disable", FREQUENT, muffled(refused, 0.5)
    yield "SE_Bouns", COMMON, run(bell, "G5 C6 E6", 0.065, 0.15)
    yield "SE_Bouns02", COMMON, run(bell, "C5 E5 G5 C6 E6 G6", 0.06)
    yield "SE_Sell", FREQUENT, run(bell, "B5 E6", 0.06, 0.03)
    yield "SE_Lvup", FREQUENT, run(marimba, "C5 E5 G5 C6", 0.04, 0.05)
    yield "SE_Stageup", RARE, fanfare("G4 A4 B4", 0.09, "E4 G4 C5", 0.55)
    yield "SE_Starup", RARE, layered(
        (0, 0.4, run(bell, "C5 D5 E5 G5 A5 C6", 0.05)), (0.3, 1, chord(bell, "C5 G5 C6 E6", 0.7))
    )
    yield "SE_Start", RARE, layered((0, 0.3, whoosh(300, 2000, 0.3)), (0.24, 1, chord(pluck, "C3 G3 E4 G4 C5", 0.7)))


def _battle():
    roll = ((i * 0.07, 0.3 + i * 0.1, snare()) for i in range(4))
    yield "SE_battlestart", RARE, layered(*roll, (0.28, 0.7, kick()), (0.28, 1, chord(horn, "D3 A3 D4 A4", 0.4)))
    yield "SE_swordwin", RARE, fanfare("G4 C5 E5", 0.12, "C4 G4 E5 G5", 0.7)
    yield "SE_battlelose", COMMON, layered(
        (0, 0.6, run(reed, "E4 D4 B3", 0.24, 0.22)), (0.72, 0.9, chord(reed, "A2 E3 A3 C4", 0.7))
    )
    squelch = glide(260, 620, 0.09, 22)
    ring = bell(key("E6"), 0.02)
    yield "hit_zombie_melee", FREQUENT, layered((0, 1, thump(120, 1100, 0.13)), (0.03, 0.35, squelch))
    yield "hit_zombie_melee_Crit", COMMON, layered((0, 1, thump(90, 2000, 0.24)), (0.02, 0.14, ring))
    yield "Hit_zombie_bullet", FREQUENT, thump(190, 2200, 0.08)
    yield "Hit_zombie_Crit_sound", FREQUENT, layered((0, 1, hiss(1500, 400, 0.18, 16)), (0.04, 0.6, squelch))
    yield "Hit_human_Melee", FREQUENT, thump(150, 1500, 0.11)


def _skills():
    pulses = ((i * 0.13, 0.7**i, glide(330, hertz(key("G5")), 0.2, 12)) for i in range(4))
    yield "Sound3", COMMON, layered(*pulses)
    yield "STYLE_1", COMMON, layered((0, 1, whoosh(2600, 500, 0.4)), (0.05, 0.25, glide(1300, 392, 0.35, 6)))
    yield "STYLE_2", RARE, layered((0, 0.2, glide(1600, 600, 0.25, 2, 0.08)), (0.2, 1, blast(0.6)))
    yield "STYLE_3", COMMON, layered(*((0.1 + i * 0.12, 1 - i * 0.1, thump(130, 2800, 0.2)) for i in range(4)))
    yield "STYLE_4", COMMON, layered((0, 1, whoosh(900, 3000, 0.12)), (0.1, 1, thump(140, 2600, 0.2)))
    yield "STYLE_5", RARE, blast(0.8)
    yield "STYLE_6", FREQUENT, layered((0, 1, glide(784, 196, 0.35, 7)), (0, 0.4, hiss(2400, 900, 0.3, 9)))
    yield "STYLE_7", COMMON, layered((0, 1, thump(170, 800, 0.12)), (0.05, 0.5, whoosh(500, 1600, 0.45)))
    yield "STYLE_8", COMMON, layered((0, 0.5, whoosh(300, 2400, 0.35)), (0.1, 0.6, run(bell, "C5 G5 D6", 0.08)))


def effects():
    """Yields (name, sound)."""
    for family in (_interface, _battle, _skills):
        for name, peak, sound in family():
            yield name, levelled(ramped(sound), peak)
