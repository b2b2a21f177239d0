#!/usr/bin/env python3
"""Writes every unit's picture scene ("Lesson 1/Activity 2"), what its bubbles and people say, and the
sound files it names:

    scenes.py --out DIR   # below DIR: content/{Unit N}/Lesson 1/Activity 2/root.json, assets/files/scenes.txt and
                          # the scenes' block of assets/utterances.txt

The page is one picture: the scene on the left, its three speech bubbles along the sky and its people and
things below; a tap on any of them plays its little animation and says its sentence or word. The exercise
of the unit stands in the panel on the right. A clip shows what its sound says, whatever its symbol is
called (the symbol names come from the template).
"""

import math
import os
import re

import choice
import tapmatch
from letters import SPOKEN, animated, hop, wiggle
from page import ROOT, SOLUTION_SYMBOL, card, out_path, placeholder, word_picture, write, write_file
from art import (
    GREY_LIGHT, NAVY, STAGE, WHITE, circle, darker, glyph, letter_colour, lighter, line, path, rect, rrect, shape,
    speaker, text)
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "libraryart"))
from colouring import line_art  # noqa: E402
from colouring_pictures import PICTURES, TURNS  # noqa: E402

SCENE = (36, 100, 620, 532)     # x, y, width, height of the scene
PANEL = (668, 100, 322, 532)    # the exercise's panel
BUBBLE_W, BUBBLE_H = 196, 112

# Who or what each sound shows: a word picture, or an emoji where the course has no picture of its own.
FIGURES = {
    "boy": ("word", "boy"), "boy1": ("word", "boy"), "boy2": ("glyph", "\U0001F466\U0001F3FD"),
    "girl": ("word", "girl"), "girl1": ("word", "girl"), "girl2": ("glyph", "\U0001F467\U0001F3FE"),
    "man": ("word", "man"), "woman": ("word", "woman"), "kids": ("word", "kids"),
    "teacher": ("word", "teacher"), "magician": ("word", "magician"), "monster": ("word", "monster"),
}

