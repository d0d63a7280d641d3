"""Draws the interface pieces and the digit fonts. Usage: make_interface.py OUT_DIR"""
from interface import badges, banners, chat, combat, controls, digits, main_screen, summons
from output import write, write_images

if __name__ == "__main__":
    write_images(
        entry for family in (controls, badges, banners, chat, combat, main_screen, summons) for entry in family.pictures()
    )
    for name, text in digits.files():
        write(name, text)
