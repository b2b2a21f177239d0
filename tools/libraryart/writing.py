"""How each letter is written, stroke by stroke in the order a child is taught, and the writing clips
drawn from those strokes: frame by frame the pen moves along the stroke at an even speed, lifts between
strokes, and the last frame holds the finished letter.

Coordinates: the baseline is y 0, capitals and ascenders reach y -100, the small letters' body y -56,
descenders y 40. A stroke is a list of pieces: ("L", x0, y0, x1, y1) a line, ("A", cx, cy, rx, ry, a0, a1)
an arc from angle a0 to a1 in degrees (0 is to the right, 90 down, so a growing angle turns clockwise on
the screen).
"""

import math

from art import WHITE, lighter, num

L, A = "L", "A"

STROKES = {
    # capitals
    "N": [[(L, 0, -100, 0, 0)], [(L, 0, -100, 64, 0), (L, 64, 0, 64, -100)]],
    "O": [[(A, 40, -50, 40, 50, -80, -440)]],
    "P": [[(L, 0, -100, 0, 0)], [(L, 0, -100, 30, -100), (A, 30, -74, 26, 26, -90, 90), (L, 30, -48, 0, -48)]],
    "Q": [[(A, 40, -50, 40, 50, -80, -440)], [(L, 44, -26, 78, 6)]],
    "R": [[(L, 0, -100, 0, 0)], [(L, 0, -100, 30, -100), (A, 30, -74, 26, 26, -90, 90), (L, 30, -48, 4, -48),
                                 (L, 4, -48, 64, 0)]],
    "S": [[(A, 36, -75, 34, 25, -20, -270), (A, 36, -25, 36, 25, -90, 160)]],
    "T": [[(L, 36, -100, 36, 0)], [(L, 0, -100, 72, -100)]],
    "U": [[(L, 0, -100, 0, -34), (A, 33, -34, 33, 34, 180, 0), (L, 66, -34, 66, -100)]],
    "V": [[(L, 0, -100, 36, 0), (L, 36, 0, 72, -100)]],
    "W": [[(L, 0, -100, 22, 0), (L, 22, 0, 46, -100), (L, 46, -100, 70, 0), (L, 70, 0, 92, -100)]],
    "X": [[(L, 0, -100, 70, 0)], [(L, 70, -100, 0, 0)]],
    "Y": [[(L, 0, -100, 36, -50)], [(L, 72, -100, 36, -50), (L, 36, -50, 36, 0)]],
    "Z": [[(L, 0, -100, 70, -100), (L, 70, -100, 0, 0), (L, 0, 0, 70, 0)]],
    # small letters
    "n": [[(L, 0, -56, 0, 0), (L, 0, 0, 0, -34), (A, 22, -34, 22, 22, 180, 360), (L, 44, -34, 44, 0)]],
    "o": [[(A, 26, -28, 26, 28, -80, -440)]],
    "p": [[(L, 0, -56, 0, 40), (L, 0, 40, 0, -28), (A, 24, -28, 24, 28, 180, 540)]],
    "q": [[(A, 24, -28, 24, 28, 0, -360), (L, 48, -28, 48, -56), (L, 48, -56, 48, 40), (L, 48, 40, 60, 30)]],
    "r": [[(L, 0, -56, 0, 0), (L, 0, 0, 0, -34), (A, 20, -34, 20, 20, 180, 300)]],
    "s": [[(A, 22, -42, 20, 14, -20, -270), (A, 22, -14, 22, 14, -90, 160)]],
    "t": [[(L, 18, -86, 18, -12), (A, 31, -12, 13, 12, 180, 45)], [(L, 0, -56, 38, -56)]],
    "u": [[(L, 0, -56, 0, -22), (A, 22, -22, 22, 22, 180, 0), (L, 44, -22, 44, -56), (L, 44, -56, 44, 0)]],
    "v": [[(L, 0, -56, 26, 0), (L, 26, 0, 52, -56)]],
    "w": [[(L, 0, -56, 17, 0), (L, 17, 0, 34, -56), (L, 34, -56, 51, 0), (L, 51, 0, 68, -56)]],
    "x": [[(L, 0, -56, 50, 0)], [(L, 50, -56, 0, 0)]],
    "y": [[(L, 0, -56, 25, -4)], [(L, 50, -56, 12, 40)]],
    "z": [[(L, 0, -56, 48, -56), (L, 48, -56, 0, 0), (L, 0, 0, 48, 0)]],
}


