"""Drawing helpers for the component library artwork: colours, shape items, children and button looks.

Everything here returns plain JSON-ready dictionaries in the movie description format.
"""

import math
import os
import re

# The course palette: bright, friendly, and readable on the pale stage colour.
COURSE = "#1A6AA0"
NAVY = "#174A78"
SKY = "#2AA7F2"
GREEN = "#48B81A"
YELLOW = "#FFCC1F"
ORANGE = "#FF9419"
RED = "#F0453A"
PINK = "#F25CB8"
PURPLE = "#9A5CE6"
TEAL = "#14BBA8"
WHITE = "#FFFFFF"
GREY = "#C3CDD5"
GREY_DARK = "#93A1AC"
GREY_LIGHT = "#EEF2F5"

# Plates that carry white writing: deep enough for 4.5 to 1 against it.
GREEN_DEEP = "#2F8418"
ORANGE_DEEP = "#C45200"
SKY_DEEP = "#0872B8"
PINK_DEEP = "#C22E86"
PURPLE_DEEP = "#7D47D1"
TEAL_DEEP = "#00807A"

FONT = "Andika"

_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# The alphabet table, whose colour column gives each letter its one colour everywhere.
LETTERS_TABLE = os.path.join(_ROOT, "assets", "letters.txt")


def _letter_colours():
    out = {}
    with open(LETTERS_TABLE, encoding="utf-8") as f:
        for raw in f:
            # "#" starts a comment at the start of a line or after a blank.
            row = raw.strip()
            row = "" if row.startswith("#") else row.split(" #", 1)[0].strip()
            if not row:
                continue
            cols = [c.strip() for c in row.split("|")]
            out[cols[0].upper()] = "#" + cols[3].upper()
    return out


LETTER_COLOURS = _letter_colours()

# The course's other shared colours, which the course and the intro read too.
COLOURS_TABLE = os.path.join(_ROOT, "assets", "colours.txt")


def read_colours(path):
    """The table's colours by name ("<name> <RRGGBB>" a line, as "#RRGGBB"); a faulty line stops the
    program, naming the file and line."""
    out = {}
    with open(path, encoding="utf-8") as f:
        for n, raw in enumerate(f, 1):
            row = raw.strip()
            row = "" if row.startswith("#") else row.split(" #", 1)[0].strip()
            if not row:
                continue
            m = re.fullmatch(r"([a-z]+) +([0-9A-Fa-f]{6})", row)
            if not m:
                raise SystemExit("%s:%d: write '<name> <RRGGBB>', not '%s'" % (path, n, row))
            out[m.group(1)] = "#" + m.group(2).upper()
    return out


STAGE = read_colours(COLOURS_TABLE)["stage"]


def letter_colour(letter):
    """The letter's colour (capital or small), as the letter pictures and the intro draw it."""
    return LETTER_COLOURS[letter.upper()]


def _rgb(c):
    c = c.lstrip("#")
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def _hex(rgb):
    return "#" + "".join("%02X" % max(0, min(255, int(round(v)))) for v in rgb)


def darker(c, f=0.2):
    return _hex([v * (1 - f) for v in _rgb(c)])


def lighter(c, f=0.3):
    return _hex([v + (255 - v) * f for v in _rgb(c)])


def num(v):
    """Short numbers in path data."""
    r = round(v, 2)
    return str(int(r)) if r == int(r) else str(r)


# --- drawn items --------------------------------------------------------------------------------------

def _paint(item, fill, alpha, line):
    if fill is not None:
        item["fill"] = fill
    if alpha is not None:
        item["fillAlpha"] = alpha
    if line is not None:
        item["line"] = line
    return item


def line(thickness, color, alpha=None):
    out = {"thickness": thickness, "color": color}
    if alpha is not None:
        out["alpha"] = alpha
    return out


def rect(x, y, w, h, fill=None, alpha=None, ln=None):
    return _paint({"rect": [x, y, w, h]}, fill, alpha, ln)


def rrect(x, y, w, h, r, fill=None, alpha=None, ln=None):
    return _paint({"roundRect": [x, y, w, h, r]}, fill, alpha, ln)


