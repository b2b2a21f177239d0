#!/usr/bin/env python3
"""Writes the three extra check activities and their sound table:

    extracheck.py --out DIR   # writes content/{Extra Check}/Lesson n/Activity k/root.json and assets/files/extracheck.txt

Lesson 1, Activity 1: thirteen letters each beside a picture; a tick goes in the box where the letter is heard
in the picture's word, a cross where it is not. Lesson 1, Activity 2: the letters n to s, each written when
tapped, with two boxes for the pictures that start with it. Lesson 2, Activity 1: six rows, each a letter
written when tapped and three pictures, one starting with the letter; the pictures come when the page audio
starts.
"""

import choice
import tapmatch
from page import SOLUTION_SYMBOL, background, card, movie, out_path, placeholder, word_picture, write, write_file
from pieces import badge, instruction, landing_box, letter_button, listen_hint, picture_tile, trace, word_button
from art import (
    GREEN_DEEP, WHITE, cross, darker, letter_colour, lighter, line, path, rrect, shape, text, tick)

GREEN_BAND, TEAL_BAND = "#2F8418", "#00807A"
FILES = {}


def folder(lesson, activity):
    return "{Extra Check}/Lesson %d/Activity %d" % (lesson, activity)


def sounds(lesson, activity, *names):
    out = FILES.setdefault(folder(lesson, activity), [])
    for n in names:
        n = n[:-4] if n.endswith(".mp3") else n
        if n not in out:
            out.append(n)


def mark_tile(kind, size):
    """An answer of the letter-and-picture check: a tick on green for yes, a cross on red for no."""
    colour = GREEN_DEEP if kind == "yes" else "#C8302A"
    icon = tick(WHITE, 9) if kind == "yes" else cross(WHITE, 13, 9)
    return {"frames": 1, "children": [
        shape([rrect(0, 4, size, size, 16, darker(colour, 0.3)), rrect(0, 0, size, size, 16, colour,
                                                                        ln=line(4, WHITE))]),
        shape(icon, x=size / 2, y=size / 2, sx=size / 44),
    ]}


# --- Lesson 1, Activity 1 ----------------------------------------------------------------------------

PAIRS = [("n", 2, 3, "nut", 1, "nNut"), ("o", 4, 6, "nose", 2, None), ("p", 7, 8, "panda", 1, "pPanda"),
         ("q", 10, 11, "queen", 1, "qQueen"), ("r", 12, 13, "pen", 2, None), ("s", 14, 15, "robot", 2, None),
         ("t", 16, 17, "tent", 1, "tTent"), ("u", 18, 19, "tiger", 2, None), ("v", 20, 21, "vase", 1, "vVase"),
         ("w", 22, 23, "window", 1, "wWindow"), ("x", 24, 25, "ox", 1, "xOx"), ("y", 26, 27, "yoyo", 1, "yYoyo"),
         ("z", 28, 29, "yacht", 2, None)]


