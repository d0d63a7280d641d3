"""The game's colours, and the arithmetic that shades them."""

INK, NIGHT, STEEL, SLATE, EDGE = "#12141f", "#1a2030", "#2a3349", "#3c4a6e", "#4a5878"
WHITE, PALE, SILVER, DIM, GREY = "#ffffff", "#efe4c8", "#b9c6e4", "#98a3bd", "#69738a"
GOLD, BRONZE, ORANGE, RED, PINK = "#f3bc27", "#8a6a2a", "#ff8d5c", "#ee4564", "#ff9ec7"
GREEN, MINT, LIME, TEAL = "#3dbb5f", "#6fe08a", "#9be05a", "#45cecf"
BLUE, SKY, VIOLET, YELLOW, BROWN = "#3f7fd0", "#6fd3ff", "#b98bff", "#ffe27a", "#b98556"

RARITY = {1: "#c2c6c7", 2: "#22e759", 3: "#45cecf", 4: "#d345ed", 5: "#f3bc27", 6: "#ee4564"}
# Physical, fire, ice, electric, biochemical.
ELEMENT = {0: "#ffd24a", 1: "#ff6b3d", 2: SKY, 3: "#c9a2ff", 4: LIME}

_NAMED = {name.lower(): value for name, value in list(globals().items()) if name.isupper() and isinstance(value, str)}


def colour(word):
    """A colour as a manifest writes it: "#rrggbb", or one of the names above in lower case."""
    return word if word.startswith("#") else _NAMED[word]


def is_colour(word):
    return word in _NAMED


def mix(a, b, share):
    pairs = ((int(a[i : i + 2], 16), int(b[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(x + (y - x) * share):02x}" for x, y in pairs)


def light(tone, share=0.35):
    return mix(tone, WHITE, share)


def dark(tone, share=0.35):
    return mix(tone, INK, share)