# unit: sky, ground, scenery [(what, x, y, size)], bubbles [(symbol, file, text, depth)],
# clips [(symbol, file or None, figure, x, y, size, depth)], the exercise, what the people say.
UNITS = {
    1: dict(sky="#BFE6FF", ground="#8FD16F",
            scenery=[("word:tree", 150, 330, 300), ("glyph:\U0001F33C", 560, 600, 40), ("glyph:\U0001F33C", 80, 600, 36)],
            bubbles=[("PHBubble1", "bubbleNest", "Look! A nest in the tree."),
                     ("PHBubble2", "bubbleNet", "I have a big net."),
                     ("PHBubble3", "bubbleNut", "The nut is in the nest.")],
            clips=[("PHBoy", "boy", "boy", 470, 480, 190), ("PHNest", "nest", "word:nest", 170, 300, 100),
                   ("PHNet", "net", "word:net", 580, 430, 120), ("PHNut", "nut", "word:nut", 300, 570, 70)],
            lines={"boy": "I can catch it with my net!"},
            exercise=("colour", ["GREEN", "BLUE", "RED"], ["nut", "nest", "nose"])),
    2: dict(sky="#7FD0F5", ground="#F3D9A0",
            scenery=[("glyph:\U0001FAA8", 330, 540, 150), ("glyph:\U0001F420", 110, 330, 60),
                     ("glyph:\U0001F30A", 560, 300, 70), ("glyph:\U0001F41A", 560, 600, 44)],
            bubbles=[("PHBubble1", "bubble2", "Look at the octopus!"),
                     ("PHBubble2", "bubble3", "It sits on a rock."),
                     ("PHBubble3", "bubble1", "The octopus is orange.")],
            clips=[("PHBoy1", "boy1", "boy", 120, 500, 170), ("PHBoy2", "boy2", "boy2", 540, 500, 160),
                   ("PHOctopus", "octopus", "word:octopus", 330, 430, 150)],
            lines={"boy1": "Oh! An octopus!", "boy2": "It has eight arms!"},
            exercise=("choice", "o", [["octopus", "cat"], ["sun", "orange"], ["ball", "olive"]], [1, 2, 2])),
    3: dict(sky="#CDEFD0", ground="#9BD67E",
            scenery=[("glyph:\U0001F38B", 90, 330, 150), ("glyph:\U0001F334", 560, 300, 150)],
            bubbles=[("PHBubble1", "bubblePen", "I draw with my pen."),
                     ("PHBubble2", "bubbleParrot", "The parrot is green."),
                     ("PHBubble3", "bubblePanda", "The panda is black and white.")],
            clips=[("PHGirl", "girl", "girl", 140, 500, 170), ("PHMan", "man", "man", 520, 480, 180),
                   ("PHPanda", "panda", "word:panda", 320, 470, 140), ("PHParrot", "parrot", "word:parrot", 560, 290, 90),
                   ("PHPen", "pen", "word:pen", 230, 560, 60)],
            lines={"girl": "I have a pink pen.", "man": "Look at the panda!"},
            exercise=("choice", "p", [["hat", "pen"], ["dog", "panda"], ["parrot", "fish"]], [2, 2, 1])),
    4: dict(sky="#FFE9B8", ground="#D9B98C",
            scenery=[("glyph:\U0001F3EB", 330, 300, 150), ("glyph:\U0001F4DA", 600, 600, 44)],
            bubbles=[("PHBubble1", "bubble2", "The queen has a quilt."),
                     ("PHBubble2", "bubble1", "Hello, Queen!"),
                     ("PHBubble3", "bubble3", "The kids are very quiet.")],
            clips=[("PHKids", "kids", "kids", 330, 500, 170), ("PHQueen", "queen", "word:queen", 120, 470, 180),
                   ("PHQuilt", "quilt", "word:quilt", 200, 590, 70), ("PHTeacher", "teacher", "teacher", 540, 480, 180)],
            lines={"kids": "Hello, Queen!", "teacher": "Quiet, please!"},
            exercise=("colour", ["GREEN", "BLUE", "RED"], ["queen", "quilt"])),
    5: dict(sky="#3A2F6B", ground="#B8324A",
            scenery=[("glyph:\u2B50", 80, 290, 40), ("glyph:\u2728", 560, 290, 44), ("glyph:\U0001F3A9", 470, 600, 50)],
            bubbles=[("PHBubble1", "bubble3", "The red rocket goes up!"),
                     ("PHBubble2", "bubble2", "The robot can run."),
                     ("PHBubble3", "bubble1", "A rabbit in the hat!")],
            clips=[("PHBoyBall", "girl", "girl", 90, 520, 140), ("PHGirlBed", "boy", "boy", 570, 520, 140),
                   ("PHMagician", "magician", "magician", 330, 450, 180), ("PHRabbit", "rabbit", "word:rabbit", 440, 575, 70),
                   ("PHRobot", "robot", "word:robot", 190, 380, 100), ("PHRocket", "rocket", "word:rocket", 480, 340, 100)],
            lines={"girl": "I like the rabbit!", "boy": "Look at the robot!", "magician": "Ta-da! A rabbit!"},
            exercise=("tap", ["rabbit", "robot", "rocket"])),
    6: dict(sky="#FFD38A", ground="#F4E1A6",
            scenery=[("glyph:\U0001F335", 580, 460, 130), ("glyph:\U0001FAA8", 120, 590, 60)],
            bubbles=[("PHBubble1", "bubble1", "The sun is hot."),
                     ("PHBubble2", "bubble2", "The snake is in the sand."),
                     ("PHBubble3", "bubble3", "I see a star!")],
            clips=[("PHGirl", "sun", "word:sun", 140, 320, 140), ("PHSnake", "snake", "word:snake", 320, 520, 150),
                   ("PHStar", "star", "word:star", 520, 300, 90)],
            lines={},
            exercise=("choice", "s", [["cat", "sun"], ["star", "ball"], ["hat", "snake"]], [2, 1, 2])),
    7: dict(sky="#CBEFC8", ground="#78C25A",
            scenery=[("glyph:\U0001F332", 580, 330, 120)],
            foreground=[("glyph:\U0001F33F", 200, 610, 60), ("glyph:\U0001F33F", 450, 612, 56)],
            bubbles=[("PHBubble1", "bubble1", "The tiger is by the tree.", True),
                     ("PHBubble2", "bubble2", "The tent is big."),
                     ("PHBubble3", "bubble3", "Hello, tiger!")],
            clips=[("PHGirl", "girl", "girl", 540, 520, 150, True), ("PHTent", "tent", "word:tent", 360, 480, 170, True),
                   ("PHTiger", "tiger", "word:tiger", 180, 540, 130, True), ("PHTree", "tree", "word:tree", 140, 350, 200, True)],
            lines={"girl": "I am in the tent."},
            exercise=("colour", ["GREEN", "BLUE", "RED"], ["tent", "tree"])),
    8: dict(sky="#A9B8C9", ground="#7DAA6A",
            scenery=[("glyph:\U0001F327", 120, 300, 90), ("glyph:\U0001F327", 520, 290, 80), ("glyph:\U0001F4A7", 330, 320, 40)],
            bubbles=[("PHBubble1", "bubble1", "The umbrella is up.", True),
                     ("PHBubble2", "bubble2", "The monster is under it."),
                     ("PHBubble3", "bubble3", "It is not ugly. It is funny!")],
            clips=[("PHTent", "boy", "boy", 200, 510, 170, True), ("PHTiger", "boy", "word:umbrella", 205, 395, 170, True),
                   ("PHTree", "monster", "monster", 470, 510, 170, True)],
            lines={"boy": "My umbrella is up!", "monster": "I am not ugly!"},
            exercise=("colour", ["GREEN", "BLUE", "RED"], ["umbrella", "up"])),
    9: dict(sky="#D7E9FF", ground="#B7B7B7",
            scenery=[("glyph:\U0001F3E1", 540, 330, 130), ("glyph:\U0001F333", 90, 320, 110)],
            bubbles=[("PHBubble1", "bubble1", "The violet is in the vase.", True),
                     ("PHBubble2", "bubble2", "The van is very big.", True),
                     ("PHBubble3", "bubble3", "Vroom! Vroom!")],
            clips=[("PHGirl", "girl1", "girl", 110, 520, 160), ("PHSnake", "girl2", "girl2", 540, 520, 150, True),
                   ("PHStar", "boy", "boy", 320, 540, 140, True)],
            scenery_after=[("word:van", 320, 400, 170), ("word:vase", 560, 420, 60), ("word:violet", 90, 430, 60)],
            lines={"girl1": "I have a violet.", "girl2": "I have a vase.", "boy": "I can drive the van!"},
            exercise=("choice", "v", [["fox", "van"], ["egg", "vase"], ["violet", "dog"]], [2, 2, 1])),
    10: dict(sky="#C6F0FF", ground="#92D37A",
             scenery=[("glyph:\U0001F3E0", 500, 360, 200)],
             bubbles=[("PHBubble1", "bubble1", "Water is in the well.", True),
                      ("PHBubble2", "bubble2", "Look at my watch!"),
                      ("PHBubble3", "bubble3", "Wave at the window!")],
             clips=[("PHTent", "boy", "boy", 320, 510, 160, True), ("PHTiger", None, "glyph:\U0001FAB1", 200, 596, 64, True),
                    ("PHTree", "watch", "word:watch", 380, 430, 60, True), ("PHWell", "well", "word:well", 120, 480, 150, True),
                    ("PHWindow", "window", "word:window", 520, 360, 70, True)],
             lines={"boy": "I have a new watch."},
             exercise=("colour", ["GREEN", "BLUE", "RED"], ["well", "watch", "watermelon"])),
    11: dict(sky="#FFE3A3", ground="#9FA8B0",
             scenery=[("glyph:\U0001F3E2", 560, 330, 140), ("glyph:\U0001F98A", 440, 590, 50)],
             bubbles=[("PHBubble1", "bubble1", "The ox is next to the box."),
                      ("PHBubble2", "bubble2", "The taxi is yellow."),
                      ("PHBubble3", "bubble3", "The fox is in the box!", True)],
             clips=[("PHBoyBall", "taxi", "word:taxi", 330, 380, 150), ("PHBoyBee", "ox", "word:ox", 150, 500, 160),
                    ("PHGirlBed", "box", "word:box", 330, 560, 90), ("PHMagician", "boy", "boy", 550, 510, 150, True)],
             lines={"boy": "Taxi! Taxi!"},
             exercise=("tap", ["ox", "box", "taxi"])),
    12: dict(sky="#9EDCFF", ground="#F3DDA0",
             scenery=[("word:yacht", 330, 320, 140), ("glyph:\U0001F30A", 120, 330, 60)],
             bubbles=[("PHBubble1", "bubble1", "The yacht is yellow.", True),
                      ("PHBubble2", "bubble2", "The yoyo goes up and down."),
                      ("PHBubble3", "bubble3", "Yes! I can do it!")],
             clips=[("PHTent", "boy", "boy", 180, 510, 180, True), ("PHTiger", "girl", "girl", 480, 510, 180, True)],
             scenery_after=[("word:yoyo", 270, 540, 60)],
             lines={"boy": "Look at my yoyo!", "girl": "I like yellow!"},
             exercise=("colour", ["YELLOW", "BLUE", "RED"], ["yacht", "yoyo", "yogurt"])),
    13: dict(sky="#D9F2C2", ground="#C8B27A",
             scenery=[("glyph:\U0001F3AA", 330, 300, 110)],
             bubbles=[("PHBubble1", "bubble1", "The zebra is at the zoo.", True),
                      ("PHBubble2", "bubble2", "Zoom! The zebra can run."),
                      ("PHBubble3", "bubble3", "The lion is at the zoo too.")],
             clips=[("PHLion", "lion", "word:lion", 110, 360, 110, True), ("PHTent", "zebra", "word:zebra", 330, 470, 150, True),
                    ("PHTiger", "boy", "boy", 560, 540, 120, True), ("PHTree", "woman", "woman", 450, 540, 130, True),
                    ("PHWell", "elephant", "word:elephant", 140, 540, 150, True),
                    ("PHWindow", "giraffe", "word:giraffe", 560, 370, 130, True)],
             lines={"boy": "I love the zoo!", "woman": "Zip up your coat!"},
             exercise=("colour", ["GREEN", "BLUE", "RED"], ["zoo"])),
}


