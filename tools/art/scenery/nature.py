"""Plants, rocks and snow."""
from palette import WHITE, dark, light
from scenery.brush import BONE, LEAF, SNOW, WOOD, ball, each, lit, puffs, rod, shadow, shape, slab
from svg import at, disc, line, oval, path, polar


def tree(tone=LEAF, fruit=None):
    crown = puffs([(-30, -78, 26), (28, -80, 28), (0, -108, 32), (0, -76, 26)], tone)
    crown += each(lambda d: disc(*d, light(tone, 0.2)), [(-8, -117, 17), (-35, -85, 12), (22, -92, 10)])
    if fruit:
        crown += each(lambda p: ball(*p, 4, fruit), [(-26, -70), (8, -98), (34, -76), (2, -68)])
    return shadow(34) + shape("M-13 0Q-6-14-7-60H7Q6-14 13 0Z", dark(WOOD, 0.2)) + crown


def pine(tone="#2f7d5b", snowy=False):
    body = shadow(30) + slab(-6, -24, 12, 24, dark(WOOD, 0.25))
    for y, scale in ((-18, 1), (-52, 0.8), (-84, 0.58)):
        tier = shape("M0-68 44 0Q22 8 0 3-22 8-44 0Z", tone) + path("M0-66 42-1Q26 5 12 3Z", dark(tone, 0.2))
        body += at(0, y, tier + (path("M0-69 31-20 16-26 6-14-8-26-18-16-30-21Z", SNOW) if snowy else ""), scale)
    return body


def trunk(tone, hollow=False):
    """A tree too tall to see the top of."""
    body = shadow(48) + shape("M-44 0Q-22-14-22-70L-18-500H18L22-70Q22-14 44 0Z", tone)
    body += path("M8-500H17L21-70Q21-14 41-1H16Q8-60 8-500Z", dark(tone, 0.22))
    body += line("M-8-40v-40M0-150v-60M-10-230v-50", 2, dark(tone, 0.35))
    return body + (oval(-2, -112, 13, 18, "#1b1a20") + eyes(-2, -112) if hollow else "")


def eyes(x, y):
    return each(lambda dx: oval(x + dx, y, 3.6, 4.6, lit("#ffe27a")) + disc(x + dx - 1, y, 1.6, "#12141f"), (-5, 5))


def bush(tone=LEAF):
    return puffs([(-20, -12, 14), (0, -20, 19), (21, -12, 14)], tone) + disc(-5, -26, 8, light(tone, 0.2))


def tuft(tone):
    return shape("M-12 0Q-12-10-18-16-8-14-5-6-5-18 0-26 5-16 4-6 9-15 18-17 12-9 12 0Z", tone)


def fern(tone):
    frond = shape("M0 0Q-10-24 0-50 10-24 0 0Z", tone) + line("M0-4V-40", 1.2, light(tone, 0.25))
    return each(lambda turn: at(0, 0, frond, 1 - abs(turn) / 300, turn), (-68, 68, -34, 34, 0))


def flower(tone, heart="#ffd24a"):
    petals = puffs([(*polar(8, turn), 4.5) for turn in range(0, 360, 45)], tone)
    return (
        rod("M0 0V-38", 2, LEAF)
        + shape("M0-12q10-14 16-10-4 10-16 10Z", LEAF)
        + at(0, -42, petals + ball(0, 0, 5.5, heart))
    )


def mushroom(tone="#e5484d"):
    spots = each(lambda d: disc(*d, WHITE), [(-8, -20, 2.6), (2, -25, 3), (10, -18, 2)])
    return slab(-5, -16, 10, 16, BONE, 4) + shape("M-18-13Q-16-31 0-31T18-13Z", tone) + spots


def cactus(tone="#5aa05a"):
    limbs = rod("M0-38H-16Q-24-38-24-48V-66M0-52H15Q23-52 23-62V-78", 11, tone) + rod("M0-6V-92", 17, tone)
    return (
        shadow(22) + limbs + line("M-3-10V-90M-25-48V-66M22-62V-78", 2, light(tone, 0.3)) + ball(4, -102, 4, "#ff7ea8")
    )


def rock(tone):
    return (
        shadow(30)
        + shape("M-28 0-22-20-4-30 18-24 29 0Z", tone)
        + path("M-20-19-4-28 16-23 0-16Z", light(tone, 0.25))
        + path("M0-16 17-23 27-1H6Z", dark(tone, 0.18))
    )


def log():
    return (
        shadow(48)
        + slab(-44, -24, 84, 24, WOOD, 8)
        + line("M-32-16h28M-14-8h34", 2, dark(WOOD))
        + ball(38, -12, 12, "#e6c48a")
        + disc(38, -12, 5, "none", 1.5, WOOD)
    )


def haystack():
    straw = line("M-20-12l4-12M-2-26v-14M14-10l-3-14M24-8l-2-8", 2, "#c99a2e")
    boots = rod("M8-44l8-18M18-40l14-14", 5, "#4a6fa8") + rod("M16-63h7M33-55l5 3", 6, "#5a3d2b")
    return shadow(42) + boots + shape("M-38 0Q-34-52 0-52T38 0Z", "#f0c850") + straw


def ribs():
    return shadow(50) + each(lambda i: rod(f"M{i * 17 - 36} 0q-6-{44 - i * 5} 16-{52 - i * 8}", 4.5, BONE), range(5))


def drift():
    return path("M-60 0Q-40-22-14-20 4-34 28-18 48-18 62 0Z", SNOW, 2, "#a9c0e4")


def snowman():
    arms = rod("M-14-42-36-56M14-42 36-44", 2, dark(WOOD)) + line("M-30-52l-8 2", 2.5, dark(WOOD, 0.6))
    face = disc(-6, -69, 2, "#222838") + disc(5, -69, 3, "#222838") + shape("M-1-66-20-61 0-60Z", "#ff8d3c")
    bucket = at(2, -77, shape("M-13 0-10-19H10L13 0Z", "#8f9bb3"), turn=12)
    return (
        shadow(28)
        + arms
        + puffs([(0, -18, 22), (0, -43, 17), (0, -66, 14)], SNOW)
        + rod("M-12-54H12l3 14", 5, "#e5484d")
        + face
        + bucket
    )
