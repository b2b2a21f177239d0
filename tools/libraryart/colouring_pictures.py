"""Colouring-book pictures of words: each is a list of parts in a box of about -90..90 round its centre.

A part is (item, kind, colour): "body" parts make the area a child colours and are drawn as white shapes with
a dark outline (later ones cover earlier ones, as on paper); "line" parts are detail lines only; "dark" parts
are filled with the line colour (eyes, nostrils, seeds). The colour is used where the picture is shown
already coloured (the acrobat's sign).
"""

import math

from art import circle, ellipse, num, path, rect, rrect

INK = "#2B2B2B"


def E(cx, cy, rx, ry):
    return ellipse(cx - rx, cy - ry, 2 * rx, 2 * ry)


def C(cx, cy, r):
    return circle(cx, cy, r)


def R(x, y, w, h, r=0):
    return rrect(x, y, w, h, r) if r else rect(x, y, w, h)


def P(d):
    return path(d)


def ring_path(cx, cy, r_out, r_in):
    """An annulus: the inner circle runs the other way, so it stays open."""
    o = "M %s %s A %s %s 0 1 1 %s %s A %s %s 0 1 1 %s %s Z" % tuple(map(num, (
        cx - r_out, cy, r_out, r_out, cx + r_out, cy, r_out, r_out, cx - r_out, cy)))
    i = "M %s %s A %s %s 0 1 0 %s %s A %s %s 0 1 0 %s %s Z" % tuple(map(num, (
        cx - r_in, cy, r_in, r_in, cx + r_in, cy, r_in, r_in, cx - r_in, cy)))
    return P(o + " " + i)


def star_path(cx, cy, r_out, r_in, points=5, turn=-90):
    pts = []
    for k in range(points * 2):
        r = r_out if k % 2 == 0 else r_in
        a = math.radians(turn + k * 180 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return P("M " + " L ".join("%s %s" % (num(x), num(y)) for x, y in pts) + " Z")


def petal(cx, cy, length, width, angle):
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    vx, vy = -uy, ux
    tip = (cx + ux * length, cy + uy * length)
    c1 = (cx + ux * length * 0.5 + vx * width, cy + uy * length * 0.5 + vy * width)
    c2 = (cx + ux * length * 0.5 - vx * width, cy + uy * length * 0.5 - vy * width)
    return P("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % tuple(map(num, (
        cx, cy, c1[0], c1[1], tip[0], tip[1], c2[0], c2[1], cx, cy))))


def b(item, colour):
    return (item, "body", colour)


def l(item, thickness=3):
    return (item, "line", thickness)


def d(item):
    return (item, "dark", None)


def eye(x, y, r=8):
    return [b(C(x, y, r), "#FFFFFF"), d(C(x + r * 0.2, y + r * 0.1, r * 0.45))]


BROWN, DARK_BROWN, GREY, PINK = "#B97A3D", "#7A4A1E", "#A9A9B5", "#F7A6B8"
SKIN, GOLD, SKY, GREEN, RED = "#F6C69E", "#F5C518", "#7EC8F2", "#5DBB3A", "#E8453C"
TAN = "#D9A866"


def nut():
    """A peanut in its shell, as the course's nut picture shows it everywhere: two lobes and a waist."""
    return [b(E(0, -38, 42, 48), TAN), b(E(2, 40, 46, 48), TAN),
            l(P("M -20 -62 Q -14 -58 -18 -50")), l(P("M 14 -56 Q 20 -50 14 -44")),
            l(P("M -6 -30 Q 0 -24 -6 -18")), l(P("M -22 34 Q -16 40 -22 46")),
            l(P("M 18 30 Q 24 36 18 42")), l(P("M 0 62 Q 6 68 0 74"))]


def mouse():
    return [l(P("M 66 40 Q 98 20 84 -14 Q 76 -30 90 -44"), 4),
            b(C(-62, -34, 19), PINK), b(C(-26, -40, 19), PINK),
            b(E(12, 28, 62, 40), GREY), b(C(-44, 0, 32), GREY),
            l(C(-62, -34, 10)), l(C(-26, -40, 10)),
            d(C(-52, -6, 5)), d(C(-76, 8, 6)),
            l(P("M -80 4 L -96 -4")), l(P("M -80 12 L -98 14")), l(P("M -10 60 Q 0 50 10 62"))]