def folder(unit):
    return "{Unit %d}/Lesson 1/Activity 2" % unit


def letter_of(unit):
    return chr(ord("n") + unit - 1)


def picture(what, size):
    """A word picture or an emoji, in a square around the origin."""
    kind, name = what.split(":", 1) if ":" in what else ("char", what)
    box = [-size / 2, -size / 2, size, size]
    if kind == "word":
        return word_picture(SPOKEN.get(name, name), -size / 2, -size / 2, size)
    if kind == "glyph":
        return glyph(name, box)
    how, value = FIGURES[name]
    return word_picture(value, -size / 2, -size / 2, size) if how == "word" else glyph(value, box)


def figure_clip(what, size):
    rest = shape([picture(what, size)])
    clip = animated(rest, hop(18, size * 0.2, 0.06))
    for child, turn in zip(clip["timeline"]["children"][1:-1], wiggle(18, 7)):
        if turn:
            child["rotation"] = turn
    return clip


def wrap(sentence, width=15):
    lines, line_ = [], ""
    for word in sentence.split():
        if line_ and len(line_) + 1 + len(word) > width:
            lines.append(line_)
            line_ = word
        else:
            line_ = (line_ + " " + word).strip()
    return lines + [line_]


def bubble_clip(sentence, colour):
    """A speech bubble with its sentence and a speaker badge, drawn round its centre; tapped, it swells
    and settles."""
    w, h = BUBBLE_W, BUBBLE_H
    body = [path("M %s %s L %s %s L %s %s Z" % (-20, h / 2 - 8, -34, h / 2 + 22, 6, h / 2 - 8), WHITE,
                 ln=line(3, colour)),
            rrect(-w / 2, -h / 2, w, h, 30, WHITE, ln=line(3, colour)),
            rect(-26, h / 2 - 12, 30, 8, WHITE)]
    lines, size = wrap(sentence), 22
    if len(lines) > 2:
        lines, size = wrap(sentence, 17), 19
    tall = len(lines) * size * 1.7
    field = text("\n".join(lines), -w / 2 + 6, -tall / 2 - 2, w - 12, tall, size, NAVY)
    badge = [circle(w / 2 - 14, -h / 2 + 12, 15, colour, ln=line(2, WHITE))]
    kids = [shape(body), field, shape(badge), shape(speaker(WHITE), x=w / 2 - 14, y=-h / 2 + 12, sx=0.45)]
    moves = [(0, round(1 + 0.1 * math.sin(math.pi * f / 13), 3), round(1 + 0.1 * math.sin(math.pi * f / 13), 3))
             for f in range(14)]
    return animated({"kind": "clip", "children": kids}, moves)


