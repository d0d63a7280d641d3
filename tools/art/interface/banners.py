"""Words and lights that celebrate a gain."""
from lettering import advance, lettering
from palette import GOLD, MINT, SKY, WHITE, YELLOW, dark
from shapes import rays, sparkle
from svg import Picture, at, box, centred, glow


def banner(words, height, tone):
    half = advance(words, height) / 2
    sparkles = sparkle(-half, -height * 0.55, height * 0.3) + sparkle(half, height * 0.5, height * 0.24)
    body = lettering(words, 0, height * 0.1, height, dark(tone, 0.6)) + lettering(words, 0, 0, height, tone) + sparkles
    return centred(round(2 * half + height), round(height * 1.9), body)


def pictures():
    yield "level_up_1", banner("LEVEL UP", 22, MINT)
    yield "advance_up", banner("RANK UP!", 52, GOLD)
    yield "starup", banner("STAR UP!", 52, GOLD)
    yield "open_HI", banner("NEW!", 56, GOLD)
    yield "ui/victory", banner("VICTORY", 56, GOLD)
    yield "ui/defeat", banner("DEFEAT", 56, SKY)
    yield "advance_up_light", centred(
        640, 240, at(0, 0, rays(320, YELLOW, 18, 0.7) + glow(0, 0, 300, GOLD, 0.6), (1, 0.37))
    )
    yield "advance_up_light4", centred(200, 200, rays(100, YELLOW) + glow(0, 0, 70, WHITE, 0.5))
    flash = "".join(box(i * 3, i * 3, 162 - i * 6, 162 - i * 6, 28 - i * 2, YELLOW, opacity=0.09) for i in range(8))
    yield "light1_levelup_quvex", Picture(162, 162, flash, (80,) * 4)