def nest():
    return [b(E(-30, -8, 22, 28), SKY), b(E(0, -16, 22, 28), SKY), b(E(30, -8, 22, 28), SKY),
            b(P("M -84 0 Q -80 66 0 70 Q 80 66 84 0 Q 0 14 -84 0 Z"), BROWN),
            l(P("M -78 18 Q 0 38 78 18")), l(P("M -70 40 Q 0 56 70 40")),
            l(P("M -84 0 L -94 -10")), l(P("M 84 0 L 96 -8")), l(P("M -40 64 L -52 78"))]


def nose():
    return [b(P("M -12 -74 Q -16 -12 -46 20 Q -60 48 -28 54 Q -12 64 0 56 Q 12 64 28 54 "
                "Q 60 48 46 20 Q 16 -12 12 -74 Z"), SKIN),
            d(E(-20, 42, 9, 6)), d(E(20, 42, 9, 6)), l(P("M 8 -40 Q 22 0 30 20"))]


def orange():
    return [b(R(-4, -66, 8, 18, 3), DARK_BROWN),
            b(P("M 4 -52 Q 36 -88 66 -62 Q 38 -40 4 -52 Z"), GREEN), b(C(0, 12, 62), "#FF9A1F"),
            l(P("M 4 -52 Q 34 -62 60 -60")), l(C(-24, -10, 2)), l(C(20, 30, 2)), l(C(-10, 44, 2)),
            l(C(30, -8, 2)), l(P("M -40 20 Q -36 40 -20 54"))]


def tentacle(x0, side, reach):
    """One arm of the octopus from under its head at x0, waving down and out to `side` and curling up at the
    tip, as a closed shape that tapers from root to tip."""
    centre, n = [], 24
    for i in range(n + 1):
        t = i / n
        curl = max(0.0, (t - 0.7) / 0.3)
        x = x0 + side * (reach * t + 5 * math.sin(t * 2 * math.pi) + 14 * curl)
        y = 4 + 70 * t - 26 * curl * curl
        centre.append((x, y, 11 * (1 - t) + 3))
    left, right = [], []
    for i, (x, y, w) in enumerate(centre):
        (xa, ya, _), (xb, yb, _) = centre[max(i - 1, 0)], centre[min(i + 1, n)]
        dx, dy = xb - xa, yb - ya
        norm = math.hypot(dx, dy) or 1
        nx, ny = -dy / norm, dx / norm
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    pts = left + right[::-1]
    return P("M " + " L ".join("%s %s" % (num(x), num(y)) for x, y in pts) + " Z")


def octapus():
    # Six wavy arms curling at their tips, so it reads as an octopus and not a spider: the outer arms first,
    # as each later part covers the ones before.
    purple = "#A86FD9"
    parts = [b(tentacle(x0, side, reach), purple)
             for x0, side, reach in ((-38, -1, 44), (38, 1, 44), (-22, -1, 24), (22, 1, 24), (-7, -1, 8),
                                     (7, 1, 8))]
    parts += [b(E(0, -32, 52, 48), purple)]
    parts += eye(-20, -36, 11) + eye(20, -36, 11)
    parts += [l(P("M -16 -6 Q 0 8 16 -6"), 4), l(C(-34, -60, 4)), l(C(32, -64, 3))]
    return parts


def pen():
    return [b(R(-13, -86, 26, 52, 7), "#3A7BD5"), b(R(-13, -36, 26, 74, 4), "#9CC7F4"),
            b(R(-13, 36, 26, 20, 3), "#3A7BD5"), b(P("M -13 56 L 13 56 L 0 88 Z"), "#C9C9C9"),
            b(R(10, -82, 8, 40, 4), "#3A7BD5"), d(C(0, 80, 3)), l(P("M 0 60 L 0 76"))]


def parrot():
    return [b(P("M -12 52 L -30 92 L 2 90 L 12 52 Z"), GREEN), b(E(0, 12, 36, 56), RED),
            b(C(4, -46, 30), RED),
            b(P("M 24 -56 Q 52 -52 44 -22 Q 36 -34 24 -32 Z"), GOLD),
            b(P("M -26 -8 Q -44 40 -10 64 Q 6 30 -26 -8 Z"), "#3A7BD5"),
            b(C(12, -52, 8), "#FFFFFF"), d(C(14, -52, 4)),
            l(P("M -70 74 L 70 74"), 6), l(P("M -18 20 Q -12 34 -8 46"))]


