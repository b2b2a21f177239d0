#!/usr/bin/env python3
"""Writes the colouring page of every unit's Lesson 3 (Activity 2): three pictures drawn as outlines, two
of them words of the unit's letter, a palette of four crayons, the tick and an acrobat who turns a
somersault over a circus drum painted with one more word of the letter.

    colouring.py --out DIR    # writes DIR/content/{Unit N}/Lesson 3/Activity 2/root.json (the build runs it)

The page is generated so that all thirteen follow one layout; the pictures are in colouring_pictures.py.
"""

import argparse
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from art import WHITE, letter_colour, lighter  # noqa: E402
from colouring_pictures import INK, PICTURES, TURNS  # noqa: E402

# unit, letter, the pictures to colour (1-based), the three pictures bottom first, the acrobat's word,
# and where the letter is heard.
UNITS = [
    (1, "n", [1, 3], ["nut", "mouse", "nest"], "nose", "start"),
    (2, "o", [2, 3], ["nose", "orange", "octapus"], "omelette", "start"),
    (3, "p", [1, 2], ["pen", "parrot", "omelette"], "pony", "start"),
    (4, "q", [1, 3], ["quilt", "pony", "queen"], "quiz", "start"),
    (5, "r", [2, 3], ["quiz", "robot", "rocket"], "ring", "start"),
    (6, "s", [1, 3], ["star", "ring", "sun"], "seal", "start"),
    (7, "t", [1, 2], ["tree", "tent", "seal"], "tea", "start"),
    (8, "u", [1, 2], ["umbrella", "up", "tea"], "under", "start"),
    (9, "v", [1, 2], ["violet", "van", "under"], "violin", "start"),
    (10, "w", [1, 3], ["well", "violin", "watch"], "watermelon", "start"),
    (11, "x", [2, 3], ["watermelon", "ox", "box"], "six", "end"),
    (12, "y", [1, 2], ["yacht", "yoyo", "six"], "yogurt", "start"),
    (13, "z", [1, 3], ["zip", "yogurt", "zoo"], "zero", "start"),
]

# Each unit's page is in its letter's colour (unit 1 is N).
BAND = [letter_colour(chr(ord("N") + u)) for u in range(13)]

CARD_X = [175, 415, 655]
CARD_Y = 318
CARD = 224
CRAYON_X = [170, 258, 346, 434]
CRAYON_Y = 588
TICK = (560, 588)
DRUM = (880, 560)


def line_art(parts, thickness=4):
    items = []
    for item, kind, extra in parts:
        item = dict(item)
        if kind == "body":
            item["fill"] = WHITE
            item["line"] = {"thickness": thickness, "color": INK}
        elif kind == "line":
            item["line"] = {"thickness": extra, "color": INK}
        else:  # dark, text
            item["fill"] = INK
        items.append(item)
    return items


def area(parts):
    # Any fill: the area shows only in the colour it is given, multiplied over the line art.
    return [dict(item, fill="#808080") for item, kind, _ in parts if kind == "body"]


def coloured(parts, thickness=4):
    items = []
    for item, kind, extra in parts:
        item = dict(item)
        if kind == "body":
            item["fill"] = extra
            item["line"] = {"thickness": thickness, "color": INK}
        elif kind == "line":
            item["line"] = {"thickness": extra, "color": INK}
        else:
            item["fill"] = INK
        items.append(item)
    return items


def shape(items, x=0, y=0, scale=1, rotation=0, name=None):
    out = {"kind": "shape", "items": items}
    if name:
        out["name"] = name
    if x:
        out["x"] = x
    if y:
        out["y"] = y
    if scale != 1:
        out["scaleX"] = out["scaleY"] = scale
    if rotation:
        out["rotation"] = rotation
    return out


def text(t, x, y, w, h, size, color, bold=True):
    return {"kind": "text", "text": t, "x": x, "y": y, "width": w, "height": h, "size": size,
            "color": color, "align": "center", "bold": bold}


# --- the acrobat ---------------------------------------------------------------------------------------

LEOTARD, LEOTARD_DARK, SKIN_A, HAIR = "#F0453A", "#B8322A", "#F6C69E", "#6B3A1E"


