#!/usr/bin/env python3
"""Writes the Lesson 3 exercise movie ("Lesson 3/Activity 1") of every unit: a multiple choice, a
tap-to-match or a colouring of a fixed set of pictures (lesson3_colour.py):

    lesson3.py --out DIR

Each page is a white panel under the title bar with one line saying what to do, the pictures, and the
tick at the panel's lower right.
"""

import choice
import lesson3_colour
import tapmatch
from choice import marker, row_placeholder  # noqa: F401
from lesson3_colour import folder
from page import (
    SOLUTION_SYMBOL, TOP, background, card, letter_picture, movie, placeholder, sound_button_art, word_picture, write)
from art import (
    GREEN, NAVY, ORANGE, PINK, RED, SKY, WHITE, circle, darker, headphones, letter_colour, line, rrect, shape, speaker,
    text)

# Each unit's band is its letter's colour (unit 1 is N).
BAND = {u: letter_colour(chr(ord("N") + u - 1)) for u in range(1, 14)}
INK = NAVY


def instruction(words, y=TOP + 14, size=34, x=60):
    return text(words, x, y, 964 - x, 0, size, INK)


def pictured_cards(cells, size, inset, draw):
    """White cards at each (x, y) with a picture drawn inside by draw(item, x, y, side)."""
    out = []
    for (x, y), item in cells:
        out.append(card(x, y, size, size))
        out.append(shape([draw(item, x + inset, y + inset, size - 2 * inset)]))
    return out


def word(item, x, y, side):
    return word_picture(item, x, y, side)


# --- Unit 1: one row of eight, the three n words are right -----------------------------------------

