"""Synthesises the sound effects. Usage: make_sounds.py OUT_DIR"""
from output import write
from sound.effects import effects
from sound.synth import wav

if __name__ == "__main__":
    for name, sound in effects():
        write(f"se/{name}.wav", wav(sound))