def omelette():
    return [b(E(0, 24, 86, 44), "#FFFFFF"),
            b(P("M -66 14 Q -2 -70 66 14 Q 0 36 -66 14 Z"), GOLD),
            l(E(0, 24, 66, 30)), d(C(-20, -4, 3)), d(C(6, -16, 3)), d(C(26, -2, 3)),
            l(P("M -40 4 Q -10 -20 20 -26"))]


def quilt():
    parts = [b(P("M -74 -70 Q 0 -80 74 -70 Q 82 0 74 72 Q 0 82 -74 72 Q -82 0 -74 -70 Z"), "#F29BC2")]
    for x in (-25, 25):
        parts.append(l(P("M %d -76 Q %d 0 %d 78" % (x, x + 4, x))))
    for y in (-25, 25):
        parts.append(l(P("M -78 %d Q 0 %d 78 %d" % (y, y + 4, y))))
    for cx, cy in ((-50, -48), (0, 0), (50, -48), (-50, 50), (50, 50)):
        parts.append(l(P("M %d %d L %d %d L %d %d L %d %d Z" % (
            cx, cy - 12, cx + 12, cy, cx, cy + 12, cx - 12, cy))))
    for cx, cy in ((0, -48), (-50, 0), (50, 0), (0, 50)):
        parts.append(l(C(cx, cy, 8)))
    return parts


def pony():
    return [b(P("M -46 4 Q -84 18 -74 64 Q -62 34 -44 24 Z"), DARK_BROWN),
            b(R(-42, 30, 13, 52, 4), BROWN), b(R(-18, 30, 13, 52, 4), BROWN),
            b(R(14, 30, 13, 52, 4), BROWN), b(R(36, 30, 13, 52, 4), BROWN),
            b(E(0, 14, 52, 30), BROWN),
            b(P("M 22 4 L 40 -46 L 66 -36 L 52 12 Z"), BROWN),
            b(P("M 46 -70 L 52 -84 L 60 -66 Z"), BROWN),
            b(P("M 38 -56 Q 58 -74 84 -54 Q 92 -40 78 -34 Q 58 -30 44 -36 Z"), BROWN),
            b(P("M 36 -58 Q 20 -36 20 -2 Q 30 -30 46 -52 Z"), DARK_BROWN),
            d(C(62, -52, 4)), d(C(84, -44, 2)),
            d(R(-42, 74, 13, 8)), d(R(-18, 74, 13, 8)), d(R(14, 74, 13, 8)), d(R(36, 74, 13, 8))]


def queen():
    return [b(P("M -40 -30 Q -56 20 -30 40 L 30 40 Q 56 20 40 -30 Z"), "#8B5A2B"),
            b(P("M -72 88 Q -68 24 0 18 Q 68 24 72 88 Z"), "#8A4FD1"),
            b(E(0, 26, 44, 13), "#FFFFFF"), b(C(0, -14, 30), SKIN),
            b(P("M -32 -38 L -34 -78 L -16 -56 L 0 -84 L 16 -56 L 34 -78 L 32 -38 Z"), GOLD),
            d(C(-11, -16, 3.5)), d(C(11, -16, 3.5)), l(P("M -10 0 Q 0 8 10 0")),
            l(C(0, -52, 5)), l(C(-20, -48, 3)), l(C(20, -48, 3)),
            l(P("M -28 -32 Q -20 -44 -4 -42")), l(P("M 28 -32 Q 20 -44 4 -42")),
            d(C(-16, 28, 2.5)), d(C(0, 32, 2.5)), d(C(16, 28, 2.5)),
            b(R(58, -20, 8, 100, 3), GOLD), b(C(62, -28, 12), RED)]


