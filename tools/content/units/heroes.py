"""Every hero, in the order of their ids."""

from .regulars import REGULARS
from .specialists import SPECIALISTS

HEROES = SPECIALISTS + REGULARS
