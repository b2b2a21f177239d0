#!/usr/bin/env python3
"""Writes the three illustrated stories ({Storytime}/Storytime s/Activity 1), their narration scripts and
their sound lists:

    stories.py --out DIR   # below DIR: content/.../root.json, assets/scripts/stories.script, assets/files/stories.txt

A story is four panels on one page. Each panel has its scene, one or two speech bubbles and its sound
spots. A bubble is a rebus: its words are printed, and a small picture stands where a word is said. The
narration of each bubble is a timed script: every word and picture is heard at the time it lights up.

Bubble texts are laid out with pango-view (the same text engine the course draws with), so each picture
sits in the gap its words leave for it.
"""

import functools
import re
import math
import os
import subprocess
import tempfile

from page import movie, out_path, placeholder, word_picture, write, write_file
from art import FONT, NAVY, STAGE, WHITE, circle, ellipse, line, num, path, rect, rrect, shape, text

# --- the stories -----------------------------------------------------------------------------------------
#
# A bubble: its narration file, its lines (text with {2} and {3} where pictures 2 and 3 stand), the words
# its pictures show, its timed items in order, and what the narrator says in the lead-in before the first
# item (a sound a character makes; nothing printed). An item is ("text", start, end, substring[, n]),
# ("picture", start, end, number) or ("mark", start, end, mark[, n]); a text item's speech is its
# substring unless `say` gives another.

def T(start, end, s, n=1, say=None):
    return ("text", start, end, s, n, say)


def P(start, end, number, say=None):
    return ("picture", start, end, number, 1, say)


def M(start, end, s, n=1):
    return ("mark", start, end, s, n, None)


SCHWA = "/ah/"  # "a" said as in "a bee", not as the letter's name

