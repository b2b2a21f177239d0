"""Pieces the review and extra check pages share: word and letter buttons, letters drawn as outlines a
child colours, colour keys, paint pots, answer tiles and slot cells, and the listening rows."""

import json
import os
import re
import sys

import choice
from page import TOP, card, letter_picture, placeholder, sound_button_art, word_picture
from art import (
    NAVY, ORANGE, WHITE, circle, darker, ellipse, headphones, letter_colour, lighter, line, num, path, rect, rrect,
    shape, speaker, text)

_ART = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "libraryart")
sys.path.insert(0, _ART)

import writing  # noqa: E402
from colouring_pictures import INK, PICTURES, TURNS  # noqa: E402

with open(os.path.join(_ART, "lettering.json"), encoding="utf-8") as _f:
    LETTERING = json.load(_f)

# The course's colour table, as the exercises judge it.
COLORS = {"GREEN": "#40A50A", "YELLOW": "#FEE300", "RED": "#FE1200", "BLUE": "#0091FB", "ORANGE": "#FE9F00",
          "PINK": "#FF83EE"}


def const(name):
    return {"$const": "Colors." + name}


def _box(d):
    nums = [float(n) for n in re.findall(r"-?\d+(?:\.\d+)?", d)]
    xs, ys = nums[0::2], nums[1::2]
    return min(xs), min(ys), max(xs), max(ys)


def _letter_place(text, cx, cy, height, width=None):
    d = LETTERING[text]["path"]
    x0, y0, x1, y1 = _box(d)
    s = height / (y1 - y0)
    if width:
        s = min(s, width / (x1 - x0))
    return d, s, cx - (x0 + x1) / 2 * s, cy - (y0 + y1) / 2 * s


def letter_outline(text, cx, cy, height, ink=INK, thickness=7, width=None):
    """A letter drawn as an outline on white, as in a colouring book: a thick ink copy under a white one,
    so the strokes where the font's pieces overlap stay hidden."""
    d, s, x, y = _letter_place(text, cx, cy, height, width)
    return [shape([path(d, ink, ln=line(2 * thickness / s, ink))], x=x, y=y, sx=s),
            shape([path(d, WHITE)], x=x, y=y, sx=s)]


def letter_area(text, height, width=None):
    """The colourable fill of a letter, round the area's origin."""
    d, s, x, y = _letter_place(text, 0, 0, height, width)
    return shape([path(d, "#808080")], x=x, y=y, sx=s)


def clear_card(w, h, r=20):
    """A clear card over a whole area, so a tap anywhere on it counts."""
    return shape([rrect(-w / 2, -h / 2, w, h, r, WHITE, 0)])


def picture_outline(word, cx, cy, size):
    """A colouring-book picture: white shapes with dark outlines."""
    items = []
    for item, kind, extra in PICTURES[word]():
        item = dict(item)
        if kind == "body":
            item["fill"], item["line"] = WHITE, line(4, INK)
        elif kind == "line":
            item["line"] = line(extra, INK)
        else:
            item["fill"] = INK
        items.append(item)
    return {"kind": "shape", "items": items, "x": cx, "y": cy, "scaleX": size / 180, "scaleY": size / 180,
            **({"rotation": TURNS[word]} if word in TURNS else {})}


def picture_area(word, size):
    items = [dict(item, fill="#808080") for item, kind, _ in PICTURES[word]() if kind == "body"]
    out = {"kind": "shape", "items": items, "scaleX": size / 180 * 1.04, "scaleY": size / 180 * 1.04}
    if word in TURNS:
        out["rotation"] = TURNS[word]
    return out


