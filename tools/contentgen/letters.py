#!/usr/bin/env python3
"""Writes every unit's letter presentation ("Lesson 1/Activity 1") and the sound files it names:

    letters.py --out DIR   # below DIR: content/{Unit N}/Lesson 1/Activity 1/root.json and assets/files/letters.txt

Page 1 is the presentation: the capital and the small letter drop in, the narration names the letter and
its sound, then the three pictures grow in with their words, and last the two writing boards (the capital
and the small letter written stroke by stroke) answer taps with everything else. Everything a child can
tap on page 1 waits inside the presentation, so nothing can cut the narration short before the pictures
are in. Page 2 is the free colouring of one of the unit's pictures, with four crayons.
"""

import math
import os
import sys

from page import TOP, background, letter_picture, out_path, placeholder, word_picture, write, write_file
from art import (
    NAVY, WHITE, YELLOW, circle, darker, ellipse, letter_colour, lighter, line, num, path, rect, rrect, shape, text)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "libraryart"))

import writing  # noqa: E402
from colouring_pictures import PICTURES, TURNS  # noqa: E402

# unit, letter, the three words in the order of their labels (file name, picture symbol, printed word),
# and the picture the child colours on page 2.
UNITS = [
    (1, "n", [("nut", "PHNut"), ("net", "PHBed"), ("nest", "PHBee")], "nut"),
    (2, "o", [("olive", "PHOlive"), ("orange", "PHOrange"), ("octapus", "PHOctapus")], "orange"),
    (3, "p", [("pen", "PHPen"), ("panda", "PHPanda"), ("parrot", "PHParrot")], "pen"),
    (4, "q", [("question", "PHQuestion"), ("queen", "PHQueen"), ("quilt", "PHQuilt")], "queen"),
    (5, "r", [("rabbit", "PHRabbit"), ("rocket", "PHRocket"), ("robot", "PHRobot")], "robot"),
    (6, "s", [("sun", "PHSun"), ("star", "PHStar"), ("snake", "PHSnake")], "star"),
    (7, "t", [("tree", "PHTree"), ("tent", "PHTent"), ("tiger", "PHTiger")], "tree"),
    (8, "u", [("up", "PHUp"), ("umbrella", "PHUmbrella"), ("ugly", "PHUgly")], "umbrella"),
    (9, "v", [("van", "PHVan"), ("vase", "PHVase"), ("violet", "PHViolet")], "van"),
    (10, "w", [("well", "PHWell"), ("watch", "PHWatch"), ("window", "PHWindow")], "watch"),
    (11, "x", [("ox", "PHOx"), ("box", "PHBox"), ("taxi", "PHTaxi")], "box"),
    (12, "y", [("yoyo", "PHYoyo"), ("yellow", "PHYellow"), ("yacht", "PHYacht")], "yacht"),
    (13, "z", [("zoo", "PHZoo"), ("zebra", "PHZebra"), ("zip", "PHZip")], "zip"),
]
LABELS = ["PHBallLabel", "PHBedLabel", "PHCrocLabel"]
# What is printed and pictured where a file name is spelt otherwise.
SPOKEN = {"octapus": "octopus"}

LETTER_BOX = 180
LETTER_AT = [(150, 250), (330, 250)]
PICTURE = 150
PICTURE_X = [212, 512, 812]
PICTURE_Y = 482
LABEL_Y = 592
BOARD = (490, 112, 470, 264)        # the writing board: x, y, width, height
TRACE_SCALE = 1.3
BASELINE = 318
TRACE_X = [610, 850]
CRAYON_X = [356, 460, 564, 668]


def folder(unit):
    return "{Unit %d}/Lesson 1/Activity 1" % unit


def band(letter):
    return letter_colour(letter.upper())


def hop(frames=16, height=26, squash=0.12):
    """Frame offsets of a little jump: (dy, scaleX, scaleY) for each frame after the rest pose."""
    out = []
    for f in range(frames):
        t = f / (frames - 1)
        lift = -math.sin(math.pi * t) * height
        s = squash * math.sin(2 * math.pi * t)
        out.append((round(lift, 1), round(1 + s, 3), round(1 - s, 3)))
    return out


def animated(rest, moves):
    """A clip whose frames 1 and 2 are the rest pose and whose later frames move it; the last frame is the
    rest pose again, where the animation halts."""
    total = len(moves) + 3
    kids = [dict(rest, frames=[1, 2])]
    for f, (dy, sx, sy) in enumerate(moves, start=3):
        c = dict(rest, frames=f)
        if dy:
            c["y"] = c.get("y", 0) + dy
        if sx != 1:
            c["scaleX"] = sx
        if sy != 1:
            c["scaleY"] = sy
        kids.append(c)
    kids.append(dict(rest, frames=total))
    return {"kind": "clip", "name": "animation", "timeline": {"frames": total, "children": kids}}