STORIES = {
    1: {
        "title": "Olly's hat",
        "colour": "#7D47D1",
        "parts": [
            {"scene": "sea", "bubbles": [
                {"file": "part1-1", "lines": ["Here's an {2}."], "pictures": {2: "octopus"},
                 "items": [T(860, 1330, "Here's an"), P(1390, 1930, 2), M(1390, 1930, ".")]},
                {"file": "part1-2", "lines": ["His new {2}!"], "pictures": {2: "hat"},
                 "items": [T(500, 1050, "His new"), P(1090, 1900, 2), M(1090, 1900, "!")]},
            ], "spots": [("PHImageWithSound", "octapusHat"), ("PHImageWithSound5", "octapusMoving")]},
            {"scene": "sky", "bubbles": [
                {"file": "part2-1", "lines": ["A {2} flies by."], "pictures": {2: "bee"},
                 "items": [T(160, 290, "A", say=SCHWA), P(480, 990, 2), T(1260, 1910, "flies by.")]},
                {"file": "part2-2", "lines": ["A {2} comes too.", "Hi, Olly!"], "pictures": {2: "parrot"},
                 "items": [T(508, 620, "A", say=SCHWA), P(700, 1130, 2), T(1230, 1830, "comes too."),
                           T(2710, 3640, "Hi, Olly!")]},
            ], "spots": [("PHImageWithSound2", "beeWings"), ("PHImageWithSound3", "parrotWings")]},
            {"scene": "wind", "bubbles": [
                {"file": "part3-1", "lines": ["It's a {2}? A {3}!"], "pictures": {2: "bee", 3: "kite"},
                 "items": [T(380, 950, "It's a"), P(975, 1276, 2), T(1280, 1415, "A", say=SCHWA),
                           P(1525, 2090, 3), M(1525, 2090, "!")]},
                {"file": "part3-2", "lines": ["No, no.  It's his {2}!", "In the tree."], "pictures": {2: "hat"},
                 "items": [T(1540, 2550, "No, no.  It's his"), P(2570, 2960, 2),
                           M(2570, 2960, "!"), T(3170, 3980, "In the tree.")]},
            ], "spots": [("PHImageWithSound4", "beeSurprise"), ("PHImageWithSound6", "parrotScream")]},
            {"scene": "nest", "bubbles": [
                {"file": "part4-1", "lines": ["Oh, look! Now his {2}", "is a {3}!"], "pictures": {2: "hat", 3: "nest"},
                 "items": [T(730, 1390, "Oh, look!"), T(2350, 2820, "Now his"), P(2830, 3200, 2),
                           T(3325, 3665, "is a"), P(3670, 4120, 3), M(3670, 4120, "!", 2)]},
            ], "spots": [("PHImageWithSound7", "wings"), ("PHImageWithSound8", "birds")]},
        ],
    },
    2: {
        "title": "Rob's red skates",
        "colour": "#C22E86",
        "parts": [
            {"scene": "path", "bubbles": [
                {"file": "part1-1", "lines": ["Hello! A {2}", "with red {3}!"], "pictures": {2: "robot", 3: "rollerskates"},
                 "lead": [(900, "Rob's red skates."), (3200, "Beep, boop!")],
                 "items": [T(5045, 5530, "Hello!"), T(6035, 6160, "A", say=SCHWA), P(6195, 6560, 2),
                           T(6575, 6950, "with red"), P(6970, 7370, 3, say="skates"), M(6970, 7370, "!", 2)]},
                {"file": "part1-2", "lines": ["Zoom! A {2}", "and a {3}!"], "pictures": {2: "snake", 3: "tiger"},
                 "lead": [(1500, "Whirr, whirr, whirr!")],
                 "items": [T(5760, 6070, "Zoom!"), T(6940, 7050, "A", say=SCHWA), P(7115, 7730, 2),
                           T(7790, 8430, "and a"), P(8490, 8990, 3), M(8490, 8990, "!", 2)]},
            ], "spots": [("PHImageWithSound", "robot"), ("PHImageWithSound2", "rollerskates")]},
            {"scene": "sleep", "bubbles": [
                {"file": "part2-1", "lines": ["They are asleep."], "pictures": {},
                 "lead": [(300, "Shh!")],
                 "items": [T(2025, 2795, "They are asleep.")]},
            ], "spots": [("PHImageWithSound3", "snakeSleeping"), ("PHImageWithSound4", "tigerSleeping")]},
            {"scene": "rain", "bubbles": [
                {"file": "part3-1", "lines": ["Look! A {2}."], "pictures": {2: "tent"},
                 "items": [T(860, 1410, "Look! A"), P(1420, 1885, 2), M(1420, 1885, ".")]},
                {"file": "part3-2", "lines": ["Rob has an {2}."], "pictures": {2: "umbrella"},
                 "items": [T(1400, 2080, "Rob has an"), P(2100, 2670, 2), M(2100, 2670, ".")]},
            ], "spots": [("PHImageWithSound7", "robotLost"), ("PHImageWithSound6", "robotHood")]},
            {"scene": "fun", "bubbles": [
                {"file": "part4-1", "lines": ["Yawn! A {3}", "and a {2}!"], "pictures": {2: "snake", 3: "tiger"},
                 "items": [T(1755, 2030, "Yawn!"), T(2495, 2535, "A"), P(2575, 2900, 3),
                           T(2930, 3500, "and a"), P(3510, 4120, 2), M(3510, 4120, "!", 2)]},
                {"file": "part4-2", "lines": ["A {3} rides the {2}.", "Whee!"], "pictures": {2: "rollerskates", 3: "tiger"},
                 "items": [T(1060, 1165, "A", say=SCHWA), P(1255, 1860, 3), T(2015, 2720, "rides the"),
                           P(2760, 3360, 2, say="skates"), T(3515, 3940, "Whee!")]},
            ], "spots": [("PHImageWithSound5", "robotOhNo"), ("PHImageWithSound8", "snakeHappy"),
                         ("PHImageWithSound18", "tigerHappy")]},
        ],
    },
    3: {
        "title": "The van to the zoo",
        "colour": "#00807A",
        "parts": [
            {"scene": "road", "bubbles": [
                {"file": "part1-1", "lines": ["Vroom, vroom! Here comes a {2}."], "pictures": {2: "van"},
                 "lead": [(700, "Brrm, brrm!")],
                 "items": [T(2760, 4020, "Vroom, vroom! Here comes a"), P(4050, 4720, 2), M(4050, 4720, ".")]},
                {"file": "part1-2", "lines": ["Who is in it? An {2}!"], "pictures": {2: "ox"},
                 "lead": [(900, "Knock, knock!")],
                 "items": [T(3080, 4195, "Who is in it? An"), P(4260, 5065, 2), M(4260, 5065, "!")]},
            ], "spots": []},
            {"scene": "field", "bubbles": [
                {"file": "part2-1", "lines": ["The ox is late!", "He looks at his {2}."], "pictures": {2: "watch"},
                 "items": [T(955, 2280, "The ox is late!"), T(3230, 4190, "He looks at his"), P(4295, 5160, 2),
                           M(4295, 5160, ".")]},
                {"file": "part2-2", "lines": ["Wait! A {2}", "with a red {3}!"], "pictures": {2: "fox", 3: "yoyo"},
                 "items": [T(470, 860, "Wait!"), T(1730, 1880, "A", say=SCHWA), P(2000, 2600, 2),
                           T(2800, 3550, "with a red"), P(3470, 4115, 3), M(3470, 4115, "!", 2)]},
            ], "spots": [("PHImageWithSound", "oxWatch"), ("PHImageWithSound2", "foxYoyo")]},
            {"scene": "box", "bubbles": [
                {"file": "part3-1", "lines": ["Oops! It falls in a {2}."], "pictures": {2: "box"},
                 "items": [T(340, 1250, "It falls in a"), P(1440, 1850, 2), M(1440, 1850, ".")]},
                {"file": "part3-2", "lines": ["The {2} helps the {3}!"], "pictures": {2: "ox", 3: "fox"},
                 "lead": [(1100, "Hmm, hmm.")],
                 "items": [T(3330, 3675, "The"), P(3775, 4280, 2), T(4565, 5325, "helps the"), P(5430, 6030, 3),
                           M(5430, 6030, "!")]},
            ], "spots": [("PHImageWithSound3", "yoyoBox")]},
            {"scene": "zoo", "bubbles": [
                {"file": "part4-1", "lines": ["Off they go to the {2}!"], "pictures": {2: "zoo"},
                 "items": [T(1170, 2320, "Off they go to the"), P(2565, 3240, 2), M(2565, 3240, "!")]},
                {"file": "part4-2", "lines": ["A {2}", "waves at the {3}!"], "pictures": {2: "zebra", 3: "van"},
                 "items": [T(875, 1040, "A", say=SCHWA), P(1130, 1615, 2), T(1730, 2610, "waves at the"),
                           P(2640, 3250, 3), M(2640, 3250, "!")]},
            ], "spots": [("PHImageWithSound7", "vanZebra"), ("PHImageWithSound8", "vanZebras")]},
        ],
    },
}