def scene_placeholder(symbol, sound, x, y, kids, depth=False):
    out = placeholder(symbol, symbol, x, y, "INTERACTIVE_ANIMATING_MC", controller=True,
                      params={"sound": sound + ".mp3"} if sound else None, children=kids)
    if depth:
        out["setup"]["depth"] = True
    return out


def scenery(items):
    out = []
    for what, x, y, size in items:
        out.append(shape([picture(what, size)], x=x, y=y))
    return out


def backdrop(spec):
    x, y, w, h = SCENE
    ground_y = y + h * 0.52
    return [shape([rrect(x, y, w, h, 28, spec["sky"]),
                   path("M %d %d Q %d %d %d %d L %d %d L %d %d Z" % (x, ground_y + 30, x + w / 2, ground_y - 40, x + w,
                                                                     ground_y + 20, x + w, y + h - 28, x, y + h - 28),
                        spec["ground"]),
                   rrect(x, y + h - 60, w, 60, 28, spec["ground"]),
                   rrect(x, y, w, h, 28, None, ln=line(5, WHITE))])]


def bubble_places():
    x, y, w, _ = SCENE
    gap = (w - 3 * BUBBLE_W) / 4
    return [(x + gap + BUBBLE_W / 2 + k * (BUBBLE_W + gap), y + 14 + BUBBLE_H / 2) for k in range(3)]


