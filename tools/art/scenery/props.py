"""What people left lying about."""
from palette import INK, dark, light
from scenery.brush import BONE, IRON, RUST, WOOD, ball, board, each, lit, rod, shadow, shape, slab, stencil
from svg import at, box, disc, glow, line, linear, oval, path

GLASS, TYRE, HAZARD, ROT = "#a8d4e6", "#343848", "#f3c53a", "#8fbf78"


def _wheel(x, r=12):
    return ball(x, -r + 1, r, TYRE) + disc(x, -r + 1, r * 0.42, "#b9c6e4")


def car(tone):
    """Its front wheel has been swapped for bricks."""
    return (
        shadow(62)
        + shape("M-58-10V-28Q-58-34-46-35L-32-56H16L34-36Q58-34 58-22V-10Z", tone)
        + path("M-28-51H-10V-36H-38ZM-5-51H13L26-36H-5Z", GLASS)
        + line("M4-50l5 7-4 5M9-43l8 1", 1.2, IRON)
        + box(-57, -17, 114, 6, 0, dark(tone, 0.25))
        + box(50, -28, 7, 6, 2, "#ffe9a8")
        + _wheel(-34)
        + slab(22, -7, 24, 7, RUST)
        + slab(25, -14, 18, 7, RUST)
    )


def tractor():
    cab = rod("M-34-40V-76H-4L4-44", 3, IRON) + rod("M28-42V-66", 4, IRON) + slab(-40, -82, 42, 7, BONE)
    return (
        shadow(54)
        + cab
        + slab(-38, -46, 86, 28, "#d8483c", 6)
        + line("M30-38v12M38-38v12", 2, TYRE)
        + _wheel(-26, 25)
        + _wheel(34, 14)
    )


def lamp(shining=False):
    post = shadow(12) + rod("M0-2V-128Q0-142 16-142H26", 4, "#4a5878") + slab(-5, -20, 10, 20, "#4a5878")
    beam = path("M20-136H38L78 12H-20Z", linear(0, -136, 0, 12, ((0, "#ffe9a8", 0.45), (1, "#ffe9a8", 0.04))))
    head = slab(17, -146, 24, 8, "#4a5878", 4) + box(20, -138, 18, 4, 2, lit("#fff3c4") if shining else BONE)
    return post + (beam + glow(29, -136, 30, "#ffe9a8", 0.7) if shining else "") + head


def signpost(words, width, tone=WOOD, paint=BONE, turn=-5):
    return (
        shadow(12)
        + rod("M0-1V-50", 4, dark(WOOD, 0.2))
        + at(0, -52, board(words, 0, 0, width, 22, tone, paint), turn=turn)
    )


def fence(length, tone=WOOD):
    rails = rod(f"M0-26H{length}M0-13H{length}", 4, dark(tone, 0.12))
    return rails + each(lambda x: at(x, 0, slab(-4, -36, 8, 36, tone), turn=x * 7 % 11 - 5), range(0, length + 1, 32))


def cone():
    return (
        shape("M-11-3-3-32H3L11-3Z", "#ff7a3d")
        + path("M-7.5-13-5.4-21H5.4L7.5-13Z", BONE)
        + slab(-15, -4, 30, 4, "#ff7a3d")
    )


def barrel(tone, mark=None):
    hoops = line("M-15-31H15M-15-8H15", 2, dark(tone))
    body = shadow(20) + slab(-15, -40, 30, 40, tone, 4) + box(-11, -38, 4, 36, 2, light(tone, 0.25)) + hoops
    return body + (stencil(mark, 1, -11, 17, INK) if mark else "")


def crate():
    return (
        shadow(24)
        + slab(-19, -36, 38, 36, WOOD)
        + box(-14, -31, 28, 26, 0, dark(WOOD, 0.2))
        + rod("M-13-6 13-30", 4, WOOD)
    )


def tyres():
    return shadow(26) + each(lambda p: slab(*p, 42, 13, TYRE, 6), [(-21, -13), (-17, -25)])


def hydrant():
    return (
        shadow(13)
        + rod("M-11-18H11", 5, "#d8483c")
        + slab(-7, -33, 14, 33, "#e5584a", 6)
        + slab(-9, -26, 18, 4, "#d8483c")
    )


def barrier():
    stripes = each(lambda x: path(f"M{x}-35h10l-8 13h-10Z", "#e5584a"), (-26, -4, 18))
    return shadow(38) + rod("M-28-1-24-30M28-1 24-30", 3, IRON) + slab(-38, -36, 76, 15, BONE) + stripes


