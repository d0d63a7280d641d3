"""Draws the skeleton, keyframe and frame effects. Usage: make_effects.py OUT_DIR"""
from effects import chests, hits, opening, overlays, sheets, skills, squad


def main():
    for family in (hits, squad, overlays, chests, opening):
        for path, effect in family.effects():
            effect.write(path)
    for path, effect in skills.effects():
        effect.write(path, ".keyframe")
    sheets.write_frame_effects()
    sheets.write_named_frames()


if __name__ == "__main__":
    main()
