"""The outlines of the game's own font, as paths, for the words that no stroked letter can write."""
import struct
import sys
from functools import cache
from pathlib import Path

from svg import num


class _Font:
    """The first face of a TrueType file or collection; reads only what outlines need."""

    def __init__(self, data):
        start = struct.unpack_from(">I", data, 12)[0] if data[:4] == b"ttcf" else 0
        count = struct.unpack_from(">H", data, start + 4)[0]
        self.tables = {}
        for i in range(count):
            tag, _, offset, _ = struct.unpack_from(">4sIII", data, start + 12 + 16 * i)
            self.tables[tag.decode()] = offset
        self.data = data
        self.em = struct.unpack_from(">H", data, self.tables["head"] + 18)[0]
        self.long_offsets = struct.unpack_from(">h", data, self.tables["head"] + 50)[0] == 1
        self.metrics = struct.unpack_from(">H", data, self.tables["hhea"] + 34)[0]
        self.glyph_ids = self._read_cmap()

    def _read_cmap(self):
        data, base = self.data, self.tables["cmap"]
        for i in range(struct.unpack_from(">H", data, base + 2)[0]):
            platform, encoding, offset = struct.unpack_from(">HHI", data, base + 4 + 8 * i)
            table = base + offset
            if (platform, encoding) == (3, 1) and struct.unpack_from(">H", data, table)[0] == 4:
                return self._format4(table)
        sys.exit("the font has no Unicode map")

    def _format4(self, table):
        data = self.data
        segments = struct.unpack_from(">H", data, table + 6)[0] // 2
        ends = table + 14
        starts, deltas, ranges = (ends + 2 * segments * k + 2 for k in (1, 2, 3))
        ids = {}
        for s in range(segments):
            end = struct.unpack_from(">H", data, ends + 2 * s)[0]
            first = struct.unpack_from(">H", data, starts + 2 * s)[0]
            delta = struct.unpack_from(">h", data, deltas + 2 * s)[0]
            shift = struct.unpack_from(">H", data, ranges + 2 * s)[0]
            for code in range(first, min(end, 0xFFFE) + 1):
                if shift:
                    glyph = struct.unpack_from(">H", data, ranges + 2 * s + shift + 2 * (code - first))[0]
                    glyph = (glyph + delta) & 0xFFFF if glyph else 0
                else:
                    glyph = (code + delta) & 0xFFFF
                ids[chr(code)] = glyph
        return ids

    def advance(self, glyph):
        row = min(glyph, self.metrics - 1)
        return struct.unpack_from(">H", self.data, self.tables["hmtx"] + 4 * row)[0]

    def _span(self, glyph):
        loca = self.tables["loca"]
        if self.long_offsets:
            return struct.unpack_from(">II", self.data, loca + 4 * glyph)
        first, last = struct.unpack_from(">HH", self.data, loca + 2 * glyph)
        return 2 * first, 2 * last

    def contours(self, glyph, dx=0, dy=0):
        """Lists of (x, y, on_curve) in font units, y up."""
        first, last = self._span(glyph)
        if first == last:
            return []
        data, at = self.data, self.tables["glyf"] + first
        count = struct.unpack_from(">h", data, at)[0]
        at += 10
        if count < 0:
            return self._composite(at)
        ends = struct.unpack_from(f">{count}H", data, at)
        at += 2 * count
        at += 2 + struct.unpack_from(">H", data, at)[0]
        points = ends[-1] + 1 if count else 0
        flags = []
        while len(flags) < points:
            flag = data[at]
            at += 1
            repeat = 1
            if flag & 8:
                repeat += data[at]
                at += 1
            flags += [flag] * repeat
        coordinates = []
        for short, same in ((2, 16), (4, 32)):
            value, values = 0, []
            for flag in flags:
                if flag & short:
                    value += data[at] if flag & same else -data[at]
                    at += 1
                elif not flag & same:
                    value += struct.unpack_from(">h", data, at)[0]
                    at += 2
                values.append(value)
            coordinates.append(values)
        result, begin = [], 0
        for end in ends:
            xs, ys = coordinates
            result.append([(xs[i] + dx, ys[i] + dy, flags[i] & 1) for i in range(begin, end + 1)])
            begin = end + 1
        return result

    def _composite(self, at):
        data, result, more = self.data, [], True
        while more:
            flags, glyph = struct.unpack_from(">HH", data, at)
            at += 4
            dx, dy = struct.unpack_from(">hh" if flags & 1 else ">bb", data, at)
            at += 4 if flags & 1 else 2
            at += 2 if flags & 8 else 4 if flags & 0x40 else 8 if flags & 0x80 else 0
            result += self.contours(glyph, dx, dy)
            more = flags & 0x20
        return result


@cache
def _font():
    return _Font(Path(sys.argv[1], "fonts/wqy_wmh.ttf").read_bytes())


def _outline(points, scale, pen):
    """One closed contour of quadratic pieces; a run of points off the curve has its middles on it."""
    spots = [(pen + x * scale, -y * scale, on) for x, y, on in points]
    if not spots[0][2]:
        spots = spots[-1:] + spots[:-1] if spots[-1][2] else [_middle(spots[-1], spots[0])] + spots
    d, control = f"M{num(spots[0][0])} {num(spots[0][1])}", None
    for spot in spots[1:] + spots[:1]:
        if spot[2]:
            d += f"Q{num(control[0])} {num(control[1])} " if control else "L"
            d += f"{num(spot[0])} {num(spot[1])}"
            control = None
        else:
            if control:
                middle = _middle(control, spot)
                d += f"Q{num(control[0])} {num(control[1])} {num(middle[0])} {num(middle[1])}"
            control = spot
    return d + "Z"


def _middle(a, b):
    return ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2, 1)


def width(text, size):
    font = _font()
    return sum(font.advance(font.glyph_ids.get(c, 0)) for c in text) * size / font.em


def outlines(text, size):
    """The path of `text` at `size` to the em, its pen from x 0 and its baseline at y 0."""
    font, d, pen = _font(), "", 0
    scale = size / font.em
    for character in text:
        glyph = font.glyph_ids.get(character, 0)
        d += "".join(_outline(points, scale, pen) for points in font.contours(glyph) if points)
        pen += font.advance(glyph) * scale
    return d