def sandbags():
    return each(lambda p: slab(*p, 34, 14, "#b8a678", 7), [(-50, -14), (-17, -14), (16, -14), (-34, -26), (-1, -26)])


def hand():
    """Somebody is on the way up."""
    return (
        oval(0, -1, 16, 5, "#2a2233")
        + rod("M0-3 2-20M2-22-7-32M2-22-1-36M3-22 6-36M4-21 12-31", 4, ROT)
        + disc(2, -21, 5, ROT)
    )


def scarecrow():
    coat = shape("M-30-66H30V-54H13L16-28 6-33 0-26-7-33-16-28-13-54H-30Z", "#4a78b8")
    face = ball(0, -78, 13, "#ff9a3c") + line("M-7-82l3 3M7-82l-3 3M-6-73q6 4 12 0", 2, "#5a2d12")
    hat = shape("M-21-86-9-91-5-104H7L10-91 21-86Z", "#d8b050")
    return (
        shadow(14) + rod("M0-1V-70M-38-60H38", 3, WOOD) + coat + face + hat + stencil("raven", 30, -64, 22, "#2a2a3a")
    )


def tent():
    return (
        shadow(62)
        + shape("M-58 0-22-62H30L62 0Z", "#e8893c")
        + shape("M-58 0-22-62 12 0Z", "#f5a858")
        + path("M-38-1-22-44-8-1Z", "#4a2c20")
    )


def campfire():
    flame = path("M-10-7Q-14-20-4-28-3-22 1-36 14-20 10-7Z", lit("#ff8d3c")) + path(
        "M-4-7Q-6-16 1-22 7-14 5-7Z", lit("#ffe27a")
    )
    return glow(0, -16, 50, "#ffb050", 0.55) + flame + rod("M-16-2 14-8M16-2-14-8", 5, dark(WOOD))


def pump():
    hose = line("M12-40q16 0 12 24t6 8", 2.5, TYRE)
    return shadow(18) + hose + slab(-12, -52, 24, 52, "#d8483c", 5) + slab(-8, -45, 16, 12, BONE)


def container(tone, words=""):
    ribs = line(each(lambda x: f"M{x}-48v42", range(-54, 60, 12)), 2, dark(tone, 0.2))
    return slab(-64, -54, 128, 54, tone) + ribs + (board(words, 0, -28, 74, 20, tone, BONE) if words else "")


def bollard():
    return (
        shadow(16)
        + slab(-8, -22, 16, 22, TYRE)
        + slab(-13, -28, 26, 9, "#4a5068", 4)
        + line("M-8-12H8M-8-7H8", 3, "#d8c08a")
    )


def tentacle():
    arm = shape("M-18 0Q-26-50 2-74 22-92 8-106 38-100 26-66 8-40 16 0Z", "#c46ab8")
    cups = each(lambda p: disc(*p, 3.2, "#f3c4ec"), [(6, -14), (5, -32), (10, -50), (19, -67)])
    return arm + cups + at(14, -100, cone(), 0.8, -20)


def vat(specimen, tone):
    """A lit tank with something afloat in it."""
    bubbles = each(
        lambda d: disc(*d, lit("#ffffff"), opacity=0.55), [(-16, -104, 3), (14, -112, 2), (20, -50, 3), (-20, -40, 2)]
    )
    return (
        glow(0, -72, 88, tone, 0.4)
        + rod("M0-140V-190", 9, IRON)
        + box(-30, -128, 60, 108, 8, lit(dark(tone, 0.2)), 2)
        + stencil(specimen, 0, -46, 52, lit(dark(tone, 0.72)))
        + bubbles
        + box(-24, -122, 5, 94, 2, lit("#ffffff"), opacity=0.35)
        + slab(-37, -24, 74, 24, IRON, 4)
        + slab(-35, -142, 70, 18, IRON, 6)
        + each(lambda x: disc(x, -12, 3, lit(tone)), (-22, -12))
    )


def console(tone):
    screen = slab(-34, -92, 68, 44, TYRE, 4) + box(-29, -87, 58, 34, 2, lit(dark(tone, 0.75)))
    pulse = line("M-27-70h14l5-12 7 24 5-12h22", 2, lit(tone))
    keys = each(lambda i: box(i * 13 - 30, -36, 8, 5, 1, lit(("#ee4564", HAZARD, tone)[i % 3])), range(5))
    return (
        shadow(44)
        + rod("M0-40V-52", 8, IRON)
        + screen
        + pulse
        + slab(-40, -43, 80, 43, IRON, 4)
        + keys
        + line("M-28-20H28M-28-12H28", 2, TYRE)
    )
