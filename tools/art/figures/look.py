"""A look: one line of looks.txt, turned into the parts that it names."""
from dataclasses import dataclass, field

from figures.faces import COVERS, EYES, MARKS, MOUTHS, ear, skull
from figures.hair import STYLES, Hair
from figures.hats import HATS
from figures.outfits import OUTFITS, PACKS, TRIMMINGS, Outfit
from figures.paints import LEATHER, SKINS, dye
from figures.weapons import SHIELDS, WEAPONS, Weapon

# Width of the torso, and size of the whole figure.
BUILDS = {"slim": (0.94, 1), "average": (1.04, 1), "broad": (1.3, 1.04), "plump": (1.6, 1), "small": (1, 0.88)}


@dataclass
class Look:
    model: str
    name: str
    build: str = "average"
    skin: str = SKINS["peach"]
    eyes: str = "round"
    iris: str = "#8a5a36"
    mouth: str = "smile"
    hair: Hair = Hair()
    outfit: Outfit = Outfit("", None, None)
    weapon: Weapon = Weapon()
    # Giants and drones take their colours from "hull".
    hull: tuple = ()
    gloves: str = ""
    boots: str = LEATHER
    # Parts of which any number can be worn, by kind.
    worn: dict = field(
        default_factory=lambda: dict.fromkeys(("marks", "covers", "hats", "trimmings", "packs", "shields"), "")
    )

    @property
    def stem(self):
        return f"{self.model}-{self.name}" if self.name else self.model

    def head(self):
        return skull(self.skin) + self.worn["marks"]

    def headgear(self):
        """Everything in front of the face."""
        return (
            self.worn["covers"] + self.hair.front + (ear(self.skin) if self.hair.shows_ear else "") + self.worn["hats"]
        )


_CHOICES = (("build", BUILDS), ("eyes", EYES), ("mouth", MOUTHS))
_SINGLES = (("hair", STYLES), ("outfit", OUTFITS), ("weapon", WEAPONS))
_LAYERS = (
    ("marks", MARKS),
    ("covers", COVERS),
    ("hats", HATS),
    ("trimmings", TRIMMINGS),
    ("packs", PACKS),
    ("shields", SHIELDS),
)


def _put_on(look, part, colours):
    if part in SKINS:
        look.skin = SKINS[part]
    elif part in ("gloves", "boots"):
        setattr(look, part, *colours)
    elif part == "hull":
        look.hull = tuple(colours)
    elif kind := next((kind for kind, names in _CHOICES if part in names), None):
        setattr(look, kind, part)
        look.iris = colours[0] if colours else look.iris
    elif found := next(((kind, parts) for kind, parts in _SINGLES if part in parts), None):
        setattr(look, found[0], found[1][part](*colours))
    elif found := next(((kind, parts) for kind, parts in _LAYERS if part in parts), None):
        look.worn[found[0]] += found[1][part](*colours)
    else:
        raise ValueError(f'no part "{part}"')


def parse_look(model, name, *words):
    look = Look(model, "" if name == "-" else name)
    for word in words:
        part, *colours = word.split(":")
        _put_on(look, part, [dye(colour) for colour in colours])
    return look