def circle(cx, cy, r, fill=None, alpha=None, ln=None):
    return _paint({"circle": [cx, cy, r]}, fill, alpha, ln)


def ellipse(x, y, w, h, fill=None, alpha=None, ln=None):
    return _paint({"ellipse": [x, y, w, h]}, fill, alpha, ln)


def path(d, fill=None, alpha=None, ln=None):
    return _paint({"path": d}, fill, alpha, ln)


def glyph(text, box, size=None):
    out = {"glyph": text, "box": box}
    if size is not None:
        out["size"] = size
    return out


def hollow_frame(w, h, inset, r):
    """A frame over a w x h area with a rounded opening: the opening takes no taps."""
    outer = "M 0 0 H %s V %s H 0 Z" % (num(w), num(h))
    x, y, x2, y2 = inset, inset, w - inset, h - inset
    # The opening runs the other way round, so the winding rule leaves it empty.
    inner = ("M %s %s A %s %s 0 0 0 %s %s V %s A %s %s 0 0 0 %s %s H %s A %s %s 0 0 0 %s %s "
             "V %s A %s %s 0 0 0 %s %s Z") % tuple(map(num, (
                 x + r, y, r, r, x, y + r, y2 - r, r, r, x + r, y2, x2 - r, r, r, x2, y2 - r, y + r, r, r,
                 x2 - r, y)))
    return outer + " " + inner


# --- children -----------------------------------------------------------------------------------------

def _place(child, x, y, sx, sy, frames, name, alpha=None):
    if name:
        child["name"] = name
    if frames is not None:
        child["frames"] = frames
    if x:
        child["x"] = x
    if y:
        child["y"] = y
    if sx != 1:
        child["scaleX"] = sx
    if sy != 1:
        child["scaleY"] = sy
    if alpha is not None:
        child["alpha"] = alpha
    return child


def shape(items, x=0, y=0, sx=1, sy=None, frames=None, name=None):
    return _place({"kind": "shape", "items": list(items)}, x, y, sx, sx if sy is None else sy, frames,
                  name)


def text(t, x, y, w, h, size, color, bold=True, align="center", frames=None, name=None):
    if "\n" not in t:
        # A field draws only inside its box, from a 2-pixel margin down: a box shorter than one line of its
        # size cuts the bottoms of the letters off (the tails of p and y).
        h = max(h, math.ceil(LINE * size) + 3)
    child = {"kind": "text", "text": t, "width": w, "height": h, "font": FONT, "size": size,
             "color": color, "bold": bold, "align": align}
    if "\n" in t:
        child["multiline"] = True
    return _place(child, x, y, 1, 1, frames, name)


# Andika bold runs about 0.54 of its size per character; a line box is about 1.63 of its size high.
ADVANCE = 0.55
LINE = 1.63


def fit_size(label, width, largest):
    return min(largest, int(width / (ADVANCE * max(1, len(label)))))


def label_text(label, x, w, height, largest, color, frames=None, dy=0, smallest=23, name=None):
    """A label centred on y = dy in the band x..x+w: one line when it stays big enough, else two."""
    size = fit_size(label, w, largest)
    lines = [label]
    if size < smallest and " " in label:
        lines = label.split(" ", 1)
        size = min(fit_size(max(lines, key=len), w, largest), int(height / (2 * LINE)))
    leading = 0 if len(lines) == 1 else -round(size * 0.45)
    h = len(lines) * LINE * size + (len(lines) - 1) * leading
    field = text("\n".join(lines), x, dy - h / 2 + 1, w, h + 4, size, color, frames=frames, name=name)
    if leading:
        field["leading"] = leading
    return field


def instance(cls, symbol, x=0, y=0, sx=1, sy=None, frames=None, name=None):
    child = {"kind": "instance", "class": cls, "symbol": symbol}
    return _place(child, x, y, sx, sx if sy is None else sy, frames, name)


def clip(symbol, x=0, y=0, sx=1, sy=None, frames=None, name=None):
    return _place({"kind": "clip", "symbol": symbol}, x, y, sx, sx if sy is None else sy, frames, name)