# --- the exercises in the panel ----------------------------------------------------------------------

def panel(colour):
    x, y, w, h = PANEL
    return shape([rrect(x, y + 5, w, h, 26, darker(lighter(colour, 0.7), 0.1)),
                  rrect(x, y, w, h, 26, WHITE, ln=line(4, lighter(colour, 0.4)))])


def panel_title(words, colour, size=26):
    x, y, w, _ = PANEL
    lines = wrap(words, 20)
    return text("\n".join(lines), x + 10, y + 8, w - 20, len(lines) * size * 1.7, size, colour)


def colouring(colour, colours, words):
    x, y, w, h = PANEL
    n = len(words)
    top = y + 96
    room = h - 96 - 110
    side = min(170, room / n - 26)
    scale = side / 230
    cx = x + w / 2
    art, areas = [], []
    for k, word in enumerate(words):
        cy = top + room / n * (k + 0.5)
        art.append(shape([rrect(cx - side / 2 - 8, cy - side / 2 - 8, side + 16, side + 16, 18, WHITE,
                                ln=line(3, lighter(colour, 0.5)))]))
        outline = {"kind": "shape", "items": line_art(PICTURES[word](), 4 / scale), "x": cx, "y": cy,
                   "scaleX": scale, "scaleY": scale}
        if TURNS.get(word, 0):
            outline["rotation"] = TURNS[word]
        art.append(outline)
        body = [dict(i, fill="#808080") for i, kind, _ in PICTURES[word]() if kind == "body"]
        area = {"kind": "shape", "items": body, "scaleX": scale, "scaleY": scale}
        if TURNS.get(word, 0):
            area["rotation"] = TURNS[word]
        hit = shape([rect(-side / 2, -side / 2, side, side, WHITE, 0)])
        symbol = "PHColorableObject" + ("" if k == 0 else str(k + 1))
        areas.append(placeholder(symbol, symbol, cx, cy, "COLORABLE_OBJECT", controller=True, children=[area, hit]))
    crayon_y = y + h - 56
    crayons = [{"kind": "placeholder", "symbol": "PHColorButton", "name": "PHColorButton",
                "setup": {"type": "COLOR_BUTTON"}, "x": cx + (k - 1) * 80, "y": crayon_y} for k in range(3)]
    art.append(shape([rrect(cx - 130, crayon_y - 44, 260, 88, 24, GREY_LIGHT)]))
    palette = placeholder("PHColorPalette", "PHColorPalette", 0, 0, "COLOR_PALETTE", controller=True,
                          params={"colorsOrder": [{"$const": "Colors." + c} for c in colours]}, children=crayons)
    exercise = placeholder("PHColorExercise", "PHColorExercise", 0, 0, "COLOR_EXERCISE", controller=True,
                           children=art[:0] + [palette] + areas)
    return [panel_title("Pick a crayon and colour!", colour)] + art + [exercise]


