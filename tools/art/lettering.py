"""Chunky capitals and digits drawn as strokes, for the few words that are part of a picture.

The words are written in English; in Chinese the same words come from the table below, in the outlines of the
game's own font, coated like the capitals."""
from contextlib import contextmanager

from outlines import outlines
from outlines import width as font_width
from palette import INK, light
from svg import at, fade, line, path

# What each picture's words read in Chinese. Words missing here (numbers, EXP, ranks) read the same.
CHINESE = {
    "VICTORY": "胜利",
    "DEFEAT": "失败",
    "CRIT!": "暴击",
    "MISS": "闪避",
    "STUN": "眩晕",
    "IMMUNE": "免疫",
    "LEVEL UP": "升级",
    "RANK UP!": "进阶",
    "STAR UP!": "升星",
    "NEW!": "新！",
    "NEW": "新",
    "FRUIT": "水果",
    "HATS": "帽子",
    "OIL": "石油",
    "FISH": "鲜鱼",
    "SOCKS": "袜子",
    "BANK": "银行",
    "BAR": "酒吧",
    "LAST GAS": "加油站",
    "DOCK 13": "13号码头",
    "ALL IS FINE": "一切安好",
    "BAKERY": "面包房",
    "BOOKS": "书店",
    "PIZZA": "披萨",
    "NOODLES": "面馆",
    "HOT L": "旅 店",
    "CINEMA": "影院",
    "24H": "24小时",
    "EGGS": "鸡蛋",
    "DRY": "干涸",
    "NO BITING": "禁止咬人",
    "BRRR": "好冷",
    "WASH HANDS": "勤洗手",
    "USE IT!": "动动 脑子",
    "COLD SODA": "冰镇 汽水",
    "SEA 900": "海边 900米",
}
_speaking = ["en"]


@contextmanager
def speaking(language):
    """Within it, the words are drawn in `language` ("en" or "ch")."""
    _speaking.append(language)
    try:
        yield
    finally:
        _speaking.pop()


def in_both_languages(draw):
    """The (name, picture) pairs of draw(), each followed by its Chinese copy under ch/ where that differs."""
    english = list(draw())
    with speaking("ch"):
        chinese = dict(draw())
    for name, picture in english:
        yield name, picture
        if chinese[name] != picture:
            yield f"ch/{name}", chinese[name]


def local(words):
    """`words` as they read in the language being drawn."""
    return CHINESE.get(words, words) if _speaking[-1] == "ch" else words

