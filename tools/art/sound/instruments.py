"""A pitched instrument takes a MIDI number and how long the note is held; a drum takes nothing."""
from sound.synth import glide, hertz, hiss, layered, partials, ramped


def _instrument(series, attack=0.004, ring=0.1, vibrato=0):
    def play(number, seconds):
        return ramped(partials(hertz(number), seconds + ring, series, vibrato), attack, ring)

    return play


flute = _instrument(((1, 1, 0.5), (2, 0.22, 1), (3, 0.1, 2)), 0.03, 0.09, 0.005)
horn = _instrument(((1, 0.8, 0.6), (2, 0.5, 1), (3, 0.3, 1.8), (4, 0.15, 3), (5, 0.07, 4)), 0.02, 0.07, 0.003)
reed = _instrument(((1, 0.9, 1), (3, 0.3, 2), (5, 0.12, 4)), 0.01, 0.05, 0.004)
bell = _instrument(((1, 1, 4), (2, 0.3, 7), (4, 0.12, 14)), 0.003, 0.35)
marimba = _instrument(((1, 1, 7), (4, 0.25, 30)), 0.003, 0.2)
pluck = _instrument(((1, 1, 6), (2, 0.45, 10), (3, 0.25, 16), (4, 0.1, 24)), 0.004, 0.12)
# Its overtones carry the line on a phone's speaker, which has no bottom octave.
bass = _instrument(((1, 1, 1.8), (2, 0.55, 3), (3, 0.25, 6), (4, 0.1, 9)), 0.006, 0.04)
pad = _instrument(((1, 0.7, 0.2), (1.004, 0.3, 0.2), (2, 0.15, 0.4)), 0.18, 0.3)


def kick():
    return glide(170, 55, 0.16, 16)


def snare():
    return layered((0, 0.6, hiss(2400, 1500, 0.13, 26)), (0, 0.35, glide(260, 180, 0.08, 30)))


def shaker():
    return layered((0, 0.25, hiss(3400, 3200, 0.045, 60, 0.006, 0.6)))


def woodblock():
    return layered((0, 0.35, glide(900, 784, 0.05, 70)))


DRUMS = {"k": kick, "s": snare, "h": shaker, "w": woodblock}