def l1_a1():
    size, step = 60, 66
    page = [background(GREEN_BAND),
            instruction("Can you hear the letter in the word? Tick for yes, cross for no.", 24)]
    symbols = {"TickTile": mark_tile("yes", size), "CrossTile": mark_tile("no", size),
               "PHSolutionButton": SOLUTION_SYMBOL}
    buttons = []
    for c, (pairs, ex_symbol) in enumerate(((PAIRS[:7], "PHTapTap"), (PAIRS[7:], "PHTapTap2"))):
        x0 = 44 + c * 482
        art = [shape([rrect(x0 - 10, 146, 464, 482, 26, lighter(GREEN_BAND, 0.92),
                            ln=line(3, lighter(GREEN_BAND, 0.5)))])]
        slots = []
        for k, (letter, lb, pb, word, _, _) in enumerate(pairs):
            y = 154 + k * step
            buttons.append(letter_button("PHButtonWithSound%d" % lb, letter, letter + ".mp3", x0 + 36,
                                         y + size / 2, size))
            buttons.append(word_button("PHButtonWithSound%d" % pb, word, x0 + 112, y + size / 2, size))
            art.append(shape([path("M %s %s h 22 M %s %s l 8 8 l -8 8" % (x0 + 150, y + 30, x0 + 164, y + 22),
                                   ln=line(4, lighter(GREEN_BAND, 0.3)))]))
            slots.append(placeholder("PHTapSlot", "PHTapSlot", x0 + 190, y, "TAP_SLOT", controller=True,
                                     children=landing_box(size, GREEN_BAND)))
        # The two answers stand to the right of their boxes, each any number of times.
        # Small words: the green is a shade deeper than the tile's, for 4.5 to 1 on the light panel.
        art += [text("yes", x0 + 300, 236, size + 20, 0, 20, darker(GREEN_DEEP, 0.12)),
                text("no", x0 + 300, 356, size + 20, 0, 20, "#A52822")]
        answers = [tapmatch.answer_placeholder(2, "TickTile", "TAP_ANSWER", x=x0 + 310, y=170),
                   tapmatch.answer_placeholder(3, "CrossTile", "TAP_ANSWER", x=x0 + 310, y=290)]
        params = {"answersSettings": [{"id": 1, "hasMultiClones": True}, {"id": 2, "hasMultiClones": True}],
                  "slotsSettings": [dict({"id": ans}, **({"sound": s + ".mp3"} if s else {}))
                                    for _, _, _, _, ans, s in pairs]}
        ex = tapmatch.exercise(params, art, answers, slots, (x0 + 340, 560))
        ex["name"] = ex_symbol
        page.append(ex)
        for letter, _, _, word, _, s in pairs:
            sounds(1, 1, letter, word)
        for *_, s in pairs:
            if s:
                sounds(1, 1, s)
    page += buttons
    write(folder(1, 1), movie("Extra Check, Lesson 1, Activity 1: a tick or a cross for each letter and picture.",
                              symbols, page))


# --- Lesson 1, Activity 2 ----------------------------------------------------------------------------

ANSWERS = ["parrot", "octopus", "ring", "sun", "question", "net", "queen", "pony", "seal", "robot", "nest",
           "omelette"]
SLOTS = [("n", [6, 11], ["nNet", "nNest"]), ("o", [2, 12], ["oOctopus", "oOmelette"]),
         ("p", [1, 8], ["pParrot", "pPony"]), ("q", [5, 7], ["qQuestion", "qQueen"]),
         ("r", [3, 10], ["rRing", "rRobot"]), ("s", [4, 9], ["sSun", "sSeal"])]


def l1_a2():
    size = 62
    page = [background(GREEN_BAND),
            instruction("Put each picture under the letter it starts with.", 28)]
    symbols = {"PHSolutionButton": SOLUTION_SYMBOL}
    art = [shape([rrect(44, 150, 936, 86, 26, WHITE, ln=line(3, lighter(GREEN_BAND, 0.5)))])]
    answers = []
    for k, w in enumerate(ANSWERS):
        name = "Picture%s" % w.capitalize()
        symbols[name] = picture_tile(w, size, GREEN_BAND)
        answers.append(tapmatch.answer_placeholder(k + 1, name, x=64 + k * 76, y=162))
    slots, buttons, extra = [], [], []
    for c, (letter, ids, files) in enumerate(SLOTS):
        x0 = 60 + c * 150
        art.append(shape([rrect(x0, 248, 142, 282, 22, lighter(letter_colour(letter), 0.9),
                                ln=line(3, lighter(letter_colour(letter), 0.4)))]))
        buttons.append(letter_button("PHButtonWithSound%d" % (c + 1), letter, letter + ".mp3", x0 + 71, 290, 62))
        for s in range(2):
            slots.append(placeholder("PHTapSlot", "PHTapSlot", x0 + 4 + s * 72, 452, "TAP_SLOT", controller=True,
                                     children=landing_box(size, letter_colour(letter))))
        extra.append(trace("PHTrace" + "ABCDEF"[c], letter, x0 + 71, 404, 0.62, 8, letter + ".mp3"))
        sounds(1, 2, letter)
    params = {"answersSettings": [{"id": k + 1, "sound": w + ".mp3"} for k, w in enumerate(ANSWERS)],
              "slotsSettings": [{"ids": ids, "sounds": [f + ".mp3" for f in files]}
                                for _, ids, files in SLOTS for _ in range(2)]}
    page.append(tapmatch.exercise(params, art, answers, slots, (930, 580)))
    page += buttons + extra
    sounds(1, 2, *ANSWERS, *[f for _, _, files in SLOTS for f in files])
    write(folder(1, 2), movie("Extra Check, Lesson 1, Activity 2: n to s, each written when tapped, and two "
                              "pictures for each.", symbols, page))