def splodge(cx, cy, colour, w=74, h=34):
    """A paint spot: the colour a letter must be coloured, shown beside it."""
    rx, ry = w / 2, h / 2
    d = ("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z" % tuple(
        map(num, (cx - rx, cy, cx - rx, cy - ry * 1.3, cx - rx * 0.2, cy - ry * 0.9, cx + rx * 0.2, cy - ry,
                  cx + rx * 0.9, cy - ry * 1.2, cx + rx * 1.1, cy - ry * 0.2, cx + rx, cy + ry * 0.2,
                  cx + rx * 0.8, cy + ry * 1.2, cx + rx * 0.1, cy + ry * 0.9, cx - rx * 0.3, cy + ry,
                  cx - rx * 1.0, cy + ry * 1.2, cx - rx * 1.1, cy + ry * 0.5, cx - rx, cy))))
    return shape([path(d, colour, ln=line(3, darker(colour, 0.3))),
                  circle(cx + rx * 1.25, cy - ry * 0.6, 5, colour, ln=line(2, darker(colour, 0.3))),
                  circle(cx - rx * 1.2, cy + ry * 0.9, 4, colour, ln=line(2, darker(colour, 0.3)))])


def instruction(words, size=28, x=60, y=TOP + 12):
    """What to do, in one line or two (split by a newline)."""
    lines = words.count("\n") + 1
    return text(words, x, y, 964 - x, 0 if lines == 1 else int(lines * 1.63 * size) + 4, size, NAVY)


def paint_pot(colour, letter=None, size=76):
    """A palette button with content: a pot of paint in its colour, drawn round the origin, with a letter
    on its label when it says one."""
    s = size / 76
    edge = darker(colour, 0.35)
    items = [rrect(-30 * s, -16 * s, 60 * s, 50 * s, 10 * s, WHITE, ln=line(3, "#6A7C8A")),
             ellipse(-32 * s, -26 * s, 64 * s, 22 * s, colour, ln=line(3, edge)),
             path("M %s %s Q %s %s %s %s" % tuple(map(num, (-20 * s, -16 * s, -22 * s, 2 * s, -12 * s, 4 * s))),
                  None, ln=line(7 * s, colour))]
    kids = [shape([circle(0, 0, size / 2 + 2, WHITE, 0)]), shape(items)]
    if letter:
        kids.append(shape([circle(0, 10 * s, 19 * s, WHITE, ln=line(3, edge))]))
        kids.append(shape([letter_picture(letter, -18 * s, -9 * s, 36 * s)]))
    return kids


def word_button(symbol, word, x, y, size=96, colour=ORANGE, name=None):
    """A picture on a card that says its word, with a small speaker on its corner; drawn round its centre."""
    h = size / 2
    r = 17 if size >= 80 else 12
    kids = [card(-h, -h, size, size),
            shape([word_picture(word, -h + 6, -h + 6, size - 12)]),
            shape([circle(h - 4, h - 4, r, darker(colour, 0.3)), circle(h - 4, h - 6, r, colour,
                                                                        ln=line(3, WHITE))]),
            shape(speaker(WHITE), x=h - 3, y=h - 6, sx=r / 31)]
    return placeholder(symbol, name or symbol, x, y, "BUTTON_WITH_SOUND", controller=True,
                       params={"sound": word + ".mp3"}, children=kids)


def letter_button(symbol, letter, sound, x, y, size=80, upper=False, name=None, colour=None):
    """A letter on a tile that says its sound, with a speaker badge; drawn round its centre."""
    colour = colour or letter_colour(letter)
    h = size / 2
    r = 14 if size >= 70 else 11
    kids = [card(-h, -h, size, size, lighter(colour, 0.88), colour),
            shape([letter_picture(letter, -h + 6, -h + 4, size - 12, upper)]),
            shape([circle(h - 3, -h + 3, r, darker(colour, 0.2), ln=line(3, WHITE))]),
            shape(speaker(WHITE), x=h - 2, y=-h + 3, sx=r / 31)]
    return placeholder(symbol, name or symbol, x, y, "BUTTON_WITH_SOUND", controller=True,
                       params={"sound": sound}, children=kids)


def speaker_button(symbol, sound, x, y, r=22, colour=ORANGE):
    return placeholder(symbol, symbol, x, y, "BUTTON_WITH_SOUND", controller=True, params={"sound": sound},
                       children=sound_button_art(r, colour))


def letter_tile_art(letter, x, y, size, colour=None, upper=False):
    """A letter on a pale tile (artwork, not a button), its top-left corner at x, y."""
    colour = colour or letter_colour(letter)
    return [card(x, y, size, size, lighter(colour, 0.88), colour),
            shape([letter_picture(letter, x + 6, y + 4, size - 12, upper)])]