def acrobat_figure(arms="up"):
    """A child acrobat round the hips (0, 0): legs down, body up, arms in a V or out."""
    limb = lambda d, c, t=13: {"path": d, "line": {"thickness": t, "color": c}}  # noqa: E731
    outline = {"thickness": 3, "color": INK}
    arm_paths = {"up": ("M -8 -44 L -30 -78", "M 8 -44 L 30 -78"),
                 "out": ("M -8 -44 L -40 -50", "M 8 -44 L 40 -50"),
                 "tuck": ("M -8 -44 L -20 -18", "M 8 -44 L 20 -18")}[arms]
    items = [
        limb("M -7 0 L -12 46", INK, 17), limb("M 7 0 L 12 46", INK, 17),
        limb("M -7 0 L -12 46", SKIN_A), limb("M 7 0 L 12 46", SKIN_A),
        limb(arm_paths[0], INK, 15), limb(arm_paths[1], INK, 15),
        limb(arm_paths[0], SKIN_A, 11), limb(arm_paths[1], SKIN_A, 11),
        {"path": "M -16 4 Q -20 -30 -12 -50 L 12 -50 Q 20 -30 16 4 Q 0 12 -16 4 Z", "fill": LEOTARD,
         "line": outline},
        {"path": "M -14 -16 H 14 M -16 -4 H 16", "line": {"thickness": 4, "color": GOLD_A}},
        {"ellipse": [-16, 42, 16, 9], "fill": LEOTARD_DARK, "line": outline},
        {"ellipse": [0, 42, 16, 9], "fill": LEOTARD_DARK, "line": outline},
        {"circle": [0, -68, 17], "fill": SKIN_A, "line": outline},
        {"path": "M -17 -70 Q -16 -90 0 -88 Q 16 -90 17 -70 Q 8 -80 -17 -70 Z", "fill": HAIR,
         "line": outline},
        {"circle": [-6, -68, 2.4], "fill": INK}, {"circle": [6, -68, 2.4], "fill": INK},
        {"path": "M -6 -60 Q 0 -55 6 -60", "line": {"thickness": 2, "color": INK}},
    ]
    return items


GOLD_A = "#F5C518"


def acrobat_clip():
    """Frame 1 and 2 rest on the drum; then a jump, a somersault and a landing on the last frame."""
    frames = 26
    kids = []
    # Rest pose on frames 1, 2 and the last, so a looping play never jumps.
    kids.append({"kind": "clip", "symbol": "AcrobatUp", "frames": [1, 2]})
    for f in range(3, frames):
        t = (f - 3) / (frames - 4)
        lift = -math.sin(math.pi * t) * 150
        turn = 360 * min(1.0, max(0.0, (t - 0.12) / 0.76))
        pose = "AcrobatTuck" if 0.25 < t < 0.75 else ("AcrobatOut" if 0.1 < t < 0.9 else "AcrobatUp")
        kids.append({"kind": "clip", "symbol": pose, "frames": f, "y": round(lift, 1),
                     "rotation": round(turn, 1)})
    kids.append({"kind": "clip", "symbol": "AcrobatUp", "frames": frames})
    return {"kind": "clip", "name": "acrobat", "scaleX": 1.3, "scaleY": 1.3,
            "timeline": {"frames": frames, "children": kids}}


def drum(word):
    """The circus drum the acrobat stands on, painted with its word."""
    x, y = DRUM
    items = [
        {"rect": [-78, -40, 156, 96], "fill": "#F0453A", "line": {"thickness": 4, "color": INK}},
        {"ellipse": [-78, 36, 156, 40], "fill": "#F0453A", "line": {"thickness": 4, "color": INK}},
        {"rect": [-76, 30, 152, 26], "fill": "#F0453A"},
        {"path": "M -78 -40 L -78 56 M 78 -40 L 78 56", "line": {"thickness": 4, "color": INK}},
        {"path": "M -78 -34 L -52 56 L -26 -34 L 0 56 L 26 -34 L 52 56 L 78 -34",
         "line": {"thickness": 5, "color": GOLD_A}},
        {"ellipse": [-78, -60, 156, 40], "fill": "#FFF3D6", "line": {"thickness": 4, "color": INK}},
    ]
    sign = [{"circle": [0, 0, 36], "fill": WHITE, "line": {"thickness": 4, "color": INK}}]
    return [shape(items, x, y),
            shape(sign, x, y + 18, name="drumSign"),
            shape(coloured(PICTURES[word]()), x, y + 18, 0.34, TURNS.get(word, 0), name="drumWord")]


# --- the page ------------------------------------------------------------------------------------------

def instruction(letter, where):
    return "Colour the pictures that %s with %s" % ("end" if where == "end" else "start", letter)


def crayon_placeholder(x):
    return {"kind": "placeholder", "symbol": "PHColorButton", "setup": {"type": "COLOR_BUTTON"},
            "x": x, "y": CRAYON_Y}


def colourable(symbol, sound, x, word):
    parts = PICTURES[word]()
    rot = TURNS.get(word, 0)
    return {"kind": "placeholder", "symbol": symbol, "x": x, "y": CARD_Y,
            "setup": {"type": "COLORABLE_OBJECT", "controller": True, "params": {"sound": sound}},
            # The first shape is the colour; the clear card over the whole picture lets a tap anywhere on it
            # count, the ring's hole and the flower's stem included.
            "children": [shape(area(parts), scale=1.08, rotation=rot),
                         shape([{"roundRect": [-CARD / 2, -CARD / 2, CARD, CARD, 22], "fill": WHITE,
                                 "fillAlpha": 0}])]}