# --- Lesson 2, Activity 1 ----------------------------------------------------------------------------

ROWS = [("t", ["rabbit", "van", "tree"], 3, "tTree"), ("y", ["ox", "yogurt", "nut"], 2, "yYogurt"),
        ("s", ["pony", "queen", "sun"], 3, "sSun"), ("r", ["tent", "ring", "yoyo"], 2, "rRing"),
        ("u", ["vase", "umbrella", "snake"], 2, "uUmbrella"), ("v", ["robot", "up", "violin"], 3, "vViolin")]


def l2_a1():
    size, gap = 90, 8
    page = [background(TEAL_BAND)] + listen_hint("Press play and listen. Tap a letter to see it written.",
                                                 TEAL_BAND, 26)
    art, placed, extra = [], [], []
    for r, (letter, words, _, _) in enumerate(ROWS):
        col, line_no = divmod(r, 3)
        x0, y = col * 460, 176 + line_no * 140
        art += badge(r + 1, x0 + 62, y + size / 2, TEAL_BAND)
        for i, w in enumerate(words):
            art.append(card(x0 + 210 + i * (size + gap), y, size, size))
            art.append(shape([word_picture(w, x0 + 218 + i * (size + gap), y + 8, size - 16)]))
        suffix = "" if r == 0 else str(r + 1)
        placed.append(choice.row_placeholder("PHMChoiceSentence" + suffix, "PHMChoiceSentence" + suffix,
                                             x0 + 210, y, [("PHMChoice" + suffix, i * (size + gap), 0)
                                                           for i in range(3)]))
        page.append(shape([rrect(x0 + 96, y - 6, 100, size + 12, 20, WHITE, ln=line(3, lighter(TEAL_BAND, 0.5)))]))
        # The traces write silently, so the page audio goes on while a letter is written.
        extra.append(trace("PHTrace" + "DEGKMS"[r], letter, x0 + 146, y + 63, 0.6, 7))
        sounds(2, 1, ROWS[r][3])
    settings = [{"correctChoices": [right], "correctSounds": [s + ".mp3"]} for _, _, right, s in ROWS]
    # The pictures stand on the page from the start; their choices come when the audio starts.
    page += art
    # The tick stands clear of the audio player, which opens over the lower right corner.
    ex = choice.exercise({"settings": settings}, [], placed, (100, 588))
    container = placeholder("PHAudioDependent", "PHAudioDependent", 0, 0, "AUDIO_DEPENDENT_CONTAINER",
                            controller=True, children=[ex])
    page.append(container)
    page += extra
    symbols = {"Mark": choice.marker(size, size, 16), "PHSolutionButton": SOLUTION_SYMBOL}
    write(folder(2, 1), movie("Extra Check, Lesson 2, Activity 1: six letters and a picture for each, as the page "
                              "audio asks.", symbols, page, audio="audio.mp3"))
    FILES[folder(2, 1)].append("audio=listenE2")


def sound_table():
    out = ["# The extra check activities' own files. Generated by tools/contentgen/extracheck.py."]
    for f in sorted(FILES):
        out.append("%s: %s" % (f, " ".join(FILES[f])))
    return "\n".join(out) + "\n"


def main():
    l1_a1()
    l1_a2()
    l2_a1()
    write_file(out_path("assets", "files", "extracheck.txt"), sound_table())


if __name__ == "__main__":
    main()