def _piece_points(piece, step=2.0):
    if piece[0] == L:
        _, x0, y0, x1, y1 = piece
        n = max(1, int(math.hypot(x1 - x0, y1 - y0) / step))
        return [(x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * i / n) for i in range(n + 1)]
    _, cx, cy, rx, ry, a0, a1 = piece
    n = max(2, int(abs(a1 - a0) / 360 * 2 * math.pi * max(rx, ry) / step))
    out = []
    for i in range(n + 1):
        a = math.radians(a0 + (a1 - a0) * i / n)
        out.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return out


def stroke_points(letter):
    """Each stroke of the letter as a list of points, centred on x 0."""
    strokes = []
    for stroke in STROKES[letter]:
        pts = []
        for piece in stroke:
            p = _piece_points(piece)
            pts += p if not pts else p[1:]
        strokes.append(pts)
    xs = [x for s in strokes for x, _ in s]
    mid = (min(xs) + max(xs)) / 2
    return [[(x - mid, y) for x, y in s] for s in strokes]


def _length(pts):
    return sum(math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(pts, pts[1:]))


def _cut(pts, d):
    """The first d units of a polyline."""
    out = [pts[0]]
    for a, b in zip(pts, pts[1:]):
        seg = math.hypot(b[0] - a[0], b[1] - a[1])
        if d <= seg:
            t = d / seg if seg else 0
            out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
            return out
        d -= seg
        out.append(b)
    return out


def _d(pts, scale):
    return "M " + " L ".join("%s %s" % (num(x * scale), num(y * scale)) for x, y in pts)


def letter_width(letter):
    xs = [x for s in stroke_points(letter) for x, _ in s]
    return max(xs) - min(xs)


def writing_timeline(letter, colour, scale=1.0, thickness=12, speed=7.0, lift=3, guide=True):
    """The writing clip of a letter: frames 1 and 2 the guide alone (dots where each stroke starts), then
    the pen writes at `speed` units a frame and pauses `lift` frames between strokes; the last frame is the
    finished letter."""
    strokes = stroke_points(letter)
    lengths = [_length(s) for s in strokes]
    ink = {"thickness": thickness, "color": colour}
    base = []
    if guide:
        pale = lighter(colour, 0.8)
        base.append({"kind": "shape", "items": [{"path": _d(s, scale), "line": {"thickness": thickness + 6,
                                                                                "color": pale}}
                                                for s in strokes]})
        dots = []
        for k, s in enumerate(strokes):
            x, y = s[0]
            dots.append({"circle": [round(x * scale, 2), round(y * scale, 2), thickness * 0.55], "fill": "#40A50A",
                         "line": {"thickness": 2, "color": WHITE}})
        base.append({"kind": "shape", "items": dots})
    frames = [[]]  # frame 2: nothing written yet
    for k, s in enumerate(strokes):
        done = [{"path": _d(t, scale), "line": ink} for t in strokes[:k]]
        steps = max(2, int(math.ceil(lengths[k] / speed)))
        for i in range(1, steps + 1):
            part = _cut(s, lengths[k] * i / steps)
            tip = part[-1]
            frames.append(done + [{"path": _d(part, scale), "line": ink},
                                  {"circle": [round(tip[0] * scale, 2), round(tip[1] * scale, 2), thickness * 0.7],
                                   "fill": WHITE, "line": {"thickness": 3, "color": colour}}])
        if k + 1 < len(strokes):
            frames += [done + [{"path": _d(s, scale), "line": ink}]] * lift
    final = [{"path": _d(t, scale), "line": ink} for t in strokes]
    total = len(frames) + 2  # frame 1 is the rest pose again, the last the finished letter
    kids = [dict(c, frames=[1, total]) for c in base]
    for f, items in enumerate(frames, start=2):
        if items:
            kids.append({"kind": "shape", "frames": f, "items": items})
    kids.append({"kind": "shape", "frames": total, "items": final})
    return {"frames": total, "children": kids}