def unit1():
    words = ["apple", "ball", "nut", "sun", "net", "fox", "cat", "nest"]
    size, gap = 150, 50
    left = (1024 - 4 * size - 3 * gap) // 2
    row_x, row_y = left, 190
    cells, choices = [], []
    for i, w in enumerate(words):
        cx, cy = (i % 4) * (size + gap), (i // 4) * (size + 36)
        cells.append(((row_x + cx, row_y + cy), w))
        # Two choice symbols: the top line and the bottom line.
        choices.append(("PHMChoice" if i < 4 else "PHMChoice2", cx, cy))
    row = row_placeholder("PHMChoiceSentence", "PHMChoiceSentence", row_x, row_y, choices)
    params = {"settings": [{"correctChoices": [3, 5, 8], "correctSounds": ["nNut.mp3", "nNet.mp3", "nNest.mp3"]}]}
    page = [background(BAND[1]), instruction("Tap the three pictures that start with n."),
            choice.exercise(params, pictured_cards(cells, size, 16, word), [row], (930, 570))]
    symbols = {"Mark": marker(size, size), "PHSolutionButton": SOLUTION_SYMBOL}
    write(folder(1), movie("Unit 1, Lesson 3: find the pictures that start with n.", symbols, page))


# --- Unit 3: three rows of three, two p words in each -------------------------------------------------

def unit3():
    rows = [["parrot", "panda", "sun"], ["pen", "parrot", "cat"], ["moon", "pen", "panda"]]
    settings = [
        {"correctChoices": [1, 2], "correctSounds": ["pParrot.mp3", "pPanda.mp3"]},
        {"correctChoices": [1, 2], "correctSounds": ["pPen.mp3", "pParrot.mp3"]},
        {"correctChoices": [2, 3], "correctSounds": ["pPen.mp3", "pPanda.mp3"]},
    ]
    size, gap, line_gap = 132, 60, 26
    left = (1024 - 3 * size - 2 * gap) // 2
    cells, placed = [], []
    for r, words in enumerate(rows):
        y = 176 + r * (size + line_gap)
        for i, w in enumerate(words):
            cells.append(((left + i * (size + gap), y), w))
        placed.append(row_placeholder("PHMChoiceSentence", "PHMChoiceSentence", left, y,
                                      [("PHMChoice", i * (size + gap), 0) for i in range(3)]))
    # Row numbers beside the rows, so a teacher can say "row two".
    badges = [shape([circle(left - 60, 176 + r * (size + line_gap) + size / 2, 24, BAND[3], ln=line(3, WHITE))])
              for r in range(3)]
    numbers = [text(str(r + 1), left - 84, 176 + r * (size + line_gap) + size / 2 - 22, 48, 0, 28, WHITE)
               for r in range(3)]
    page = [background(BAND[3]), instruction("In each row, tap the two pictures that start with p.")] + badges + numbers
    page.append(choice.exercise({"settings": settings}, pictured_cards(cells, size, 14, word), placed, (930, 570)))
    symbols = {"Mark": marker(size, size), "PHSolutionButton": SOLUTION_SYMBOL}
    write(folder(3), movie("Unit 3, Lesson 3: two p words in each row.", symbols, page))


# --- Unit 4: six rows of six; listen to the word, find its two pictures -----------------------------

def unit4():
    rows = [
        ("question", ["ball", "question", "sun", "cat", "apple", "question"], [2, 6], "qQuestion.mp3"),
        ("panda", ["fox", "moon", "panda", "egg", "panda", "hat"], [3, 5], "pPanda.mp3"),
        ("queen", ["tree", "cat", "queen", "ball", "queen", "star"], [3, 5], "qQueen.mp3"),
        ("orange", ["sun", "orange", "hat", "fox", "orange", "drum"], [2, 5], "oOrange.mp3"),
        ("quilt", ["quilt", "egg", "moon", "apple", "tree", "quilt"], [1, 6], "qQuilt.mp3"),
        ("nest", ["drum", "star", "nest", "hat", "ball", "nest"], [3, 6], "nNest.mp3"),
    ]
    size, gap, line_gap = 68, 26, 8
    left, top = 290, TOP + 62
    cells, placed, buttons = [], [], []
    for r, (name, words, right, sound) in enumerate(rows):
        y = top + r * (size + line_gap)
        for i, w in enumerate(words):
            cells.append(((left + i * (size + gap), y), w))
        placed.append(row_placeholder("PHMChoiceSentence", "PHMChoiceSentence", left, y,
                                      [("PHMChoice", i * (size + gap), 0) for i in range(6)]))
        buttons.append(placeholder("PHButtonWithSound%d" % (r + 1), "PHButtonWithSound%d" % (r + 1), 220,
                                   y + size / 2, "BUTTON_WITH_SOUND", controller=True,
                                   params={"sound": name + ".mp3"}, children=sound_button_art(28)))
    settings = [{"correctChoices": right, "correctSounds": [sound, sound]} for _, _, right, sound in rows]
    page = [background(BAND[4]), instruction("Tap a speaker and listen. Find the two pictures of that word.",
                                             size=28)]
    page.append(choice.exercise({"settings": settings}, pictured_cards(cells, size, 8, word), placed, (930, 580),
                         extra=buttons))
    symbols = {"Mark": marker(size, size, 14), "PHSolutionButton": SOLUTION_SYMBOL}
    write(folder(4), movie("Unit 4, Lesson 3: listen to each row's word and find its two pictures.", symbols, page))


# --- Unit 5: find all thirteen r's around the rocket and the robot ----------------------------------

def unit5():
    size = 84
    # Thirteen letter tiles scattered round the two pictures.
    spots = [(90, 190), (200, 250), (90, 330), (220, 420), (110, 500), (330, 520), (450, 430),
             (560, 520), (680, 440), (800, 520), (900, 410), (810, 300), (910, 190)]
    tints = ["#FFE3E0", "#FFF2C8", "#E0F4D8", "#DDEFFF", "#F3E4FF", "#FFE6F4"]
    art = []
    for i, (x, y) in enumerate(spots):
        art.append(card(x, y, size, size, tints[i % len(tints)]))
        art.append(shape([letter_picture("r", x + 8, y + 6, size - 16)]))
    row = row_placeholder("PHMChoiceSentence", "PHMChoiceSentence", 0, 0,
                          [("PHMChoice", x, y) for x, y in spots])
    buttons = []
    for n, (w, x) in enumerate((("rocket", 390), ("robot", 600))):
        kids = [shape([circle(0, 0, 78, WHITE, ln=line(4, BAND[5])), word_picture(w, -62, -62, 124)]),
                shape([circle(0, 4, 22, darker(ORANGE, 0.3)), circle(0, 0, 22, ORANGE, ln=line(3, WHITE))],
                      x=58, y=58),
                shape(speaker(WHITE), x=60, y=58, sx=0.7)]
        buttons.append(placeholder("PHButtonWithSound%d" % (n + 1), "PHButtonWithSound%d" % (n + 1), x, 300,
                                   "BUTTON_WITH_SOUND", controller=True, params={"sound": w + ".mp3"},
                                   children=kids))
    params = {"settings": [{"correctChoices": list(range(1, 14))}], "soundOnComplete": "r.mp3"}
    page = [background(BAND[5]), instruction("Find all thirteen letters r. Tap each one!")]
    page.append(choice.exercise(params, art, [row], (930, 580), extra=buttons))
    symbols = {"Mark": marker(size, size, 16), "PHSolutionButton": SOLUTION_SYMBOL}
    write(folder(5), movie("Unit 5, Lesson 3: find every r; the rocket and the robot say their words.", symbols,
                           page))


# On the pages with page audio the tick stands above the opened audio player (x 603 on, y 574 down).
LISTENING_TICK = (944, 516)


# --- Unit 8: four rows, the page audio says which picture each row wants ----------------------------

def unit8():
    rows = [["umbrella", "apple", "sun", "cat"], ["egg", "fox", "up", "ball"],
            ["hat", "ugly", "tree", "moon"], ["drum", "star", "nest", "under"]]
    right = [1, 3, 2, 4]
    # The last row ends above where the audio player opens (y 574), so it covers none of the pictures.
    size, gap, line_gap = 90, 40, 14
    left, top = 330, TOP + 66
    cells, placed, badges = [], [], []
    for r, words in enumerate(rows):
        y = top + r * (size + line_gap)
        for i, w in enumerate(words):
            cells.append(((left + i * (size + gap), y), w))
        placed.append(row_placeholder("PHMChoiceSentence" + ("" if r == 0 else str(r + 1)),
                                      "PHMChoiceSentence" + ("" if r == 0 else str(r + 1)), left, y,
                                      [("PHMChoice" if i % 2 == 0 else "PHMChoice2", i * (size + gap), 0)
                                       for i in range(4)]))
        badges += [shape([circle(left - 70, y + size / 2, 28, BAND[8], ln=line(3, WHITE))]),
                   text(str(r + 1), left - 98, y + size / 2 - 25, 56, 0, 32, WHITE)]
    settings = [{"correctChoices": [c]} for c in right]
    params = {"isAudioPlayerDependent": True, "isMute": True, "settings": settings}
    page = [background(BAND[8]),
            instruction("Open the audio player and press play. Listen and tap.", size=28, x=150),
            shape([circle(110, 136, 30, PINK, ln=line(4, WHITE))]),
            shape(headphones(WHITE), x=110, y=136, sx=0.9)]
    page += badges
    page.append(choice.exercise(params, pictured_cards(cells, size, 10, word), placed, LISTENING_TICK))
    symbols = {"Mark": marker(size, size, 16), "PHSolutionButton": SOLUTION_SYMBOL}
    write(folder(8), movie("Unit 8, Lesson 3: the page audio says which picture to tap in each row.", symbols,
                           page, audio="audio.mp3"))


# --- Unit 11: nine rows of yes and no; the page audio names a word per row --------------------------

def unit11():
    # What each row shows; the audio asks whether the child hears x in it. The pictures stand on the page,
    # the yes and no answers come with the exercise when the audio starts.
    pictures = ["sun", "box", "cat", "fox", "ox", "six", "taxi", "ball", "x"]
    size = 64
    placed, rows_art, answers_art = [], [], []
    for r, item in enumerate(pictures):
        col, line_no = divmod(r, 5)
        x0, y = 110 + col * 440, TOP + 84 + line_no * 92
        rows_art += [shape([circle(x0, y + size / 2, 22, BAND[11], ln=line(3, WHITE))]),
                     text(str(r + 1), x0 - 24, y + size / 2 - 21, 48, 0, 26, WHITE),
                     card(x0 + 40, y - 6, size + 12, size + 12, "#F4F9FF")]
        if item == "x":
            rows_art.append(shape([letter_picture("x", x0 + 46, y, size)]))
        else:
            rows_art.append(shape([word_picture(item, x0 + 46, y, size)]))
        # The same two answers on every row: a tick for yes, a cross for no.
        for k, (answer, colour) in enumerate((("yes", GREEN), ("no", RED))):
            cx = x0 + 150 + k * (size + 30)
            answers_art.append(card(cx, y, size, size, colour, darker(colour, 0.2), 16))
            answers_art.append(text(answer, cx, y + 10, size, 0, 28, WHITE))
        placed.append(row_placeholder("PHMChoiceSentence", "PHMChoiceSentence", x0 + 150, y,
                                      [("PHMChoice", k * (size + 30), 0) for k in range(2)]))
    settings = [{"correctChoices": [c]} for c in [2, 1, 2, 1, 1, 1, 1, 2, 1]]
    params = {"isAudioPlayerDependent": True, "isMute": True, "settings": settings}
    page = [background(BAND[11]),
            instruction("Press play and listen. Can you hear x? Tap yes or no.", size=30)] + rows_art
    page.append(choice.exercise(params, answers_art, placed, LISTENING_TICK))
    symbols = {"Mark": marker(size, size, 16), "PHSolutionButton": SOLUTION_SYMBOL}
    write(folder(11), movie("Unit 11, Lesson 3: yes or no, row by row, as the page audio asks.", symbols, page,
                            audio="audio.mp3"))


# --- Unit 7: letters r, s and t to the pictures that start with them --------------------------------

def unit7():
    letters = ["r", "s", "t", "s", "t", "r"]
    colours = [RED, SKY, GREEN, SKY, GREEN, RED]
    answer_sounds = ["r.mp3", "s.mp3", "t.mp3", "s.mp3", "t.mp3", "r.mp3"]
    slot_words = ["star", "robot", "tent", "star", "robot", "tent"]
    slot_ids = [2, 1, 3, 4, 6, 5]
    slot_sounds = ["sStar.mp3", "rRobot.mp3", "tTent.mp3", "sStar.mp3", "rRobot.mp3", "tTent.mp3"]
    size = 92
    symbols = {"PHSolutionButton": SOLUTION_SYMBOL}
    answers, art = [], []
    # The letters wait on a tray at the top.
    art.append(shape([rrect(96, TOP + 66, 832, size + 36, 30, "#FFF6DA", ln=line(4, "#F2C94C"))]))
    for k, (letter, colour) in enumerate(zip(letters, colours)):
        symbol = "Letter" + letter.upper() + str(k + 1)
        symbols[symbol] = tapmatch.letter_tile(letter, size, colour)
        answers.append(tapmatch.answer_placeholder(k + 1, symbol, x=128 + k * 136, y=TOP + 84))
    slots = []
    for i, w in enumerate(slot_words):
        col, line_no = i % 3, i // 3
        x, y = 110 + col * 280, 300 + line_no * 160
        art.append(card(x, y - 10, 120, 120))
        art.append(shape([word_picture(w, x + 10, y, 100)]))
        slots.append(tapmatch.slot_placeholder(x + 140, y))
    symbols["PHTapSlot"] = {"children": tapmatch.landing_box(size)}
    params = {
        "answersSettings": [{"id": k + 1, "sound": s} for k, s in enumerate(answer_sounds)],
        "slotsSettings": [{"id": i, "sound": s} for i, s in zip(slot_ids, slot_sounds)],
    }
    page = [background(BAND[7]),
            instruction("Tap a letter, then tap the box of the picture that starts with it.", size=28),
            tapmatch.exercise(params, art, answers, slots, (930, 580))]
    write(folder(7), movie("Unit 7, Lesson 3: match r, s and t to star, robot and tent.", symbols, page))


def main():
    lesson3_colour.unit2(BAND[2])
    lesson3_colour.unit6(BAND[6])
    lesson3_colour.unit9(BAND[9])
    lesson3_colour.unit10(BAND[10])
    lesson3_colour.unit12(BAND[12])
    lesson3_colour.unit13(BAND[13])
    unit1()
    unit3()
    unit4()
    unit5()
    unit7()
    unit8()
    unit11()


if __name__ == "__main__":
    main()
