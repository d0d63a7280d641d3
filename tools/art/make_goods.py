"""Draws the pictures that the tables name. Usage: make_goods.py OUT_DIR"""
from itertools import chain

from goods import avatars, emblems, named
from output import write_images

if __name__ == "__main__":
    write_images(chain(named.pictures(), avatars.pictures(), emblems.pictures()))