# The bubble symbols of each story, in narration order.
BUBBLE_SYMBOLS = {
    1: ["PHStoryBubble1", "PHStoryBubble2", "PHStoryBubble3", "PHStoryBubble4", "PHStoryBubble5",
        "PHStoryBubble6", "PHStoryBubble14"],
    2: ["PHStoryBubble1", "PHStoryBubble2", "PHStoryBubble3", "PHStoryBubble5", "PHStoryBubble6",
        "PHStoryBubble14", "PHStoryBubble8"],
    3: ["PHStoryBubble1", "PHStoryBubble2", "PHStoryBubble3", "PHStoryBubble4", "PHStoryBubble5",
        "PHStoryBubble6", "PHStoryBubble14", "PHStoryBubble8"],
}

# What each sound spot says or sounds like: recordings of utterances.txt, written there by hand.
SPOT_SOUNDS = {
    "octapusHat": "Ta-da! My hat!",
    "octapusMoving": "Wiggle, wiggle, wiggle!",
    "beeWings": "Buzz, buzz, buzz!",
    "parrotWings": "Flap, flap, flap!",
    "beeSurprise": "Oh! Buzz?",
    "parrotScream": "Squawk! Squawk!",
    "wings": "Flutter, flutter!",
    "birds": "Tweet, tweet, tweet!",
    "robot": "Beep, boop! I am Rob!",
    "rollerskates": "Whirr, whirr, whee!",
    "snakeSleeping": "Sss. Zzz.",
    "tigerSleeping": "Zzz. Zzz.",
    "robotLost": "Where am I?",
    "robotHood": "Drip, drop, drip!",
    "robotOhNo": "Oh no! My skates!",
    "snakeHappy": "Sss! Hello, Rob!",
    "tigerHappy": "Roar! This is fun!",
    "oxWatch": "Tick, tock, tick, tock!",
    "foxYoyo": "Up and down, up and down!",
    "yoyoBox": "Bonk! In the box!",
    "vanZebra": "Toot, toot!",
    "vanZebras": "Hello, zebras!",
}