def wiggle(frames=20, angle=9):
    return [round(angle * math.sin(2 * math.pi * f / (frames - 1)) * (1 - f / frames), 1) for f in range(frames)]


def picture_clip(word):
    """The word's picture around its centre: it grows from there and then wobbles and hops."""
    rest = shape([word_picture(SPOKEN.get(word, word), -PICTURE / 2, -PICTURE / 2, PICTURE)])
    moves = hop(20, 30, 0.06)
    clip = animated(rest, moves)
    for child, turn in zip(clip["timeline"]["children"][1:-1], wiggle(20)):
        if turn:
            child["rotation"] = turn
    return clip


def letter_clip(letter, upper):
    rest = shape([letter_picture(letter, -LETTER_BOX / 2, -LETTER_BOX / 2, LETTER_BOX, upper=upper)])
    return animated(rest, hop(16, 34, 0.1))


def label_clip(word, colour):
    shown = SPOKEN.get(word, word)
    rest = text(shown, -150, -32, 300, 64, 44, colour)
    # A word pulses: it grows a little and settles.
    moves = [(0, round(1 + 0.14 * math.sin(math.pi * f / 11), 3), round(1 + 0.14 * math.sin(math.pi * f / 11), 3))
             for f in range(12)]
    return animated({"kind": "clip", "children": [rest]}, moves)


def trace_clip(letter, colour):
    return {"kind": "clip", "name": "writing", "x": 0, "y": 0,
            "timeline": writing.writing_timeline(letter, colour, TRACE_SCALE, thickness=11, speed=6.0)}


def item(symbol, kind, x, y, sound, kids):
    return placeholder(symbol, symbol, x, y, kind, controller=True, params={"sound": sound}, children=kids)


def board_art(colour):
    x, y, w, h = BOARD
    top = BASELINE - 100 * TRACE_SCALE
    mid = BASELINE - 56 * TRACE_SCALE
    low = BASELINE + 40 * TRACE_SCALE
    items = [rrect(x, y + 5, w, h, 24, darker(lighter(colour, 0.8), 0.1)),
             rrect(x, y, w, h, 24, lighter(colour, 0.9), ln=line(4, lighter(colour, 0.55)))]
    rule = lambda yy, c, t: path("M %s %s H %s" % (x + 24, num(yy), x + w - 24), ln=line(t, c))  # noqa: E731
    items += [rule(top, "#9CC7E4", 2), rule(low, "#9CC7E4", 2), rule(BASELINE, "#3B7DB0", 3)]
    # The middle line is dashed: a run of short pieces.
    dash = " ".join("M %s %s H %s" % (xx, num(mid), xx + 10) for xx in range(x + 24, x + w - 30, 20))
    items.append(path(dash, ln=line(2, "#9CC7E4")))
    # A pencil lying on the board's top edge says: this is where letters are written. It is drawn flat on
    # the board, with no plate or ring round it, so nobody takes it for a button.
    pencil = [path("M -26 -4 L 18 -4 L 18 4 L -26 4 Z", YELLOW, ln=line(2, NAVY)),
              path("M 18 -4 L 28 0 L 18 4 Z", "#F3D7B0", ln=line(2, NAVY)),
              path("M 25 -1.2 L 28 0 L 25 1.2 Z", NAVY),
              rect(-30, -4, 5, 8, "#F08080")]
    return [shape(items), shape(pencil, x=x + w - 52, y=y + 14)]


def presentation(unit, letter, words):
    colour = band(letter)
    kids = []
    for k, upper in enumerate((True, False)):
        x, y = LETTER_AT[k]
        kids.append(item("PHCapitalA" if upper else "PHSmallA", "ANIMATING_LETTER", x, y, letter + ".mp3",
                         [letter_clip(letter, upper)]))
    for k, (word, symbol) in enumerate(words):
        kids.append(item(symbol, "ANIMATING_IMAGE", PICTURE_X[k], PICTURE_Y, word + ".mp3", [picture_clip(word)]))
    for k, (word, _) in enumerate(words):
        kids.append(item(LABELS[k], "ANIMATING_LABEL", PICTURE_X[k], LABEL_Y, word + ".mp3",
                         [label_clip(word, colour)]))
    for k, (symbol, glyph_) in enumerate((("PHCapitalATrace", letter.upper()), ("PHSmallATrace", letter))):
        # A clear box over the letter's lines takes the taps, between the strokes too.
        w = writing.letter_width(glyph_) * TRACE_SCALE + 60
        hit = shape([rect(-w / 2, -110 * TRACE_SCALE, w, 160 * TRACE_SCALE, WHITE, 0)])
        kids.append(item(symbol, "ANIMATING_TRACE", TRACE_X[k], BASELINE, letter + ".mp3",
                         [trace_clip(glyph_, colour), hit]))
    return placeholder("PHListenPointRepeat", "PHListenPointRepeat", 0, 0, "LISTEN_POINT_REPEAT", controller=True,
                       params={"sound": "theLetter%s.mp3" % letter.upper()}, children=kids)