# --- icons (drawn in a box of about -24..24 around the origin) ----------------------------------------

def stroke(d, thickness, color):
    return path(d, ln=line(thickness, color))


def arrow_right(c):
    # Filled and outlined in the same colour: the round line joins soften the corners.
    return [path("M -19 -8 L 1 -8 L 1 -20 L 21 0 L 1 20 L 1 8 L -19 8 Z", c, ln=line(5, c))]


def arrow_left(c):
    return [path("M 19 -8 L -1 -8 L -1 -20 L -21 0 L -1 20 L -1 8 L 19 8 Z", c, ln=line(5, c))]


def house(c, door):
    return [
        rect(9, -20, 7, 12, c),
        path("M -23 1 L 0 -20 L 23 1 Z", c, ln=line(5, c)),
        rrect(-16, -2, 32, 23, 3, c),
        rrect(-5, 7, 10, 14, 3, door),
    ]


def back_arrow(c):
    # Up one level: a hooked arrow that turns back.
    return [
        stroke("M 15 20 L 15 3 A 11 11 0 0 0 4 -8 L -6 -8", 9, c),
        path("M -23 -8 L -6 -22 L -6 6 Z", c, ln=line(4, c)),
    ]


def refresh_arrow(c):
    r = 15.0
    a0, a1 = math.radians(-60), math.radians(20)
    p0 = (r * math.cos(a0), r * math.sin(a0))
    p1 = (r * math.cos(a1), r * math.sin(a1))
    arc = "M %s %s A %s %s 0 1 1 %s %s" % tuple(map(num, (p1[0], p1[1], r, r, p0[0], p0[1])))
    # The head points along the arc's travel at its end (clockwise on the screen).
    t = (-math.sin(a0), math.cos(a0))
    n = (-t[1], t[0])
    tip = (p0[0] + 11 * t[0], p0[1] + 11 * t[1])
    b1 = (p0[0] - 2 * t[0] + 10 * n[0], p0[1] - 2 * t[1] + 10 * n[1])
    b2 = (p0[0] - 2 * t[0] - 10 * n[0], p0[1] - 2 * t[1] - 10 * n[1])
    head = "M %s %s L %s %s L %s %s Z" % tuple(map(num, (tip[0], tip[1], b1[0], b1[1], b2[0], b2[1])))
    return [stroke(arc, 8, c), path(head, c, ln=line(3, c))]


def page_turn(c, ink, forward):
    """A page with a folded corner and an arrow across it: turn the page."""
    s = 1 if forward else -1
    arrow = "M %s -5 L %s -5 L %s -13 L %s 2 L %s 17 L %s 9 L %s 9 Z" % tuple(
        num(v * s) for v in (-11, 1, 1, 14, 1, 1, -11))
    return [
        path("M -16 -21 L 6 -21 L 17 -10 L 17 22 L -16 22 Z", c, ln=line(4, c)),
        path("M 6 -21 L 6 -10 L 17 -10 Z", ink, alpha=0.4),
        path(arrow, ink, ln=line(3, ink)),
    ]


def headphones(c):
    return [
        stroke("M -17 8 L -17 0 A 17 17 0 0 1 17 0 L 17 8", 6, c),
        rrect(-24, 1, 13, 21, 6, c),
        rrect(11, 1, 13, 21, 6, c),
    ]


def four_squares(c):
    return [rrect(-20, -20, 17, 17, 5, c), rrect(3, -20, 17, 17, 5, c),
            rrect(-20, 3, 17, 17, 5, c), rrect(3, 3, 17, 17, 5, c)]


def cross(c, size=12, thickness=8):
    s = num(size)
    return [stroke("M -%s -%s L %s %s M %s -%s L -%s %s" % (s, s, s, s, s, s, s, s), thickness, c)]


def tick(c, thickness=8):
    return [stroke("M -15 1 L -5 12 L 15 -12", thickness, c)]


def play_triangle(c):
    return [path("M -9 -15 L 15 0 L -9 15 Z", c, ln=line(5, c))]


def pause_bars(c):
    return [rrect(-13, -15, 9, 30, 3, c), rrect(4, -15, 9, 30, 3, c)]