# --- layout --------------------------------------------------------------------------------------------

# The story fills this area; the controller's origin is its top left corner.
AREA_X, AREA_Y, AREA_W, AREA_H = 40, 104, 944, 524
GAP = 8
WIDE, NARROW = 560, AREA_W - 560 - GAP
ROW_H = (AREA_H - GAP) // 2
# Panel centres and sizes, in reading order: a wide and a narrow panel on top, a narrow and a wide below.
PANELS = [(WIDE / 2, ROW_H / 2, WIDE, ROW_H),
          (WIDE + GAP + NARROW / 2, ROW_H / 2, NARROW, ROW_H),
          (NARROW / 2, ROW_H + GAP + ROW_H / 2, NARROW, ROW_H),
          (NARROW + GAP + WIDE / 2, ROW_H + GAP + ROW_H / 2, WIDE, ROW_H)]

TEXT_SIZE = 18
BOLD = True       # bubble words are bold: heavier strokes are easier for a beginner to follow
LINE_H = math.ceil(1.63 * TEXT_SIZE)
PIC = 28          # a rebus picture's side, in panel pixels
PAD = 9           # inside a bubble, round its text
INK = NAVY
SPACE_BEFORE, SPACE_AFTER = 1, 1


@functools.lru_cache(maxsize=None)
def text_width(s):
    """The width pango gives the text in the course's font, size and weight."""
    if not s:
        return 0
    with tempfile.TemporaryDirectory() as d:
        out = os.path.join(d, "m.png")
        font = "Andika%s %dpx" % (" Bold" if BOLD else "", TEXT_SIZE)
        subprocess.run(["pango-view", "--font=" + font, "--margin=0", "-q", "--text=" + s, "-o", out], check=True)
        w = subprocess.run(["identify", "-format", "%w", out], check=True, capture_output=True, text=True).stdout
    return int(w)


def lay_out(lines):
    """The bubble's text (each {n} a run of spaces), its width, and where each picture's centre is."""
    space = text_width("a a") - text_width("aa")
    gap_spaces = max(1, math.ceil((PIC + 6) / space))
    out_lines, centres, widest = [], {}, 0
    for i, line in enumerate(lines):
        built = ""
        rest = line
        while "{" in rest:
            before, after = rest.split("{", 1)
            number, rest = after.split("}", 1)
            built += before
            left = text_width(built) if built.strip() else text_width(built + "x") - text_width("x")
            built += " " * gap_spaces
            right = text_width(built + "x") - text_width("x")
            centres[int(number)] = (2 + (left + right) / 2, 2 + i * LINE_H + LINE_H / 2)
        built += rest
        out_lines.append(built)
        widest = max(widest, text_width(built))
    return "\n".join(out_lines), widest + 6, len(lines) * LINE_H + 6, centres


def bubble(symbol, b, x, y, tail):
    """A speech bubble whose text box starts at (x, y) in the panel; the tail points to (tail)."""
    text_value, w, h, centres = lay_out(b["lines"])
    bw, bh = w + 2 * PAD, h + 2 * PAD
    # The tail leaves the bubble's lower edge towards the speaker, a short way.
    bx = min(max(tail[0], 24), bw - 24)
    dx, dy = tail[0] - bx, tail[1] - bh
    reach = max(1.0, math.hypot(dx, dy))
    tx, ty = bx + dx / reach * min(reach, 26), bh + max(10.0, dy / reach * min(reach, 26))
    body = [path("M %s %s L %s %s L %s %s Z" % (num(bx - 12), num(bh - 2), num(tx), num(ty), num(bx + 12), num(bh - 2)),
                 WHITE, ln=line(2.5, INK)),
            rrect(0, 0, bw, bh, 16, WHITE, ln=line(2.5, INK)),
            path("M %s %s L %s %s" % (num(bx - 10), num(bh - 1.5), num(bx + 10), num(bh - 1.5)), ln=line(4, WHITE))]
    kids = [shape(body, -PAD, -PAD),
            {"kind": "text", "text": text_value, "x": 0, "y": 0, "width": w, "height": h, "font": FONT,
             "size": TEXT_SIZE, "color": INK, "bold": BOLD, "align": "left", "multiline": True}]
    for number in sorted(b["pictures"]):
        cx, cy = centres[number]
        kids.append(shape([word_picture(b["pictures"][number], -PIC / 2, -PIC / 2, PIC)], cx, cy))
    params = {"audio": b["file"] + ".mp3", "props": [record(item) for item in b["items"]]}
    return placeholder(symbol, symbol, x + PAD, y + PAD, "STORY_BUBBLE", controller=True, params=params,
                       children=kids), (bw, bh)