def quiz():
    parts = [b(R(-64, -84, 128, 168, 12), "#FFF3B0"),
             l(P("M -26 -48 Q -26 -74 0 -74 Q 28 -74 28 -50 Q 28 -32 8 -26 Q 0 -22 0 -8"), 10),
             d(C(0, 10, 7))]
    for k, y in enumerate((30, 52)):
        parts.append(l(R(-44, y, 14, 14, 2)))
        parts.append(l(P("M -20 %d H 44" % (y + 7))))
    parts.append(l(P("M -42 36 L -37 42 L -28 28"), 4))
    return parts


def robot():
    return [l(P("M 0 -74 V -88"), 4), b(C(0, -90, 7), RED),
            b(R(-70, -16, 20, 52, 8), "#B8C4CE"), b(R(50, -16, 20, 52, 8), "#B8C4CE"),
            b(R(-30, 48, 20, 34, 4), "#B8C4CE"), b(R(10, 48, 20, 34, 4), "#B8C4CE"),
            b(R(-46, -22, 92, 72, 8), "#8FA7BA"), b(R(-36, -76, 72, 52, 10), "#B8C4CE"),
            b(C(-16, -54, 9), "#FFFFFF"), b(C(16, -54, 9), "#FFFFFF"), d(C(-16, -54, 4)), d(C(16, -54, 4)),
            l(R(-16, -38, 32, 8, 2)), l(P("M -8 -38 V -30 M 0 -38 V -30 M 8 -38 V -30"), 2),
            l(C(-20, 4, 6)), l(C(0, 4, 6)), l(C(20, 4, 6)), l(R(-24, 20, 48, 16, 4))]


def rocket():
    return [b(P("M -20 40 Q 0 98 20 40 Z"), "#FF9A1F"), b(P("M -10 40 Q 0 74 10 40 Z"), GOLD),
            b(P("M -30 6 L -58 56 L -26 46 Z"), RED), b(P("M 30 6 L 58 56 L 26 46 Z"), RED),
            b(P("M 0 -88 Q 38 -52 32 44 L -32 44 Q -38 -52 0 -88 Z"), "#E6EEF5"),
            b(C(0, -22, 16), SKY), l(C(0, -22, 10)), l(P("M -22 -58 Q 0 -66 22 -58"))]


def ring():
    return [b(ring_path(0, 28, 52, 39), GOLD),
            b(P("M -26 -24 L -15 -48 L 15 -48 L 26 -24 L 0 6 Z"), SKY),
            l(P("M -26 -24 H 26 M -15 -48 L -8 -24 L 0 6 L 8 -24 L 15 -48"), 2),
            l(P("M 64 -60 L 72 -68 M 68 -50 H 80 M 56 -70 V -82"))]


def star():
    return [b(star_path(0, 6, 86, 38), GOLD), d(C(-14, 0, 5)), d(C(14, 0, 5)),
            l(P("M -14 18 Q 0 30 14 18"), 4)]


def sun():
    parts = []
    for k in range(10):
        a = math.radians(k * 36)
        tip = (88 * math.cos(a), 88 * math.sin(a))
        s1 = (50 * math.cos(a - 0.22), 50 * math.sin(a - 0.22))
        s2 = (50 * math.cos(a + 0.22), 50 * math.sin(a + 0.22))
        parts.append(b(P("M %s %s L %s %s L %s %s Z" % tuple(map(num, (s1[0], s1[1], tip[0], tip[1], s2[0],
                                                                           s2[1])))), "#FF9A1F"))
    parts += [b(C(0, 0, 52), GOLD), d(C(-17, -10, 5)), d(C(17, -10, 5)), l(P("M -20 14 Q 0 32 20 14"), 4),
              l(C(-30, 8, 5)), l(C(30, 8, 5))]
    return parts


def seal():
    return [b(C(60, -72, 15), RED),
            b(P("M -90 40 L -98 22 L -78 34 Z"), "#7D8B99"), b(P("M -90 44 L -98 62 L -76 50 Z"), "#7D8B99"),
            b(P("M -80 46 Q -62 -4 0 -18 Q 28 -58 54 -44 Q 72 -30 56 -8 Q 44 20 52 58 Q -20 66 -80 46 Z"),
              "#9AA8B6"),
            b(P("M 6 40 Q 14 74 38 66 Q 30 48 18 34 Z"), "#7D8B99"),
            d(C(66, -40, 5)), d(C(46, -44, 4)),
            l(P("M 62 -32 L 80 -28 M 62 -28 L 78 -20")), l(P("M 48 -60 Q 60 -72 72 -60"), 2),
            l(P("M 52 -82 Q 60 -70 68 -82"), 2)]


