"""Texts in both languages, and numbers that grow with a skill's level."""

from dataclasses import dataclass
from typing import NamedTuple


class Text(NamedTuple):
    """A localised cell: being a tuple, it is written to a table as [Chinese, English]."""

    ch: str
    en: str

    def fill(self, *values):
        """Fills the {} of both languages; a value that is a Text gives each language its own side."""
        return Text(*(own.format(*(v[i] if isinstance(v, Text) else v for v in values)) for i, own in enumerate(self)))


NOTHING = Text("", "")


def both(pair):
    """The short form of the manifests: "中文|English"."""
    return Text(*pair.split("|"))


def joined(texts, separator):
    return Text(*(separator[i].join(text[i] for text in texts) for i in range(2)))


def sentences(texts):
    """Clauses as one paragraph."""
    closed = [Text(t.ch + "。", t.en[0].upper() + t.en[1:] + ".") for t in texts]
    return joined(closed, Text("", " "))


def coloured(tag, text):
    return Text("${}{}$w", "${}{}$w").fill(tag, text)


def image_name(family, glyph):
    """The art generator draws an icon from the glyph that its name ends in."""
    return f"{family}_{glyph.replace('-', '_')}"


def number(value):
    return f"{round(value, 4):.10g}"


@dataclass(frozen=True)
class Amount:
    """`first` at skill level 1; every further level adds `growth` times that."""

    first: float
    growth: float = 0

    def formula(self, scale=1):
        step = round(self.first * self.growth, 3) * scale
        base = round(self.first * scale - step, 4)
        if step == 0:
            return number(base)
        rising = f"{number(step)}*lv"
        return rising if base == 0 else f"{number(base)}{'+' if step > 0 else ''}{rising}"

    def factor(self, scale=1):
        """The formula, safe to multiply."""
        return f"({self.formula(scale)})" if self.growth else self.formula(scale)

    def shown(self, unit=""):
        """Without its sign, for a description, where braces are filled in at the level shown."""
        formula = Amount(abs(self.first), self.growth).formula()
        return f"$g{{{formula}}}{unit}$w" if self.growth else f"$g{formula}{unit}$w"