def picture_tile(word, size, edge):
    """An answer picture: a word's picture on a card, its top-left corner at the origin."""
    return {"frames": 1, "children": [
        card(0, 0, size, size, WHITE, edge),
        shape([word_picture(word, 6, 6, size - 12)]),
    ]}


def letter_answer_tile(letter, size, edge):
    """An answer: a letter on a white tile edged in its group's colour."""
    return {"frames": 1, "children": [
        shape([rrect(0, 4, size, size, 18, darker(edge, 0.25)), rrect(0, 0, size, size, 18, WHITE,
                                                                       ln=line(5, edge))]),
        shape([letter_picture(letter, 8, 6, size - 16)]),
    ]}


def landing_box(size, edge):
    return [shape([rrect(-4, -4, size + 8, size + 8, 22, lighter(edge, 0.85), ln=line(4, edge))]),
            shape([rrect(6, 6, size - 12, size - 12, 14, WHITE, 0.75)])]


def badge(n, cx, cy, colour, r=22):
    return [shape([circle(cx, cy, r, colour, ln=line(3, WHITE))]),
            text(str(n), cx - r, cy - r * 0.9, 2 * r, 0, int(r * 1.15), WHITE)]


def pictured_cards(cells, size, inset=10):
    out = []
    for (x, y), w in cells:
        out.append(card(x, y, size, size))
        out.append(shape([word_picture(w, x + inset, y + inset, size - 2 * inset)]))
    return out


def listening_rows(rows, symbols, choice_symbols, size, gap, line_gap, left, top, band):
    """Rows of pictures with a number badge each; returns (art, row placeholders)."""
    art, placed = [], []
    for r, words in enumerate(rows):
        y = top + r * (size + line_gap)
        for i, w in enumerate(words):
            art.append(card(left + i * (size + gap), y, size, size))
            art.append(shape([word_picture(w, left + i * (size + gap) + 8, y + 8, size - 16)]))
        art += badge(r + 1, left - 50, y + size / 2, band, 24)
        placed.append(choice.row_placeholder(symbols[r], symbols[r], left, y,
                                             [(choice_symbols[i % len(choice_symbols)], i * (size + gap), 0)
                                              for i in range(len(words))]))
    return art, placed


def listen_hint(words, band, size=28):
    """The line that tells the child to start the page audio, with headphones beside it."""
    return [shape([circle(96, TOP + 34, 28, band, ln=line(4, WHITE))]),
            shape(headphones(WHITE), x=96, y=TOP + 34, sx=0.85),
            text(words, 140, TOP + 14, 824, 0, size, NAVY)]


def trace(symbol, letter, cx, baseline, scale, thickness, sound=None):
    """A letter written when tapped: the capital, then the small letter, each a writing clip that starts as
    a pale guide with a dot where each stroke begins; a clear card over both takes the tap. A writing clip
    draws its letter centred on its origin."""
    colour = letter_colour(letter)
    cap, small = letter.upper(), letter
    gap = 16 * scale
    wc, ws = writing.letter_width(cap) * scale, writing.letter_width(small) * scale
    x = cx - (wc + gap + ws) / 2
    kids = [{"kind": "clip", "name": "capital", "x": round(x + wc / 2, 2), "y": baseline,
             "timeline": writing.writing_timeline(cap, colour, scale, thickness=thickness, speed=6.0)},
            {"kind": "clip", "name": "small", "x": round(x + wc + gap + ws / 2, 2), "y": baseline,
             "timeline": writing.writing_timeline(small, colour, scale, thickness=thickness, speed=6.0)}]
    w, top = wc + gap + ws + 24, baseline - 100 * scale - 12
    kids.append(shape([rect(x - 12, top, w, 140 * scale + 24, WHITE, 0)]))
    return placeholder(symbol, symbol, 0, 0, "LETTERS_TRACE_CONTROLLER", controller=True,
                       params={"sound": sound} if sound else None, children=kids)