def tree():
    return [b(R(-13, 16, 26, 70, 4), DARK_BROWN),
            b(C(-40, 0, 32), GREEN), b(C(40, 0, 32), GREEN), b(C(0, -32, 46), GREEN),
            l(P("M -4 40 V 70 M 5 30 V 54")), d(C(-30, -20, 5)), d(C(22, -40, 5)), d(C(36, 8, 5)),
            l(P("M -90 86 H 90"), 4)]


def tent():
    return [l(P("M 0 -70 V -90"), 4), b(P("M 0 -90 L 26 -82 L 0 -74 Z"), RED),
            b(P("M 0 -70 L 84 62 L -84 62 Z"), GREEN), b(P("M 0 -8 L 28 62 L -28 62 Z"), "#2F7A1F"),
            l(P("M 0 -70 L 0 -8")), l(P("M -94 62 H 94"), 4), l(P("M 84 62 L 96 74 M -84 62 L -96 74"))]


def tea():
    return [l(P("M -22 -30 Q -32 -48 -20 -62 Q -10 -74 -20 -86"), 3),
            l(P("M 8 -30 Q -2 -48 10 -62 Q 20 -74 10 -86"), 3),
            b(E(-5, 64, 80, 14), "#7EC8F2"), b(ring_path(52, 18, 22, 11), "#7EC8F2"),
            b(P("M -58 -12 L 48 -12 Q 48 56 -5 62 Q -58 56 -58 -12 Z"), "#7EC8F2"),
            b(E(-5, -12, 53, 8), "#A0522D"), l(P("M -40 20 Q -40 40 -24 48"))]


def umbrella():
    canopy = ("M -84 4 Q -84 -72 0 -74 Q 84 -72 84 4 Q 63 -10 42 4 Q 21 -10 0 4 Q -21 -10 -42 4 "
              "Q -63 -10 -84 4 Z")
    return [l(P("M 0 -4 V 64 Q 0 84 -18 84 Q -34 84 -34 66"), 7), b(P(canopy), RED),
            l(P("M 0 -74 Q -26 -40 -42 4 M 0 -74 V 4 M 0 -74 Q 26 -40 42 4")), b(C(0, -78, 5), RED)]


def up():
    return [b(P("M 0 -86 L 68 -14 L 30 -14 L 30 82 L -30 82 L -30 -14 L -68 -14 Z"), GREEN),
            l(P("M -14 -30 L 0 -50"), 4)]


def violet():
    parts = [l(P("M 0 10 Q -6 50 0 88"), 6),
             b(P("M 0 70 Q -40 40 -56 62 Q -30 76 0 70 Z"), GREEN),
             b(P("M 0 56 Q 36 26 54 48 Q 30 64 0 56 Z"), GREEN)]
    for k in range(5):
        parts.append(b(petal(0, -24, 54, 26, -90 + k * 72), "#8E5BD6"))
    parts += [b(C(0, -24, 14), GOLD), l(P("M -30 64 Q -10 60 0 70 M 30 50 Q 12 48 0 56"), 2)]
    return parts


def van():
    return [b(P("M -88 44 L -88 -32 Q -88 -48 -72 -48 L 34 -48 Q 50 -48 58 -34 L 82 4 Q 88 10 88 22 "
                "L 88 44 Z"), SKY),
            b(C(-50, 44, 20), "#555555"), b(C(50, 44, 20), "#555555"), l(C(-50, 44, 8)), l(C(50, 44, 8)),
            l(R(-74, -38, 36, 28, 4)), l(R(-30, -38, 36, 28, 4)), l(P("M 16 -38 L 42 -38 L 62 -8 L 16 -8 Z")),
            l(P("M 10 -48 V 38")), l(R(74, 8, 12, 10, 3)), l(P("M 20 4 H 32"), 4)]