def record(item):
    kind, start, end, value, n, _ = item
    if kind == "picture":
        return {"$record": "KaraokeImageProps", "startTime": start, "endTime": end, "imageIndex": value}
    out = {"$record": "KaraokeTextProps", "startTime": start, "endTime": end, "string": value}
    if n != 1:
        out["occurence"] = n
    return out


def spot(symbol, sound, outline):
    return placeholder(symbol, symbol, 0, 0, "IMAGE_WITH_SOUND", controller=True, params={"sound": sound + ".mp3"},
                       children=[shape(outline)])


def pic(word, cx, cy, size):
    return word_picture(word, cx - size / 2, cy - size / 2, size)


# --- scenes: (what is drawn, where the speakers stand, the outlines of the sound spots) ------------------
# Each is drawn round the panel's centre, in a panel w by h; it returns the drawing, the point each
# bubble's tail points to, and an outline per sound spot in the order the story lists them.

def sky_and_ground(w, h, sky, ground, horizon=0.62):
    top = -h / 2
    return [rrect(-w / 2, top, w, h, 18, sky), rect(-w / 2 + 2, top + h * horizon, w - 4, h * (1 - horizon) - 2, ground)]


def scene(name, w, h):
    L, R, Tp, B = -w / 2, w / 2, -h / 2, h / 2
    if name == "sea":
        d = [rrect(L, Tp, w, h, 18, "#BDE7FA"), path("M %s 10 Q %s 0 0 10 T %s 10 V %s H %s Z" % (L, L / 2, R, B, L),
                                                    "#4FB3E8"),
             rect(L, 70, w, B - 70, "#F3D98B"), circle(R - 60, Tp + 40, 22, "#FFD84A"),
             pic("octopus", 40, 40, 150), pic("hat", 46, -30, 64)]
        return d, [(40, -10), (70, 0)], [[ellipse(12, -60, 68, 56, "#000000")], [ellipse(-32, 0, 144, 110, "#000000")]]
    if name == "sky":
        d = [rrect(L, Tp, w, h, 18, "#CDEBFF"), ellipse(L + 20, 40, 120, 40, WHITE), ellipse(R - 140, 70, 120, 36, WHITE),
             rect(L, B - 30, w, 30, "#A3DB8C"), pic("bee", -80, 40, 80), pic("parrot", 90, 50, 110)]
        return d, [(-80, 10), (80, 10)], [[ellipse(-118, 6, 76, 68, "#000000")], [ellipse(36, -2, 108, 108, "#000000")]]
    if name == "wind":
        d = [rrect(L, Tp, w, h, 18, "#D6EEFF"),
             path("M %s 0 Q -60 -20 0 0 T 150 -10" % (L + 20), ln=line(4, WHITE)),
             path("M %s 30 Q -40 10 20 30 T 160 20" % (L + 30), ln=line(4, WHITE)),
             rect(L, B - 34, w, 34, "#A3DB8C"), pic("tree", 110, 40, 140), pic("hat", 100, -10, 44),
             pic("bee", -130, 80, 54), pic("parrot", -60, 70, 80)]
        return d, [(-130, 60), (-60, 40)], [[ellipse(-158, 52, 56, 56, "#000000")], [ellipse(-100, 30, 80, 80, "#000000")]]
    if name == "nest":
        d = [rrect(L, Tp, w, h, 18, "#D6F1FF"), rect(L, B - 40, w, 40, "#A3DB8C"), circle(L + 60, Tp + 50, 24, "#FFD84A"),
             pic("tree", 150, 20, 190),
             pic("octopus", -150, 70, 100), pic("bee", -60, 20, 50), pic("parrot", 40, 60, 80)]
        # The hat lies upside down in the branches: a nest, with the birds in it.
        d.append(dict(pic("hat", 0, 0, 84), rotate=180, at=(150, -16)))
        d.append(pic("birds", 150, -52, 52))
        return d, [(-150, 30)], [[ellipse(2, 22, 76, 76, "#000000")], [ellipse(112, -76, 76, 48, "#000000")]]
    if name == "path":
        d = sky_and_ground(w, h, "#CFEFFF", "#B9E39F", 0.55) + [
            path("M %s %s Q 0 30 %s %s" % (L, B - 10, R, B - 40), ln=line(16, "#E8D9B5")),
            pic("robot", -120, 30, 110), pic("rollerskates", -120, 100, 60),
            pic("snake", 160, 70, 56), pic("tiger", 220, 60, 56)]
        return d, [(-120, -20), (160, 40)], [[ellipse(-172, -22, 104, 104, "#000000")], [ellipse(-150, 76, 60, 48, "#000000")]]
    if name == "sleep":
        d = sky_and_ground(w, h, "#2E3D73", "#3F7A4A", 0.6) + [
            circle(R - 120, Tp + 80, 18, "#FFF3B0"), circle(R - 112, Tp + 75, 16, "#2E3D73"),
            pic("tree", 0, 10, 150), pic("snake", -90, 90, 70), pic("tiger", 90, 86, 80)]
        return d, [(0, 60)], [[ellipse(-125, 58, 70, 64, "#000000")], [ellipse(50, 48, 80, 76, "#000000")]]
    if name == "rain":
        drops = [path("M %d %d l -4 10" % (x, y), ln=line(3, "#4FA3E0")) for x, y in
                 [(-150, -40), (-100, -20), (-40, -50), (20, -30), (80, -44), (140, -24), (-120, 20), (-20, 10), (60, 16), (150, 30)]]
        d = sky_and_ground(w, h, "#B7C9D6", "#8FCB7A", 0.66) + drops + [
            ellipse(-170, -110, 150, 50, "#E6ECF1"), ellipse(10, -116, 160, 54, "#E6ECF1"),
            pic("tent", 110, 70, 100), pic("robot", -90, 90, 70), pic("umbrella", -90, 38, 56)]
        return d, [(-90, 20), (-90, 40)], [[ellipse(-128, 56, 76, 72, "#000000")], [ellipse(-122, 10, 64, 54, "#000000")]]
    if name == "fun":
        d = sky_and_ground(w, h, "#CFEFFF", "#B9E39F", 0.55) + [
            circle(L + 50, Tp + 44, 22, "#FFD84A"), pic("tiger", 40, 40, 100), pic("rollerskates", 40, 100, 60),
            pic("snake", 180, 80, 70), pic("robot", -170, 50, 100)]
        return d, [(-40, 10), (40, -10)], [[ellipse(-220, 0, 100, 100, "#000000")], [ellipse(145, 50, 70, 60, "#000000")],
                                          [ellipse(-8, -8, 96, 96, "#000000")]]
    if name == "road":
        d = sky_and_ground(w, h, "#CFEFFF", "#B9E39F", 0.6) + [
            rect(L, 50, w, 40, "#8A8F96"), path("M %s 70 H %s" % (L + 10, R - 10), ln=line(3, WHITE)),
            pic("van", 120, 30, 150), pic("ox", 92, 4, 30), pic("tree", -210, 10, 90)]
        return d, [(100, -20), (140, -10)], []
    if name == "field":
        d = sky_and_ground(w, h, "#E3F4FF", "#B9E39F", 0.55) + [
            pic("ox", -90, 84, 90), pic("watch", -38, 74, 32), pic("fox", 80, 94, 64), pic("yoyo", 128, 62, 32)]
        return d, [(-90, 40), (80, 60)], [[ellipse(-58, 54, 40, 40, "#000000")], [ellipse(108, 42, 40, 40, "#000000")]]
    if name == "box":
        d = sky_and_ground(w, h, "#E3F4FF", "#B9E39F", 0.55) + [
            pic("box", 0, 80, 90), pic("yoyo", 0, 40, 36), pic("ox", -120, 60, 100), pic("fox", 120, 70, 80)]
        return d, [(0, 40), (-110, 10)], [[ellipse(-44, 36, 88, 84, "#000000")]]
    if name == "zoo":
        d = sky_and_ground(w, h, "#CFEFFF", "#B9E39F", 0.55) + [
            pic("zoo", 170, 20, 150), pic("zebra", 170, 90, 70), pic("van", -110, 70, 130),
            pic("ox", -150, 40, 40), pic("fox", -80, 40, 36)]
        return d, [(-110, 20), (150, 60)], [[ellipse(-178, 22, 136, 96, "#000000")], [ellipse(134, 54, 72, 72, "#000000")]]
    raise ValueError(name)


