"""Synthesises the music loops. Usage: make_music.py OUT_DIR"""
from output import write
from sound.score import render
from sound.synth import wav
from sound.tunes import TUNES

if __name__ == "__main__":
    for name, tune in TUNES.items():
        write(f"music/{name}.wav", wav(render(tune)))