def multiple_choice(colour, letter, rows, right):
    x, y, w, h = PANEL
    size, gap = 104, 28
    left = x + (w - 2 * size - gap) / 2
    cells, placed = [], []
    for r, words in enumerate(rows):
        ry = y + 112 + r * (size + 16)
        for i, word in enumerate(words):
            cells.append(card(left + i * (size + gap), ry, size, size))
            cells.append(shape([word_picture(SPOKEN.get(word, word), left + i * (size + gap) + 10, ry + 10, size - 20)]))
        placed.append(choice.row_placeholder("PHMChoiceSentence", "PHMChoiceSentence", left, ry,
                                             [("PHMChoice", i * (size + gap), 0) for i in range(2)]))
    params = {"settings": [{"correctChoices": [c]} for c in right]}
    title = panel_title("Tap the picture that starts with %s." % letter, colour, 24)
    return [title, choice.exercise(params, cells, placed, (x + w - 56, y + h - 50))], size


def tap_to_match(colour, words):
    x, y, w, h = PANEL
    size = 92
    symbols, answers, slots, art = {}, [], [], []
    ys = [y + 104 + k * 124 for k in range(3)]
    for k, word in enumerate(words):
        name = "Picture" + SPOKEN.get(word, word).capitalize()
        symbols[name] = {"frames": 1, "children": [
            shape([rrect(0, 4, size, size, 18, darker(lighter(colour, 0.6), 0.2)),
                   rrect(0, 0, size, size, 18, WHITE, ln=line(4, lighter(colour, 0.3)))]),
            shape([word_picture(SPOKEN.get(word, word), 8, 8, size - 16)])]}
        answers.append(tapmatch.answer_placeholder(k + 2, name, kind="TAP_ANSWER", x=x + 18, y=ys[k]))
    # Slot k takes answer 4 - k: each word stands beside its box, inside the slot, so a tap on the word is a
    # tap on its slot.
    for k in range(3):
        word = words[2 - k]
        sx = x + 132
        label_w = w - (sx - x) - size - 10
        label = [shape([rrect(size + 4, -4, label_w, size + 8, 18, WHITE, 0)]),
                 text(SPOKEN.get(word, word), size + 4, size / 2 - 22, label_w, 0, 26, colour)]
        symbol = "PHTapSlot" + ("" if k == 0 else str(k + 1))
        slots.append(placeholder(symbol, symbol, sx, ys[k], "TAP_SLOT", controller=True,
                                 children=tapmatch.landing_box(size) + label))
    params = {"answersSettings": [{"id": i} for i in (1, 2, 3)], "slotsSettings": [{"id": i} for i in (3, 2, 1)]}
    title = panel_title("Tap a picture, then tap its word.", colour, 24)
    return [title, tapmatch.exercise(params, art, answers, slots, (x + w - 56, y + h - 50))], symbols


# --- the page ---------------------------------------------------------------------------------------