def panel(story, index, part, symbols_used):
    cx, cy, w, h = PANELS[index]
    drawing, tails, outlines = scene(part["scene"], w, h)
    colour = story["colour"]
    # The drawing in order; an item turned on its own is a shape of its own.
    pieces, run = [], []
    for item in drawing:
        if "rotate" in item:
            if run:
                pieces.append(shape(run))
                run = []
            turned = shape([{k: v for k, v in item.items() if k not in ("rotate", "at")}], *item["at"])
            turned["rotation"] = item["rotate"]
            pieces.append(turned)
        else:
            run.append(item)
    if run:
        pieces.append(shape(run))
    kids = pieces + [
            shape([rrect(-w / 2, -h / 2, w, h, 18, ln=line(4, colour))]),
            # The panel's number, so a child can follow the story round.
            shape([circle(-w / 2 + 24, -h / 2 + 24, 16, colour, ln=line(3, WHITE))]),
            text(str(index + 1), -w / 2 + 8, -h / 2 + 9, 32, 0, 18, WHITE)]
    kids.append(placeholder("PHReturnButton", "PHReturnButton", w / 2 - 30, -h / 2 + 30, "RETURN_BUTTON"))
    # Bubbles along the top, side by side in a wide panel and one under the other in a narrow one, clear
    # of the return button.
    symbols = [symbols_used.pop(0) for _ in part["bubbles"]]
    sizes = [bubble(sym, b, 0, 0, (0, 0))[1] for sym, b in zip(symbols, part["bubbles"])]
    x, y = -w / 2 + 48, -h / 2 + 12
    for k, (sym, b, tail, (bw, bh)) in enumerate(zip(symbols, part["bubbles"], tails, sizes)):
        if k and w >= 400 and x + bw > w / 2 - 62:
            # No room beside the first: the second goes under it.
            x, y = -w / 2 + 48, y + sizes[0][1] + 10
        bx = min(x, w / 2 - 62 - bw)
        kids.append(bubble(sym, b, bx, y, (tail[0] - bx, tail[1] - y))[0])
        if w >= 400:
            x += bw + 14
        else:
            y += bh + 10
    for (symbol, sound), outline in zip(part["spots"], outlines):
        kids.append(spot(symbol, sound, outline))
    return placeholder("PHStoryPart%d" % (index + 1), "PHStoryPart%d" % (index + 1), cx, cy, "STORY_PART",
                       controller=True, children=kids)