def page(unit, letter, correct, words, acrobat, where):
    band = BAND[unit - 1]
    kids = [{"kind": "clip", "name": "hidden"},
            shape([{"rect": [0, 0, 1024, 768], "fill": "#FFF8E6"},
                   {"rect": [0, 640, 1024, 128], "fill": lighter(band, 0.75)}]),
            text(instruction(letter, where), 60, 98, 700, 66, 36, band)]
    for x, word in zip(CARD_X, words):
        kids.append(shape([{"roundRect": [-CARD / 2, -CARD / 2, CARD, CARD, 22], "fill": WHITE,
                            "line": {"thickness": 4, "color": lighter(band, 0.35)}}], x, CARD_Y))
        kids.append(shape(line_art(PICTURES[word]()), x, CARD_Y, 1.08, TURNS.get(word, 0),
                          name="outline_" + word))
    # The crayons' tray (white, so the picked crayon's glow shows) and the drum lie under the placed
    # components.
    kids.append(shape([{"roundRect": [CRAYON_X[0] - 50, CRAYON_Y - 42, CRAYON_X[-1] - CRAYON_X[0] + 100, 84,
                                      24], "fill": WHITE, "line": {"thickness": 4, "color": lighter(band, 0.35)}}]))
    kids += drum(acrobat)
    palette = {"kind": "placeholder", "symbol": "PHColorPalette",
               "setup": {"type": "COLOR_PALETTE", "controller": True,
                         "params": {"colorsOrder": [{"$const": "Colors." + c}
                                                    for c in ("ORANGE", "YELLOW", "RED", "GREEN")]}},
               "children": [crayon_placeholder(x) for x in CRAYON_X]}
    symbols = ["PHColorableObject", "PHColorableObject2", "PHColorableObject3"]
    exercise = {"kind": "placeholder", "symbol": "PHColorExercise",
                "setup": {"type": "COLOR_EXERCISE_WITH_SOLUTION", "controller": True,
                          "params": {"correctObjects": correct}},
                "children": [palette] +
                            [colourable(symbols[i], words[i] + ".mp3", CARD_X[i], words[i]) for i in range(3)] +
                            [{"kind": "placeholder", "symbol": "PHSolutionButton", "x": TICK[0], "y": TICK[1],
                              "setup": {"type": "SOLUTION_BUTTON"}}]}
    kids.append(exercise)
    kids.append({"kind": "placeholder", "symbol": "PHAcrobat", "x": DRUM[0], "y": DRUM[1] - 106,
                 "setup": {"type": "INTERACTIVE_ANIMATING_MC", "controller": True,
                           "params": {"sound": acrobat + ".mp3"}},
                 "children": [acrobat_clip()]})
    return kids


def into_symbols(node, symbols):
    """A placed symbol holds its children in the symbol table; the placement only names it."""
    if isinstance(node, list):
        return [into_symbols(n, symbols) for n in node]
    if not isinstance(node, dict):
        return node
    node = {k: into_symbols(v, symbols) for k, v in node.items()}
    if node.get("kind") == "placeholder" and "children" in node:
        symbols.setdefault(node["symbol"], {})["children"] = node.pop("children")
    return node


def movie(unit, letter, correct, words, acrobat, where):
    symbols = {
        "PHColorButton": {"bounds": [-32, -50, 64, 100]},
        "PHSolutionButton": {"bounds": [-40, -40, 80, 80]},
        "AcrobatUp": {"children": [shape(acrobat_figure("up"))]},
        "AcrobatOut": {"children": [shape(acrobat_figure("out"))]},
        "AcrobatTuck": {"children": [shape(acrobat_figure("tuck"))]},
    }
    return {
        "comment": "Unit %d, Lesson 3, Activity 2: colouring with solution. Generated by "
                   "tools/libraryart/colouring.py; edit the generator, not this file." % unit,
        "documentClass": "vu.tamble.swf.SWF",
        "frames": 2,
        "symbols": symbols,
        "children": [
            {"kind": "instance", "class": "vu.tamble.props.SWFProps", "name": "props", "frames": 1},
            {"kind": "instance", "class": "orvo.vellix.display.components.Page", "frames": 2,
             "children": into_symbols(page(unit, letter, correct, words, acrobat, where), symbols)},
        ],
    }


def sound_files():
    """The lines of assets/files/colouring.txt: each page's own word files."""
    out = ["# The words of each unit's colouring page (Lesson 3, Activity 2): its three pictures and the",
           "# acrobat's word. Generated by tools/libraryart/colouring.py."]
    for unit, _, _, words, acrobat, _ in UNITS:
        out.append("{Unit %d}/Lesson 3/Activity 2: %s" % (unit, " ".join(words + [acrobat])))
    return "\n".join(out) + "\n"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", required=True, help="writes below it under the same paths as in the repository")
    args = ap.parse_args()
    files = {}
    for u in UNITS:
        path = os.path.join(args.out, "content", "{Unit %d}" % u[0], "Lesson 3", "Activity 2", "root.json")
        files[path] = json.dumps(movie(*u), indent=1, ensure_ascii=False) + "\n"
    files[os.path.join(args.out, "assets", "files", "colouring.txt")] = sound_files()
    for path, text in files.items():
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