def under():
    return [b(R(-82, -38, 164, 16, 5), BROWN), b(R(-72, -22, 12, 96, 3), BROWN),
            b(R(60, -22, 12, 96, 3), BROWN), b(C(0, 50, 26), RED),
            l(P("M -26 50 Q 0 36 26 50 M -18 32 Q 0 54 0 76")), l(P("M -92 76 H 92"), 4),
            l(P("M 0 -76 V -50 M -10 -60 L 0 -48 L 10 -60"), 4)]


def well():
    parts = [b(P("M -62 -56 L 0 -90 L 62 -56 Z"), RED),
             b(R(-52, -56, 10, 70, 2), BROWN), b(R(42, -56, 10, 70, 2), BROWN),
             l(P("M -42 -44 H 42"), 4), l(P("M 0 -44 V -22"), 2), b(R(-11, -22, 22, 18, 3), BROWN),
             b(P("M -58 10 L 58 10 L 58 76 Q 0 88 -58 76 Z"), "#A7A7A7"), b(E(0, 10, 58, 12), "#A7A7A7"),
             l(E(0, 10, 44, 7))]
    for y in (30, 52):
        parts.append(l(P("M -58 %d Q 0 %d 58 %d" % (y, y + 10, y))))
    for x, y0, y1 in ((-30, 18, 30), (20, 18, 30), (-8, 38, 52), (38, 38, 52), (-40, 58, 74), (10, 60, 76)):
        parts.append(l(P("M %d %d V %d" % (x, y0 + 4, y1 + 4))))
    return parts


def violin():
    return [l(P("M -74 72 L 62 -60"), 3),
            b(R(-7, -84, 14, 52, 4), DARK_BROWN), b(C(0, -86, 9), DARK_BROWN),
            b(E(0, 34, 40, 44), BROWN), b(E(0, -22, 31, 32), BROWN),
            l(P("M -18 4 Q -26 10 -18 18 M 18 4 Q 26 10 18 18")),
            l(P("M -14 24 Q -20 36 -12 46 M 14 24 Q 20 36 12 46")),
            l(P("M -4 -80 V 56 M 4 -80 V 56"), 1.5), b(R(-14, 30, 28, 6, 2), DARK_BROWN)]


def watch():
    parts = [b(R(-22, -88, 44, 176, 10), "#7A4A1E"), b(R(44, -7, 12, 14, 3), GOLD),
             b(C(0, 0, 48), GOLD), b(C(0, 0, 36), "#FFFFFF"),
             l(P("M 0 0 V -24"), 4), l(P("M 0 0 L 18 8"), 4), d(C(0, 0, 4))]
    for k in range(12):
        a = math.radians(k * 30)
        ends = (30 * math.cos(a), 30 * math.sin(a), 35 * math.cos(a), 35 * math.sin(a))
        parts.append(l(P("M %s %s L %s %s" % tuple(map(num, ends))), 2))
    return parts


def watermelon():
    parts = [b(P("M -86 -14 A 86 86 0 0 0 86 -14 Z"), GREEN),
             b(P("M -72 -14 A 72 72 0 0 0 72 -14 Z"), RED)]
    for x, y in ((-40, 6), (-14, 14), (14, 14), (40, 6), (-26, 32), (0, 38), (26, 32), (0, 0)):
        parts.append(d(E(x, y, 4, 6)))
    parts.append(l(P("M -60 -26 Q 0 -34 60 -26"), 2))
    return parts


def ox():
    return [b(P("M -36 -44 Q -74 -50 -84 -86 Q -58 -68 -28 -58 Z"), "#FFF3D6"),
            b(P("M 36 -44 Q 74 -50 84 -86 Q 58 -68 28 -58 Z"), "#FFF3D6"),
            b(E(-58, -20, 20, 11), BROWN), b(E(58, -20, 20, 11), BROWN),
            b(P("M -42 -46 Q 0 -66 42 -46 Q 54 8 32 54 Q 0 68 -32 54 Q -54 8 -42 -46 Z"), BROWN),
            b(E(0, 42, 34, 24), "#E8B48A"), d(E(-13, 42, 5, 8)), d(E(13, 42, 5, 8)),
            d(C(-19, -12, 5)), d(C(19, -12, 5)), l(P("M -10 -56 Q 0 -44 10 -56"))]