def page_one(unit, letter, words):
    colour = band(letter)
    art = [background(colour)]
    # Soft spots where the letters land and the pictures come.
    art.append(shape([ellipse(x - 95, y + 70, 190, 26, lighter(colour, 0.85)) for x, y in LETTER_AT]))
    art.append(shape([rrect(x - 96, PICTURE_Y - 88, 192, 176, 26, lighter(colour, 0.9)) for x in PICTURE_X]))
    art += board_art(colour)
    return art + [presentation(unit, letter, words)]


def colourable(word, x, y, scale):
    parts = PICTURES[word]()
    rot = TURNS.get(word, 0)
    body = [dict(i, fill="#808080") for i, kind, _ in parts if kind == "body"]
    area = {"kind": "shape", "items": body, "scaleX": scale, "scaleY": scale}
    if rot:
        area["rotation"] = rot
    # A clear card over the whole picture: a tap anywhere on it colours the picture.
    hit = shape([rrect(-115 * scale, -115 * scale, 230 * scale, 230 * scale, 24, WHITE, 0)])
    return placeholder("PHColorableObject", "PHColorableObject", x, y, "COLORABLE_OBJECT", controller=True,
                       children=[area, hit])


def outline(word, x, y, scale):
    from colouring import line_art
    s = {"kind": "shape", "items": line_art(PICTURES[word](), 4 / scale), "x": x, "y": y, "scaleX": scale,
         "scaleY": scale, "name": "outline_" + SPOKEN.get(word, word)}
    if TURNS.get(word, 0):
        s["rotation"] = TURNS[word]
    return s


def page_two(unit, letter, picture):
    colour = band(letter)
    cx, cy, scale = 512, 358, 1.45
    art = [background(colour),
           text("Pick a crayon and colour the %s!" % SPOKEN.get(picture, picture), 60, TOP + 12, 904, 0, 34, NAVY),
           shape([rrect(cx - 180, cy - 165, 360, 330, 30, WHITE, ln=line(4, lighter(colour, 0.5)))]),
           outline(picture, cx, cy, scale),
           shape([rrect(CRAYON_X[0] - 52, 536, CRAYON_X[-1] - CRAYON_X[0] + 104, 88, 26, WHITE,
                        ln=line(4, lighter(colour, 0.5)))])]
    crayons = [{"kind": "placeholder", "symbol": "PHColorButton", "name": "PHColorButton",
                "setup": {"type": "COLOR_BUTTON"}, "x": x, "y": 580} for x in CRAYON_X]
    palette = placeholder("PHColorPalette", "PHColorPalette", 0, 0, "COLOR_PALETTE", controller=True,
                          params={"colorsOrder": [{"$const": "Colors." + c} for c in ("YELLOW", "BLUE", "RED", "GREEN")]},
                          children=crayons)
    exercise = placeholder("PHColorExercise", "PHColorExercise", 0, 0, "COLOR_EXERCISE", controller=True,
                           children=[palette, colourable(picture, cx, cy, scale)])
    return art + [exercise]


def movie(unit, letter, words, picture):
    return {
        "comment": "Unit %d, Lesson 1, Activity 1: the letter %s. Generated by tools/contentgen/letters.py; "
                   "edit the generator, not this file." % (unit, letter.upper()),
        "documentClass": "vu.tamble.swf.SWF",
        "frames": 3,
        "symbols": {"PHColorButton": {"bounds": [-32, -50, 64, 100]},
                    "Props": {"class": "vu.tamble.props.SWFProps"}},
        "children": [
            {"kind": "instance", "symbol": "Props", "name": "props", "frames": 1},
            {"kind": "instance", "class": "orvo.vellix.display.components.Page", "frames": 2,
             "children": [{"kind": "clip", "name": "hidden"}] + page_one(unit, letter, words)},
            {"kind": "instance", "class": "orvo.vellix.display.components.Page", "frames": 3,
             "children": [{"kind": "clip", "name": "hidden"}] + page_two(unit, letter, picture)},
            {"kind": "clip", "name": "above", "frames": [1, 3]},
        ],
    }


def sound_files():
    out = ["# Each unit's letter presentation (Lesson 1, Activity 1): the narration, the letter's sound and the",
           "# three words. Generated by tools/contentgen/letters.py."]
    for unit, letter, words, _ in UNITS:
        names = ["theLetter" + letter.upper(), letter] + [w for w, _ in words]
        out.append("%s: %s" % (folder(unit), " ".join(names)))
    return "\n".join(out) + "\n"


def main():
    for unit, letter, words, picture in UNITS:
        write(folder(unit), movie(unit, letter, words, picture))
    write_file(out_path("assets", "files", "letters.txt"), sound_files())


if __name__ == "__main__":
    main()