def page(unit):
    spec = UNITS[unit]
    colour = letter_colour(letter_of(unit).upper())
    kids = [{"kind": "clip", "name": "hidden"}, shape([rect(0, 0, 1024, 768, STAGE)])] + backdrop(spec)
    kids += scenery(spec["scenery"])
    symbols = {"PHColorButton": {"bounds": [-32, -50, 64, 100]}, "PHSolutionButton": SOLUTION_SYMBOL}
    for (symbol, sound, sentence, *depth), (bx, by) in zip(spec["bubbles"], bubble_places()):
        kids.append(scene_placeholder(symbol, sound, bx, by, [bubble_clip(sentence, colour)], bool(depth and depth[0])))
    for symbol, sound, what, cx, cy, size, *depth in spec["clips"]:
        kids.append(scene_placeholder(symbol, sound, cx, cy, [figure_clip(what, size)], bool(depth and depth[0])))
    kids += scenery(spec.get("scenery_after", []))
    kids += scenery(spec.get("foreground", []))
    kids.append(panel(colour))
    kind = spec["exercise"][0]
    if kind == "colour":
        kids += colouring(colour, *spec["exercise"][1:])
    elif kind == "choice":
        parts, size = multiple_choice(colour, *spec["exercise"][1:])
        kids += parts
        symbols["Mark"] = choice.marker(size, size)
    else:
        parts, more = tap_to_match(colour, *spec["exercise"][1:])
        kids += parts
        symbols.update(more)
        symbols["PHTapSlot"] = {"children": tapmatch.landing_box(92)}
    return kids, symbols


def movie(unit):
    kids, symbols = page(unit)
    symbols["Props"] = {"class": "vu.tamble.props.SWFProps"}
    return {
        "comment": "Unit %d, Lesson 1, Activity 2: the picture scene. Generated by tools/contentgen/scenes.py; "
                   "edit the generator, not this file." % unit,
        "documentClass": "vu.tamble.swf.SWF",
        "frames": 2,
        "symbols": dict(sorted(symbols.items())),
        "children": [
            {"kind": "instance", "symbol": "Props", "name": "props", "frames": 1},
            {"kind": "instance", "class": "orvo.vellix.display.components.Page", "frames": 2, "children": kids},
            {"kind": "clip", "name": "above", "frames": [1, 2]},
        ],
    }


def recordings():
    """Each scene's own recordings, "u<unit><file>": its bubbles' sentences and its people's lines."""
    out = []
    for unit, spec in UNITS.items():
        for _, sound, sentence, *_ in spec["bubbles"]:
            out.append(("u%d%s" % (unit, sound), sentence))
        for sound, said in spec["lines"].items():
            out.append(("u%d%s" % (unit, sound), said))
    return out


def sound_files():
    out = ["# Each unit's picture scene (Lesson 1, Activity 2): its bubbles, its people and its words.",
           "# Generated by tools/contentgen/scenes.py."]
    for unit, spec in UNITS.items():
        names = []
        for _, sound, *_ in spec["bubbles"]:
            names.append("%s=u%d%s" % (sound, unit, sound))
        for _, sound, what, *_ in spec["clips"]:
            if not sound or any(n.split("=")[0] == sound for n in names):
                continue
            names.append("%s=u%d%s" % (sound, unit, sound) if sound in spec["lines"] else sound)
        out.append("%s: %s" % (folder(unit), " ".join(names)))
    return "\n".join(out) + "\n"


BEGIN, END = "# >>> the picture scenes, written by tools/contentgen/scenes.py", "# <<< the picture scenes"


def main():
    for unit in UNITS:
        write(folder(unit), movie(unit))
    write_file(out_path("assets", "files", "scenes.txt"), sound_files())
    # The scenes' recordings go between the two marker lines of the table a person writes.
    table = open(os.path.join(ROOT, "assets", "utterances.txt"), encoding="utf-8").read()
    block = "\n".join([BEGIN] + ["%s: %s" % r for r in recordings()] + [END])
    if BEGIN not in table or END not in table:
        raise SystemExit("scenes.py: assets/utterances.txt has lost the lines %r and %r" % (BEGIN, END))
    table = re.sub(re.escape(BEGIN) + r".*?" + re.escape(END), lambda _: block, table, flags=re.S)
    write_file(out_path("assets", "utterances.txt"), table)


if __name__ == "__main__":
    main()
