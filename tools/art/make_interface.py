"""Draws the interface pieces and the digit fonts. Usage: make_interface.py OUT_DIR"""
from interface import badges, banners, chat, combat, controls, digits, main_screen, summons
from lettering import in_both_languages
from output import write, write_images

if __name__ == "__main__":
    families = (controls, badges, banners, chat, combat, main_screen, summons)
    write_images(in_both_languages(lambda: (entry for family in families for entry in family.pictures())))
    for name, text in digits.files():
        write(name, text)
