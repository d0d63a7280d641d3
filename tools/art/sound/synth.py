"""A sound is a list of samples around -1..1; times are in seconds."""
import array
import io
import math
import operator
import random
import sys
import wave

RATE = 22050
_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
# A sound that starts or stops faster than this clicks.
_LEAST_RAMP = 0.002


def samples(seconds):
    return round(seconds * RATE)


def key(name):
    """The MIDI number of a note such as "C4", "F#5" or "Bb2"."""
    return 12 * (int(name[-1]) + 1) + _STEPS[name[0]] + name.count("#") - name.count("b")


def hertz(number):
    return 440 * 2 ** ((number - 69) / 12)


def ramped(sound, attack=_LEAST_RAMP, release=0.02):
    sound = list(sound)
    for count, index in ((samples(attack), lambda i: i), (samples(release), lambda i: -1 - i)):
        for i in range(min(count, len(sound))):
            sound[index(i)] *= math.sin(math.pi / 2 * i / count) ** 2
    return sound


def partials(pitch, seconds, series, vibrato=0):
    """Sines at (ratio, level, decay per second). The vibrato sets in slowly, like a singer's."""
    times = [i / RATE for i in range(samples(seconds))]
    if vibrato:
        times = [t + vibrato * min(1, t * 3) * math.sin(33 * t) / 33 for t in times]
    sound = [0.0] * len(times)
    for ratio, level, decay in series:
        if pitch * ratio < RATE * 0.4:
            speed = 2 * math.pi * pitch * ratio
            sound = [s + level * math.exp(-decay * t) * math.sin(speed * t) for s, t in zip(sound, times)]
    return sound


def glide(start, end, seconds, decay=0, attack=_LEAST_RAMP):
    """A sine that slides from one frequency to another, fastest at first."""
    sound, phase = [], 0
    for i in range(samples(seconds)):
        t = i / RATE
        phase += 2 * math.pi * (end + (start - end) * math.exp(-5 * t / seconds)) / RATE
        sound.append(math.sin(phase) * math.exp(-decay * t))
    return ramped(sound, attack, seconds / 4)


def hiss(start, end, seconds, decay=0, attack=_LEAST_RAMP, width=1.0):
    """Noise through a band that sweeps from one frequency (below 3500) to another."""
    noise, count = random.Random(start + end), samples(seconds)
    sound, low, band = [], 0, 0
    for i in range(count):
        tuning = 2 * math.sin(math.pi * start * (end / start) ** (i / count) / RATE)
        low += tuning * band
        band += tuning * (noise.uniform(-1, 1) - low - width * band)
        sound.append(band * math.exp(-decay * i / RATE))
    return levelled(ramped(muffled(sound, 0.6), attack, seconds / 3), 1)


def muffled(sound, share):
    """A gentle low-pass: the smaller the share, the duller."""
    level = 0
    return [level := level + share * (s - level) for s in sound]


def scaled(sound, gain):
    return [s * gain for s in sound]


def levelled(sound, peak):
    return scaled(sound, peak / max(map(abs, sound)))


def add_into(track, start, sound):
    """`start` is in samples. What passes the track's end wraps round to its beginning, as in a loop."""
    fits = min(len(sound), len(track) - start)
    track[start : start + fits] = map(operator.add, track[start : start + fits], sound)
    if fits < len(sound):
        add_into(track, 0, sound[fits:])


def layered(*layers):
    """Each layer is (start, gain, sound)."""
    track = [0.0] * max(samples(start) + len(sound) for start, _, sound in layers)
    for start, gain, sound in layers:
        add_into(track, samples(start), scaled(sound, gain))
    return track


def wav(sound):
    """The bytes of a 16-bit mono file."""
    frames = array.array("h", [round(s * 32767) for s in sound])
    if sys.byteorder == "big":
        frames.byteswap()
    data = io.BytesIO()
    with wave.open(data, "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(frames.tobytes())
    return data.getvalue()
