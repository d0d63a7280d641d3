"""Draws every look of figures/looks.txt: its skin of a skeleton, and its portrait. Usage: make_figures.py OUT_DIR"""
from figures.look import parse_look
from figures.models import BUTCHER, MODELS, butcher_pieces
from figures.portraits import portrait
from output import ART, read_manifest, write_images


def main():
    looks = {look.stem: look for look in read_manifest(ART / "figures/looks.txt", parse_look)}
    for model in sorted({look.model for look in looks.values()}):
        MODELS[model]([look for look in looks.values() if look.model == model]).write(f"char/{model}")
    for model, rig in butcher_pieces(looks[f"corpse-{BUTCHER}"]):
        rig.write(f"char/{model}")
    write_images((f"avatar/{stem}", portrait(look)) for stem, look in looks.items())


if __name__ == "__main__":
    main()
