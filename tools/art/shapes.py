"""The building blocks of the game's look, for every generator to share."""
from palette import EDGE, GOLD, INK, NIGHT, STEEL, WHITE, dark, light
from svg import at, box, disc, fade, oval, path, polar, polygon, radial, star_points, tube


def panel(x, y, w, h, tone=STEEL, r=14):
    """Like the other framed shapes here, it keeps its outline inside the given box."""
    return box(x + 1.5, y + 1.5, w - 3, h - 3, r, fade(light(tone, 0.07), dark(tone, 0.2), y, y + h), 3) + box(
        x + 4, y + 4, w - 8, h - 8, r - 3, "none", 1.5, light(tone, 0.25), 0.6
    )


def button(w, h, tone, r=14):
    return (
        box(1.5, 1.5, w - 3, h - 3, r, dark(tone, 0.45), 3)
        + box(3, 3, w - 6, h - 12, r - 2, fade(light(tone, 0.3), dark(tone, 0.08), 0, h))
        + box(10, 7, w - 20, h * 0.27, 8, WHITE, opacity=0.25)
    )


def knob(r, tone):
    """A round button around (0, 0)."""
    return (
        disc(0, 0, r - 1.5, dark(tone, 0.45), 3)
        + oval(0, -2, r - 4, r - 5, fade(light(tone, 0.3), dark(tone, 0.08), -r, r))
        + oval(0, -r * 0.48, r * 0.5, r * 0.24, WHITE, opacity=0.25)
    )


def medallion(r):
    """The steel disc behind a menu icon, around (0, 0)."""
    return disc(0, 0, r - 1.5, fade(EDGE, NIGHT, -r, r), 3) + disc(0, 0, r - 4, "none", 1.5, light(EDGE, 0.25), 0.5)


def rim(tone, size=85):
    return box(2, 2, size - 4, size - 4, 13, "none", 4) + box(4, 4, size - 8, size - 8, 11, "none", 3.5, tone)


def plate(tone, size=85):
    """The tile behind an item or a portrait."""
    return box(2, 2, size - 4, size - 4, 13, fade(dark(tone, 0.78), dark(tone, 0.35), 0, size)) + rim(tone, size)


def star(x, y, r, tone=GOLD):
    return at(x, y, polygon(star_points(r, r * 0.52), fade(light(tone, 0.5), tone, -r, r * 0.3), r / 5))


def sparkle(x, y, r, tone=WHITE):
    return at(x, y, path("M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10Z", tone), r / 10)


def rays(r, tone, count=12, strength=0.9):
    """A sunburst around (0, 0) that fades towards its rim."""
    paint = radial(0, 0, r, ((0, tone, strength), (0.5, tone, strength * 0.5), (1, tone, 0)))
    step = 360 / count
    return "".join(
        polygon([(0, 0), polar(r, i * step - step / 4), polar(r, i * step + step / 4)], paint) for i in range(count)
    )


def arrow(r, tone, turn=0):
    """Around (0, 0); it points right until it is turned."""
    return at(0, 0, path("M-9-4H0V-9L10 0 0 9V4H-9Z", fade(light(tone, 0.5), tone, -8, 6), 2), r / 11, turn)


def tick(r, tone):
    return at(0, 0, tube("M-7 0-2 5.5 7.5-6", 3.6, fade(light(tone, 0.5), tone, -6, 6), 1.5), r / 11)


def shield(r, tone):
    return at(
        0,
        0,
        path("M0-46Q18-36 38-36V0Q38 32 0 48Q-38 32-38 0V-36Q-18-36 0-46Z", fade(light(tone), tone, -40, 30), 5)
        + path(
            "M0-35Q14-28 29-27V0Q29 25 0 38Q-29 25-29 0V-27Q-14-28 0-35Z",
            fade(dark(tone, 0.7), dark(tone, 0.35), -30, 36),
            2,
            INK,
        ),
        r / 50,
    )