def story_movie(s):
    story = STORIES[s]
    symbols_used = list(BUBBLE_SYMBOLS[s])
    parts = [panel(story, i, part, symbols_used) for i, part in enumerate(story["parts"])]
    page = [shape([rect(0, 0, 1024, 768, STAGE), rect(0, 0, 1024, 300, "#9FD7F9", 0.5),
                   rrect(AREA_X - 10, AREA_Y - 10, AREA_W + 20, AREA_H + 20, 24, WHITE, 0.85)]),
            placeholder("PHStoryController", "PHStoryController", AREA_X, AREA_Y, "STORY_CONTROLLER",
                        controller=True, children=parts)]
    symbols = {"PHReturnButton": {"bounds": [-22, -22, 44, 44]}}
    comment = ("Storytime %d: \"%s\", a story in four panels. Generated by tools/contentgen/stories.py; edit the "
               "generator, not this file." % (s, story["title"]))
    return movie(comment, symbols, page)


# --- narration -------------------------------------------------------------------------------------------

def speech(item, pictures):
    kind, _, _, value, _, say = item
    if say:
        return say
    if kind == "picture":
        return "@" + ("octapus" if pictures[value] == "octopus" else pictures[value])
    # Said in one breath: the voice would stop at every comma and full stop.
    return " ".join(re.sub(r"[,.!?:;]", " ", value).split())