# Centre lines on a grid 10 high, with each letter's width.
_STROKES = {
    "0": (6, "M3 0C.8 0 0 2 0 5S.8 10 3 10 6 8 6 5 5.2 0 3 0Z"),
    "1": (3, "M0 1.8 2.8 0V10"),
    "2": (6, "M.2 2.2C.8-.8 5.8-.8 5.8 2.8 5.8 5.4 1 7 0 10H6"),
    "3": (6, "M.3 1.2C2-.8 5.7-.2 5.7 2.4 5.7 4 4.4 4.8 2.8 4.8 4.6 4.8 6 5.6 6 7.3 6 10.4 1.6 10.8 0 8.6"),
    "4": (6.6, "M5 10V0L0 7H6.6"),
    "5": (6, "M5.5 0H1L.5 4.4C3 3.2 6 4.2 6 7 6 10.4 1.6 10.8 0 8.7"),
    "6": (6, "M5 .3C2-.6 0 2.4 0 6.4 0 11.2 6 11.2 6 7 6 3.4 1.4 3.4 0 6.4"),
    "7": (6, "M0 0H6L2 10"),
    "8": (6, "M3 4.7C-.6 4.4-.4 0 3 0S6.6 4.4 3 4.7C-1.2 5-.8 10 3 10S7.2 5 3 4.7Z"),
    "9": (6, "M1 9.7C4 10.6 6 7.6 6 3.6 6-1.2 0-1.2 0 3 0 6.6 4.6 6.6 6 3.6"),
    "A": (7, "M0 10 3.5 0 7 10M1.3 7.2H5.7"),
    "B": (6, "M0 4.8H3C6.4 4.8 6.4 0 3 0H0V10H3.2C7 10 7 4.8 3 4.8"),
    "C": (6.4, "M6.4 1.2C3.6-1.2 0 .6 0 5S3.6 11.2 6.4 8.8"),
    "D": (6.4, "M0 0V10H2C8 10 8 0 2 0Z"),
    "E": (5, "M5 0H0V10H5M0 4.9H4.2"),
    "F": (5, "M5 0H0V10M0 5H4.2"),
    "G": (7, "M6.4 1C3.6-1.2 0 .6 0 5S4 11 7 9V5.4H4.2"),
    "H": (6, "M0 0V10M6 0V10M0 5H6"),
    "I": (0, "M0 0V10"),
    "J": (5, "M5 0V7C5 10.6 1 10.8 0 8.2"),
    "K": (6, "M0 0V10M5.8 0 0 6M2.2 4.2 6 10"),
    "L": (5, "M0 0V10H5"),
    "M": (8.4, "M0 10V0L4.2 7 8.4 0V10"),
    "N": (6.4, "M0 10V0L6.4 10V0"),
    "O": (7.4, "M3.7 0C1.2 0 0 2.2 0 5S1.2 10 3.7 10 7.4 7.8 7.4 5 6.2 0 3.7 0Z"),
    "P": (6, "M0 10V0H3C7 0 7 5.8 3 5.8H0"),
    "Q": (7.4, "M3.7 0C1.2 0 0 2.2 0 5S1.2 10 3.7 10 7.4 7.8 7.4 5 6.2 0 3.7 0ZM4.6 7.2 7.4 10.4"),
    "R": (6, "M0 10V0H3C6.8 0 6.8 5.4 3 5.4H0M3 5.4 6 10"),
    "S": (6, "M5.6 1C3.6-.8 .2 0 .2 2.6 .2 5.6 6 4.2 6 7.4 6 10.2 2 10.8 0 8.8"),
    "T": (6.4, "M0 0H6.4M3.2 0V10"),
    "U": (6.2, "M0 0V6.6C0 11.2 6.2 11.2 6.2 6.6V0"),
    "V": (7, "M0 0 3.5 10 7 0"),
    "W": (10.4, "M0 0 2.4 10 5.2 2 8 10 10.4 0"),
    "X": (6.4, "M0 0 6.4 10M6.4 0 0 10"),
    "Y": (6.6, "M0 0 3.3 5.6 6.6 0M3.3 5.6V10"),
    "Z": (6, "M0 0H6L0 10H6"),
    "x": (4.6, "M0 4 4.6 10M4.6 4 0 10"),
    "+": (6, "M0 5.2H6M3 2.2V8.2"),
    "-": (3.6, "M0 5.4H3.6"),
    ".": (0.2, "M0 9.8H.2"),
    ",": (0.8, "M.8 9.4 0 11"),
    ":": (0.2, "M0 3H.2M0 8.6H.2"),
    "/": (4, "M4 0 0 10"),
    "%": (7.4, "M6.6 0 .8 10M.6 1V2.4M6.8 7.6V9"),
    "!": (0.2, "M.1 0V5.8M0 9.8H.2"),
    "?": (5.4, "M0 1.8C.8-.8 5.4-.6 5.4 2.4 5.4 4.6 2.7 4.4 2.7 6.2M2.6 9.9H2.8"),
    " ": (1.6, ""),
}
_WEIGHT, _INK_WEIGHT, _GAP = 2.5, 4.9, 3.5
# A character of the font is this much taller than a capital, and its middle this far of its size above the baseline.
_EM, _MIDDLE = 1.3, 0.37


def _stroked(words):
    return all(letter in _STROKES for letter in words)


def advance(words, height):
    """How far the pen moves over `words` when its capitals are `height` high."""
    words = local(words)
    if not _stroked(words):
        return font_width(words, height * _EM)
    return sum(_STROKES[letter][0] + _GAP for letter in words) * height / 10


def _outlined(words, x, y, height, weight, paint, drop):
    """On the capitals' grid of 10, so that paints and weights mean the same; `weight` thickens each outline."""
    size = 10 * _EM
    body = at(0, 5 + size * _MIDDLE + drop, path(outlines(words, size), paint, weight - 2, paint))
    return at(x - font_width(words, size) * height / 20, y - height / 2, body, height / 10)


def _written(words, x, y, height, weight, paint, drop=0):
    words = local(words)
    if not _stroked(words):
        return _outlined(words, x, y, height, weight, paint, drop)
    body, pen = "", 0
    for letter in words:
        width, centre_line = _STROKES[letter]
        if centre_line:
            body += at(pen, drop, line(centre_line, weight, paint))
        pen += width + _GAP
    scale = height / 10
    return at(x - (pen - _GAP) * scale / 2, y - height / 2, body, scale)


def strokes(words, x, y, height, tone):
    """Centred on (x, y), flat and without an outline, as on a painted sign."""
    return _written(words, x, y, height, _WEIGHT * 0.85, tone)


def lettering(words, x, y, height, tone, ink=INK):
    """Centred on (x, y). The outline adds a quarter of `height` on every side."""
    face = _written(words, x, y, height, _WEIGHT, fade(light(tone, 0.65), tone, 0, 8))
    return _written(words, x, y, height, _INK_WEIGHT, ink, 0.25) + face
