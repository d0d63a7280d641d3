"""Turns a written tune into a seamless loop.

A bar is eight steps, and bars are parted by "|". A step starts a note, holds the last one ("-") or rests (".").
"""
import functools
from typing import NamedTuple

from sound.instruments import DRUMS, bass, pad
from sound.synth import RATE, add_into, key, levelled, scaled

_STEPS_PER_BAR = 8
_ECHO_STEPS, _ECHO_GAIN = 3, 0.24
_PEAK = 0.42


class Tune(NamedTuple):
    """`chords` has one name a bar. `bassline` and `arpeggio` are a bar of chord degrees (1, 3, 5, 8), and `drums` a
    bar or two of the letters of DRUMS; all three repeat. `swing` delays the off-beats by that share of a step."""

    tempo: int
    chords: str
    lead: object
    melody: str
    bassline: str
    backing: object
    arpeggio: str
    drums: str
    swing: float = 0


def _notes(text):
    """Yields (first step, length in steps, word)."""
    bars = [bar.split() for bar in text.split("|")]
    if any(len(bar) != _STEPS_PER_BAR for bar in bars):
        raise ValueError(f"a bar is not {_STEPS_PER_BAR} steps long in: {text}")
    words = sum(bars, []) + ["."]
    for step, word in enumerate(words):
        if word not in "-.":
            yield step, next(i for i in range(1, len(words)) if words[step + i] != "-"), word


def _degrees(chord, lowest):
    """The notes of "C", "F#m", ... by degree, the root being the first at or above `lowest`."""
    root = lowest + (key(chord.rstrip("m") + "0") - lowest) % 12
    return {"1": root, "3": root + (3 if chord.endswith("m") else 4), "5": root + 7, "8": root + 12}


def render(tune):
    chords = tune.chords.split()
    if len(chords) != tune.melody.count("|") + 1:
        raise ValueError(f"melody and chords differ in length: {tune.chords}")
    step = round(RATE * 30 / tune.tempo)
    track = [0.0] * (step * _STEPS_PER_BAR * len(chords))

    @functools.cache
    def voiced(instrument, gain, *note):
        return scaled(instrument(*note), gain)

    def put(start, sound):
        add_into(track, round(step * (start + tune.swing * (start % 2))) % len(track), sound)

    def play(instrument, gain, start, length, number):
        put(start, voiced(instrument, gain, number, (length - 0.15) * step / RATE))

    for start, length, name in _notes(tune.melody):
        play(tune.lead, 0.5, start, length, key(name))
    add_into(track, _ECHO_STEPS * step, scaled(track, _ECHO_GAIN))
    beats = tune.drums.split("|")
    for bar, chord in enumerate(chords):
        first = bar * _STEPS_PER_BAR
        for start, length, degree in _notes(tune.bassline):
            play(bass, 0.36, first + start, length, _degrees(chord, key("E2"))[degree])
        for start, length, degree in _notes(tune.arpeggio):
            play(tune.backing, 0.2, first + start, length, _degrees(chord, key("F3"))[degree])
        for degree in "135":
            # Folded into one octave, so that the voices move by small steps from chord to chord.
            number = key("G3") + (_degrees(chord, 0)[degree] - key("G3")) % 12
            play(pad, 0.085, first, _STEPS_PER_BAR, number)
        for start, _, letters in _notes(beats[bar % len(beats)]):
            for letter in letters:
                put(first + start, voiced(DRUMS[letter], 0.42))
    return levelled(track, _PEAK)