def stop_square(c):
    return [rrect(-12, -12, 24, 24, 4, c)]


def speaker(c, muted=False, mark=RED):
    items = [path("M -19 -7 L -11 -7 L -1 -16 L -1 16 L -11 7 L -19 7 Z", c, ln=line(3, c))]
    if muted:
        items += [stroke("M 6 -7 L 18 5 M 18 -7 L 6 5", 4.5, mark)]
    else:
        items += [stroke("M 5 -7 A 10 10 0 0 1 5 7", 3.5, c), stroke("M 10 -13 A 17 17 0 0 1 10 13", 3.5, c)]
    return items


def return_arrow(c):
    return [
        stroke("M 16 14 L 16 2 A 10 10 0 0 0 6 -8 L -6 -8", 8, c),
        path("M -22 -8 L -7 -20 L -7 4 Z", c, ln=line(4, c)),
    ]


# --- button looks -------------------------------------------------------------------------------------

def round_button(radius, colour, icon, icon_scale=1.0, ring=4):
    """Three looks: 1 up (raised, bright), 2 down (pressed in, darker), 3 disabled (grey, flat).

    `icon(fill)` returns the icon's items drawn around the origin; the button's registration point is its
    centre, so it grows from the middle."""
    r = radius
    up = [
        shape([circle(0, 4, r, darker(colour, 0.3))], frames=1),
        shape([circle(0, 0, r, colour, ln=line(ring, WHITE))], frames=1),
        shape([ellipse(-r * 0.62, -r * 0.86, r * 1.24, r * 0.7, WHITE, 0.35)], frames=1),
        shape(icon(WHITE), sx=icon_scale, frames=1),
    ]
    down = [
        shape([circle(0, 3, r - 1, darker(colour, 0.22), ln=line(ring, lighter(colour, 0.75)))], frames=2),
        shape([ellipse(-r * 0.55, -r * 0.45, r * 1.1, r * 0.5, darker(colour, 0.4), 0.25)], frames=2),
        shape(icon(WHITE), y=4, sx=icon_scale * 0.9, frames=2),
    ]
    off = [
        shape([circle(0, 0, r, GREY, ln=line(ring, GREY_LIGHT))], frames=3),
        shape(icon(GREY_LIGHT), sx=icon_scale, frames=3),
    ]
    return up + down + off


def square_button(size, colour, icon, icon_scale=1.0, corner=18):
    """The same three looks on a rounded square."""
    h = size / 2
    up = [
        shape([rrect(-h, -h + 4, size, size, corner, darker(colour, 0.3))], frames=1),
        shape([rrect(-h, -h, size, size, corner, colour, ln=line(4, WHITE))], frames=1),
        shape([rrect(-h * 0.7, -h * 0.86, size * 0.7, h * 0.55, corner * 0.5, WHITE, 0.35)], frames=1),
        shape(icon(WHITE), sx=icon_scale, frames=1),
    ]
    down = [
        shape([rrect(-h + 1, -h + 4, size - 2, size - 2, corner, darker(colour, 0.22),
                     ln=line(4, lighter(colour, 0.75)))], frames=2),
        shape(icon(WHITE), y=4, sx=icon_scale * 0.9, frames=2),
    ]
    off = [
        shape([rrect(-h, -h, size, size, corner, GREY, ln=line(4, GREY_LIGHT))], frames=3),
        shape(icon(GREY_LIGHT), sx=icon_scale, frames=3),
    ]
    return up + down + off


def pill(w, h, colour, frames=None, ring=WHITE, lip=True):
    """A raised rounded plate centred on the origin."""
    items = []
    if lip:
        items.append(shape([rrect(-w / 2, -h / 2 + 5, w, h, h / 2, darker(colour, 0.3))], frames=frames))
    items.append(shape([rrect(-w / 2, -h / 2, w, h, h / 2, colour, ln=line(4, ring))], frames=frames))
    items.append(shape([rrect(-w / 2 + h * 0.3, -h / 2 + 4, w - h * 0.6, h * 0.32, h * 0.16, WHITE, 0.3)],
                       frames=frames))
    return items