def script_id(s, file):
    return "story%d_%s" % (s, file.replace("-", "_"))


def scripts():
    out = ["# Generated by tools/contentgen/stories.py: the narration of every story bubble, each word and",
           "# picture heard at the time it lights up."]
    for s, story in STORIES.items():
        for part in story["parts"]:
            for b in part["bubbles"]:
                out.append("")
                out.append("script " + script_id(s, b["file"]))
                # The narration runs on past its last item, so the last highlight is seen to its end.
                out.append("length %d" % (max(i[2] for i in b["items"]) + 400))
                # Story speech as slow as its times allow: a piece that cannot fit at this pace is said as
                # much faster as it must be, down to the fastest.
                out.append("pace %s" % b.get("pace", 1.5))
                out.append("fastest 0.45")
                lines = [(start, None, words) for start, words in b.get("lead", [])]
                items = [i for i in b["items"] if i[0] != "mark"]
                for k, item in enumerate(items):
                    _, start, end, _, _, _ = item
                    # A piece starts with its highlight and may run on until just before the next one
                    # starts; the last one is over by its own end.
                    stop = None if k + 1 < len(items) else end
                    lines.append((start, stop, speech(item, b["pictures"])))
                merged = []
                for start, stop, words in sorted(lines, key=lambda l: l[0]):
                    # A piece that leaves no room to be said (the 40 ms "A") is said with the one after it.
                    if merged and start - merged[-1][0] < 100:
                        prev = merged.pop()
                        plain = lambda w: w.replace("/ah/", "a").replace("@octapus", "octopus").replace("@", "")  # noqa: E731
                        merged.append((prev[0], stop, plain(prev[2]) + " " + plain(words)))
                        continue
                    merged.append((start, stop, words))
                for start, stop, words in merged:
                    out.append(("%d-%d %s" % (start, stop, words)) if stop else ("%d %s" % (start, words)))
    return "\n".join(out) + "\n"


def sound_files():
    out = ["# The stories: each bubble's narration and each sound spot's sound. Generated by",
           "# tools/contentgen/stories.py."]
    for s, story in STORIES.items():
        files = []
        for part in story["parts"]:
            files += ["%s=%s" % (b["file"], script_id(s, b["file"])) for b in part["bubbles"]]
            files += ["%s=spot_%s" % (sound, sound) for _, sound in part["spots"]]
        out.append("{Storytime}/Storytime %d/Activity 1: %s" % (s, " ".join(files)))
    return "\n".join(out) + "\n"


def spot_utterances():
    return "\n".join("spot_%s: %s" % (k, v) for k, v in SPOT_SOUNDS.items())


def check():
    """Every text item's substring occurs in its bubble's text as often as its occurrence number."""
    for s, story in STORIES.items():
        for part in story["parts"]:
            for b in part["bubbles"]:
                full = lay_out(b["lines"])[0]
                for kind, _, _, value, n, _ in b["items"]:
                    if kind != "picture":
                        assert full.count(value) >= n, (s, b["file"], value)
                        # The n-th occurrence, searched from one past the last find, is the one meant.
                        at = -1
                        for _ in range(n):
                            at = full.find(value, at + 1)
                        assert at >= 0


def main():
    check()
    for s in STORIES:
        write("{Storytime}/Storytime %d/Activity 1" % s, story_movie(s))
    write_file(out_path("assets", "scripts", "stories.script"), scripts())
    write_file(out_path("assets", "files", "stories.txt"), sound_files())
    print("utterances.txt lines for the sound spots:\n" + spot_utterances())


if __name__ == "__main__":
    main()