def box():
    return [b(P("M -62 -8 L 28 -8 L 28 72 L -62 72 Z"), "#D9A066"),
            b(P("M -62 -8 L -32 -46 L 58 -46 L 28 -8 Z"), "#E8B87E"),
            b(P("M 28 -8 L 58 -46 L 58 34 L 28 72 Z"), "#B98048"),
            l(P("M -34 -8 L -4 -46 M -34 -8 V 30"), 6), l(P("M -52 58 L -36 58"), 2)]


def six():
    outer = ("M 18 -74 Q -12 -86 -40 -62 Q -66 -36 -66 16 Q -66 76 -12 76 Q 38 76 38 26 Q 38 -20 -6 -20 "
             "Q -30 -20 -40 -6 Q -34 -46 -6 -50 Q 8 -52 18 -46 Z")
    hole = "M -36 26 A 24 24 0 1 0 12 26 A 24 24 0 1 0 -36 26 Z"
    parts = [b(P(outer + " " + hole), "#3A7BD5")]
    for x in (58, 78):
        for y in (-30, 0, 30):
            parts.append(b(C(x, y, 8), RED))
    return parts


def yacht():
    return [l(P("M 0 -90 V 26"), 4), b(P("M 0 -88 L 4 -80 L 22 -84 Z"), RED),
            b(P("M 6 -76 L 6 18 L 70 18 Z"), "#FFFFFF"), b(P("M -6 -66 L -6 18 L -58 18 Z"), "#FFFFFF"),
            b(P("M -84 28 L 84 28 L 62 60 L -62 60 Z"), "#3A7BD5"), l(C(-34, 42, 5)), l(C(0, 42, 5)),
            l(C(34, 42, 5)),
            l(P("M -90 74 Q -75 64 -60 74 Q -45 84 -30 74 Q -15 64 0 74 Q 15 84 30 74 Q 45 64 60 74 "
                "Q 75 84 90 74"), 3)]


def yoyo():
    return [l(P("M 6 -14 L 46 -84"), 2), l(C(50, -86, 8), 3),
            b(C(0, 8, 60), RED), l(C(0, 8, 42)), b(C(0, 8, 16), "#FFFFFF"), d(C(0, 8, 5)),
            l(P("M -36 -20 Q -44 0 -40 20"), 3)]


def yogurt():
    return [b(P("M 26 -50 L 70 -92 L 78 -84 L 38 -46 Z"), "#C9C9C9"),
            b(P("M -52 -42 L 52 -42 L 40 74 L -40 74 Z"), "#FFFFFF"), b(E(0, -42, 56, 13), "#F7A6B8"),
            l(P("M -48 -2 H 48 M -45 30 H 45")), b(C(0, 14, 11), RED),
            l(P("M -4 4 L 0 -2 L 6 4"), 2), l(P("M 40 -52 L 64 -52"), 2)]


def zip():
    parts = [b(P("M -40 -84 L 40 -84 L 40 -8 L 74 84 L 32 84 L 0 4 L -32 84 L -74 84 L -40 -8 Z"),
               "#3A7BD5")]
    for k, y in enumerate(range(-80, -12, 10)):
        x = -9 if k % 2 == 0 else 1
        parts.append(d(R(x, y, 8, 6, 1)))
    parts += [l(P("M -5 4 L -34 80 M 5 4 L 34 80"), 2),
              b(P("M -15 -16 L 15 -16 L 11 18 L -11 18 Z"), "#C9C9C9"),
              b(R(-8, 16, 16, 38, 7), "#C9C9C9"), l(R(-3, 36, 6, 10, 3))]
    return parts


def zoo():
    parts = [b(R(34, -86, 12, 60, 2), GOLD), b(E(50, -86, 20, 11), GOLD), d(C(56, -88, 3)),
             d(C(39, -60, 3)), d(C(41, -44, 3)), l(P("M 38 -94 L 34 -104 M 46 -96 L 46 -106"))]
    parts += [b(R(-84, -40, 20, 124, 3), "#A7A7A7"), b(R(64, -40, 20, 124, 3), "#A7A7A7"),
              b(P("M -88 -38 Q 0 -100 88 -38 L 88 -10 Q 0 -72 -88 -10 Z"), GREEN)]
    for x in (-44, -22, 0, 22, 44):
        parts.append(l(P("M %d -18 V 84" % x), 5))
    parts += [l(P("M -64 84 H 64"), 4),
              ({"glyph": "ZOO", "box": [-30, -70, 60, 28], "size": 22, "font": "Andika"}, "text", None)]
    return parts


