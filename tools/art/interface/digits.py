"""Bitmap fonts for damage, healing and small gains."""
from lettering import advance, lettering
from palette import ELEMENT, MINT, WHITE
from svg import Picture

_CHARACTERS = "0123456789+-.,:/%xKMB"


def _font(name, height, tone):
    cell_width, cell_height = round(height * 1.5), round(height * 1.7)
    sheet = "".join(
        lettering(letter, (i + 0.5) * cell_width, cell_height / 2, height, tone) for i, letter in enumerate(_CHARACTERS)
    )
    width = cell_width * len(_CHARACTERS)
    lines = [
        f'info face="{name}" size={height}',
        f"common lineHeight={cell_height} base={cell_height} scaleW={width} scaleH={cell_height} pages=1",
        f'page id=0 file="{name}.png"',
    ]
    for i, letter in enumerate(_CHARACTERS):
        step = round(advance(letter, height) * 1.08)
        lines.append(
            f"char id={ord(letter)} x={i * cell_width} y=0 width={cell_width} height={cell_height} "
            f"xoffset={(step - cell_width) // 2} yoffset=0 xadvance={step} page=0"
        )
    yield f"fonts/{name}.svg", Picture(width, cell_height, sheet).text()
    yield f"fonts/{name}.fnt", "\n".join(lines) + "\n"


def files():
    """Yields (file name, text)."""
    for element, tone in ELEMENT.items():
        yield from _font(f"damage_{element}", 50, tone)
    yield from _font("damage_healing", 50, MINT)
    yield from _font("num_white", 15, WHITE)