def zero():
    return [b(P("M 0 -84 A 56 84 0 1 1 0 84 A 56 84 0 1 1 0 -84 Z "
                "M 0 -50 A 24 50 0 1 0 0 50 A 24 50 0 1 0 0 -50 Z"), "#3A7BD5")]


def rabbit():
    return [b(E(-22, -50, 14, 36), "#EDE6DF"), b(E(22, -50, 14, 36), "#EDE6DF"),
            b(E(-22, -50, 6, 24), PINK), b(E(22, -50, 6, 24), PINK),
            b(E(0, 56, 48, 34), "#EDE6DF"), b(E(-28, 84, 18, 7), "#EDE6DF"), b(E(28, 84, 18, 7), "#EDE6DF"),
            b(C(0, 4, 40), "#EDE6DF"), *eye(-15, -4, 7), *eye(15, -4, 7), d(E(0, 14, 6, 4)),
            l(P("M 0 18 V 25 M 0 25 Q -7 31 -13 27 M 0 25 Q 7 31 13 27"), 2),
            l(P("M -18 16 L -44 10 M -18 20 L -44 24 M 18 16 L 44 10 M 18 20 L 44 24"), 2)]


def tiger():
    return [b(C(-46, -48, 17), "#FF9A1F"), b(C(46, -48, 17), "#FF9A1F"),
            d(C(-46, -48, 7)), d(C(46, -48, 7)),
            b(E(0, 2, 66, 60), "#FF9A1F"), b(E(0, 30, 34, 24), "#FFFFFF"),
            *eye(-24, -10, 9), *eye(24, -10, 9), d(P("M -10 16 L 10 16 L 0 27 Z")),
            l(P("M 0 27 V 34 M 0 34 Q -9 42 -17 36 M 0 34 Q 9 42 17 36"), 3),
            d(P("M -8 -58 L 0 -34 L 8 -58 Z")), d(P("M -30 -52 L -20 -36 L -18 -56 Z")),
            d(P("M 30 -52 L 20 -36 L 18 -56 Z")),
            d(P("M -66 -4 L -44 4 L -64 12 Z")), d(P("M 66 -4 L 44 4 L 64 12 Z")),
            d(P("M -60 24 L -42 26 L -54 36 Z")), d(P("M 60 24 L 42 26 L 54 36 Z")),
            l(P("M -34 28 L -62 22 M -34 34 L -62 40 M 34 28 L 62 22 M 34 34 L 62 40"), 2)]


def ugly():
    """A friendly monster, one big eye and crooked teeth."""
    return [b(P("M -42 -46 L -58 -86 L -20 -62 Z"), "#F5C518"), b(P("M 42 -46 L 58 -86 L 20 -62 Z"), "#F5C518"),
            b(P("M -62 84 Q -78 10 -52 -42 Q -30 -74 0 -70 Q 32 -76 54 -42 Q 78 10 62 84 Z"), "#8BC34A"),
            b(C(0, -22, 24), "#FFFFFF"), d(C(5, -18, 10)),
            b(P("M -36 20 Q 0 64 36 20 Q 0 34 -36 20 Z"), "#E8453C"),
            b(P("M -22 25 L -15 40 L -8 29 Z"), "#FFFFFF"), b(P("M 8 29 L 16 44 L 22 25 Z"), "#FFFFFF"),
            l(C(-38, -4, 5)), l(C(42, 8, 4)), l(C(-30, 64, 6)),
            l(P("M -34 84 V 66 M 34 84 V 66"), 4)]


PICTURES = {f.__name__: f for f in (
    nut, mouse, nest, nose, orange, octapus, pen, parrot, omelette, quilt, pony, queen, quiz, robot, rocket,
    ring, star, sun, seal, tree, tent, tea, umbrella, up, violet, van, under, well, violin, watch, watermelon,
    ox, box, six, yacht, yoyo, yogurt, zip, zoo, zero, rabbit, tiger, ugly)}

# Pictures drawn turned, so that their line reads naturally.
TURNS = {"pen": 40}
