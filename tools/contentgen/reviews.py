#!/usr/bin/env python3
"""Writes the twelve review activities ({Review}/Review n/Activity k) and their sound table:

    reviews.py --out DIR   # writes content/{Review}/Review n/Activity k/root.json and assets/files/reviews.txt

Each page is a white panel under the title bar in its review's colour, one line saying what to do, the
exercise and its tick. Where a rule of the exercise lives in the order of the pieces (which letter needs which
colour, which answer fits which slot), the page shows it: colour keys, letters on their paint pots, answer and
slot groups edged in one colour.
"""

import choice
import tapmatch
from page import (
    SOLUTION_SYMBOL, TOP, background, card, movie, out_path, placeholder, solution_button, word_picture, write,
    write_file)
from pieces import (
    COLORS, badge, clear_card, const, instruction, landing_box, letter_answer_tile, letter_area, letter_button,
    letter_outline, letter_tile_art, listen_hint, listening_rows, paint_pot, picture_area, picture_outline,
    picture_tile, speaker_button, splodge, word_button)
from art import ORANGE_DEEP, SKY_DEEP, WHITE, letter_colour, lighter, line, path, rrect, shape

BAND = {1: "#C45200", 2: "#D7352C", 3: "#C22E86"}
GROUP_A, GROUP_B = SKY_DEEP, ORANGE_DEEP

FILES = {}


def folder(review, activity):
    return "{Review}/Review %d/Activity %d" % (review, activity)


def sounds(review, activity, *names):
    FILES.setdefault(folder(review, activity), [])
    for n in names:
        n = n[:-4] if n.endswith(".mp3") else n
        if n not in FILES[folder(review, activity)]:
            FILES[folder(review, activity)].append(n)


def colour_exercise(kind, symbol, params, children):
    return placeholder(symbol, symbol, 0, 0, kind, controller=True, params=params, children=children)


def palette(symbol, order, buttons):
    return placeholder(symbol, symbol, 0, 0, "COLOR_PALETTE", controller=True,
                       params={"colorsOrder": [const(c) for c in order]}, children=buttons)


def crayon(x, y):
    return placeholder("PHColorButton", "PHColorButton", x, y, "COLOR_BUTTON")


def pot(symbol, colour, x, y, letter=None, sound=None, size=76):
    return placeholder(symbol, symbol, x, y, "COLOR_BUTTON_WITH_CONTENT", controller=True,
                       params={"sound": sound} if sound else None, children=paint_pot(colour, letter, size))


def area(symbol, kind, sound, x, y, fill, w, h):
    params = {"sound": sound} if sound else None
    return placeholder(symbol, symbol, x, y, kind, controller=True, params=params,
                       children=[fill, clear_card(w, h)])


def tray(x0, x1, y, h, edge):
    return shape([rrect(x0, y - h / 2, x1 - x0, h, 24, WHITE, ln=line(4, edge))])


# --- Review 1 -----------------------------------------------------------------------------------------

def r1_a1():
    """Two rows of letters to colour by the paint spot under each: capitals, then small letters. The
    required colours go orange, blue, green, pink along each row."""
    band = BAND[1]
    need = ["ORANGE", "BLUE", "GREEN", "PINK"]
    letters = ["n", "o", "p", "q"]
    areas = ["PHColorableObject", "PHColorableObject2", "PHColorableObject4", "PHColorableObject3"]
    xs = [110, 250, 390, 530]
    page = [background(band), instruction("Colour each letter like the paint spot under it.", 30)]
    rows = [(260, True, "PHColorExerciseWithID", "PHColorPalette", ["BLUE", "ORANGE", "PINK", "GREEN"]),
            (480, False, "PHColorExerciseWithID2", "PHColorPalette2", ["GREEN", "PINK", "BLUE", "ORANGE"])]
    speakers = []
    page.append(shape([path("M 60 372 H 964", ln=line(3, lighter(band, 0.6)))]))
    for y, upper, ex_symbol, pal_symbol, order in rows:
        kids = []
        for i, (l, x) in enumerate(zip(letters, xs)):
            ch = l.upper() if upper else l
            page += letter_outline(ch, x, y, 112)
            page.append(splodge(x, y + 84, COLORS[need[i]]))
        page.append(tray(630, 890, y, 116, lighter(band, 0.4)))
        px = [666, 728, 790, 852]
        if upper:
            buttons = [crayon(x, y) for x in px]
        else:
            buttons = [pot("PHColorButtonWithContent%d" % (k + 1), COLORS[c], x, y, size=62)
                       for k, (c, x) in enumerate(zip(order, px))]
        kids.append(palette(pal_symbol, order, buttons))
        for i, (l, x) in enumerate(zip(letters, xs)):
            ch = l.upper() if upper else l
            sound = l + ("LetterSound.mp3" if upper else ".mp3")
            kids.append(area(areas[i], "COLORABLE_OBJECT_WITH_ID", l + "LetterSound.mp3", x, y,
                             letter_area(ch, 112), 130, 130))
            speakers.append((l, upper, sound, x, y))
        kids.append(solution_button(944, y))
        page.append(colour_exercise("COLOR_EXERCISE_WITH_ID", ex_symbol,
                                    {"colorIDs": [const(c) for c in need]}, kids))
    # The capitals' speakers say the letter's name and sound, the small letters' its sound.
    numbers = {("q", True): 5, ("p", True): 6, ("o", True): 7, ("n", True): 8,
               ("q", False): 1, ("p", False): 2, ("o", False): 3, ("n", False): 4}
    for l, upper, sound, x, y in speakers:
        page.append(speaker_button("PHButtonWithSound%d" % numbers[(l, upper)], sound, x - 68, y - 66, 30,
                                   letter_colour(l)))
    sounds(1, 1, *[s for _, _, s, _, _ in speakers], *[l + "LetterSound" for l in letters])
    write(folder(1, 1), movie("Review 1, Activity 1: colour n, o, p and q by the paint under each.",
                              {"PHColorButton": {"bounds": [-32, -50, 64, 100]},
                               "PHSolutionButton": SOLUTION_SYMBOL}, page))


def word_letter_rows(review, activity, rows, first_symbol_at, say, band, hint):
    """Rows of a word button and letter choices; `rows` holds (word, letters, right choices, sounds)."""
    size, gap = 84, 22
    nrows = len(rows)
    line_gap = 22 if nrows <= 4 else 8
    top = TOP + (80 if nrows <= 4 else 66)
    left = 300
    art, placed, buttons = [], [], []
    for r, (word, letters, right, sound_files) in enumerate(rows):
        y = top + r * (size + line_gap)
        art += badge(r + 1, 110, y + size / 2, band)
        for i, l in enumerate(letters):
            art += letter_tile_art(l, left + i * (size + gap), y, size)
        placed.append(choice.row_placeholder("PHMChoiceSentence", "PHMChoiceSentence", left, y,
                                             [("PHMChoice", i * (size + gap), 0) for i in range(len(letters))]))
        buttons.append(word_button("PHButtonWithSound%d" % (r + first_symbol_at), word, 200, y + size / 2,
                                   size + 10))
        sounds(review, activity, word, *sound_files)
    settings = [{"correctChoices": right, "correctSounds": s} for _, _, right, s in rows]
    page = [background(band), instruction(hint, 28)]
    page.append(choice.exercise({"settings": settings}, art, placed, (930, 580)))
    page += buttons
    return page, {"Mark": choice.marker(size, size), "PHSolutionButton": SOLUTION_SYMBOL}


def r1_a2():
    rows = [("nest", ["n", "p", "o"], [1], ["n.mp3"]),
            ("octopus", ["q", "o", "n"], [2], ["o.mp3"]),
            ("panda", ["p", "n", "q"], [1], ["p.mp3"]),
            ("quilt", ["o", "q", "p"], [2], ["q.mp3"])]
    page, symbols = word_letter_rows(1, 2, rows, 1, None, BAND[1],
                                     "Tap a picture and listen. Tap the letter it starts with.")
    write(folder(1, 2), movie("Review 1, Activity 2: the first letter of nest, octopus, panda and quilt.",
                              symbols, page))


def tap_groups(params, answers, answer_kind, answer_symbols, slot_art, hint, band,
               extra=(), left=90):
    """Two groups of four answers and four slots, each group edged in its own colour; an answer fits only a
    slot of its own group. `answers` are (tile symbol name, symbol), `slots` (id, sound)."""
    symbols = {"PHSolutionButton": SOLUTION_SYMBOL}
    art, placed_answers, placed_slots = [], [], []
    size = 80
    for g, edge in enumerate((GROUP_A, GROUP_B)):
        y0 = 194 + g * 216
        art.append(shape([rrect(left - 20, y0 - 8, 964 - left + 10, 210, 26, lighter(edge, 0.9),
                                ln=line(4, lighter(edge, 0.4)))]))
        for k in range(4):
            n = g * 4 + k
            tile_name, tile = answers[n]
            symbols[tile_name] = tile
            placed_answers.append(tapmatch.answer_placeholder(
                answer_symbols[n], tile_name, answer_kind, x=left + 140 + k * 150, y=y0 + 6))
        for k in range(4):
            n = g * 4 + k
            x = left + 10 + k * 195
            art += slot_art(n, x, y0 + 112, edge)
            placed_slots.append(placeholder("PHTapSlot", "PHTapSlot", x + 100, y0 + 112, "TAP_SLOT",
                                            controller=True, children=landing_box(size, edge)))
    page = [background(band), instruction(hint, 24)]
    page.append(tapmatch.exercise(params, art, placed_answers, placed_slots, (946, 136)))
    page += list(extra)
    return page, symbols


def r1_a3():
    letters = ["n", "o", "p", "q", "q", "n", "o", "p"]
    slot_ids = [4, 1, 2, 3, 5, 6, 7, 8]
    slot_words = ["question", "net", "octopus", "pen", "question", "net", "octopus", "pen"]
    slot_sounds = ["qQuestion.mp3", "nNet.mp3", "oOctopus.mp3", "pPen.mp3"] * 2
    edges = [GROUP_A] * 4 + [GROUP_B] * 4
    answers = [("Letter%s%d" % (l.upper(), k + 1), letter_answer_tile(l, 80, edges[k])) for k, l in enumerate(letters)]
    symbols_named = [1, 2, 3, 4, 6, 7, 8, 9]

    def slot_art(n, x, y, edge):
        return [card(x, y - 4, 88, 88, WHITE, edge), shape([word_picture(slot_words[n], x + 6, y + 2, 76)])]

    params = {"answersSettings": [{"id": k + 1, "sound": l + ".mp3"} for k, l in enumerate(letters)],
              "slotsSettings": [{"id": i, "sound": s} for i, s in zip(slot_ids, slot_sounds)]}
    page, symbols = tap_groups(params, answers, "TAP_ANSWER_WITH_SOUND", symbols_named, slot_art,
                               "Tap a letter, then a picture that starts with it.\n"
                               "Blue letters go to blue pictures, orange to orange.", BAND[1])
    sounds(1, 3, *letters, *slot_sounds)
    write(folder(1, 3), movie("Review 1, Activity 3: letters to the pictures they start, in two groups.",
                              symbols, page))


def listening(review, activity, rows, right, row_symbols, choice_symbols, hint, say, size=96, gap=34,
              line_gap=14):
    band = BAND[review]
    n = len(rows)
    top = TOP + 78
    width = len(rows[0]) * size + (len(rows[0]) - 1) * gap
    # The rows end left of where the audio player opens, so it covers none of them.
    left = min((1024 - width) // 2 + 20, 590 - width)
    art, placed = listening_rows(rows, row_symbols, choice_symbols, size, gap, line_gap, left, top, band)
    settings = [{"correctChoices": [c]} for c in right]
    params = {"isAudioPlayerDependent": True, "isMute": True, "settings": settings}
    # The pictures stand on the page from the start; their choices come when the audio starts.
    page = [background(band)] + listen_hint(hint, band) + art
    # The tick stands clear of the audio player, which opens over the lower right corner.
    page.append(choice.exercise(params, [], placed, (944, 516)))
    symbols = {"Mark": choice.marker(size, size, 16), "PHSolutionButton": SOLUTION_SYMBOL}
    write(folder(review, activity), movie(say, symbols, page, audio="audio.mp3"))
    FILES[folder(review, activity)] = ["audio=listenR%d" % review]


def r1_a4():
    rows = [["pen", "nest", "quilt"], ["olive", "queen", "nut"], ["parrot", "omelette", "net"],
            ["queen", "pony", "nose"]]
    listening(1, 4, rows, [2, 1, 1, 1],
              ["PHMChoiceSentence", "PHMChoiceSentence2", "PHMChoiceSentence3", "PHMChoiceSentence"],
              ["PHMChoice", "PHMChoice2"], "Press play and listen. Tap one picture in each row.",
              "Review 1, Activity 4: the page audio asks for one picture in each row.", size=100)


# --- Review 2 -----------------------------------------------------------------------------------------

def r2_a1():
    rows = [("rabbit", ["r", "s", "t", "u", "n", "o", "s", "r"], [1, 8]),
            ("sun", ["s", "t", "u", "r", "s", "o", "n", "p"], [1, 5]),
            ("tent", ["r", "u", "s", "t", "p", "t", "q", "n"], [4, 6]),
            ("umbrella", ["u", "r", "t", "s", "o", "u", "n", "p"], [1, 6])]
    rows = [(w, ls, right, [w[0] + "LetterSound.mp3"] * 2) for w, ls, right in rows]
    band = BAND[2]
    size, gap, line_gap = 74, 12, 26
    top, left = TOP + 84, 214
    art, placed, buttons = [], [], []
    for r, (word, letters, right, sound_files) in enumerate(rows):
        y = top + r * (size + line_gap)
        for i, l in enumerate(letters):
            art += letter_tile_art(l, left + i * (size + gap), y, size)
        placed.append(choice.row_placeholder("PHMChoiceSentence", "PHMChoiceSentence", left, y,
                                             [("PHMChoice", i * (size + gap), 0) for i in range(len(letters))]))
        buttons.append(word_button("PHButtonWithSound%d" % (r + 1), word, 128, y + size / 2, size + 14))
        sounds(2, 1, word, *sound_files)
    settings = [{"correctChoices": right, "correctSounds": s} for _, _, right, s in rows]
    page = [background(band), instruction("Tap a picture and listen. Find its letter two times.", 28)]
    page.append(choice.exercise({"settings": settings}, art, placed, (944, 582)))
    page += buttons
    write(folder(2, 1), movie("Review 2, Activity 1: two letters in each row for rabbit, sun, tent and umbrella.",
                              {"Mark": choice.marker(size, size, 16), "PHSolutionButton": SOLUTION_SYMBOL}, page))


def r2_a2():
    """Eight pictures coloured by the colour of their first letter's paint pot: the pots say s, u, t and r
    and hold blue, yellow, green and red."""
    band = BAND[2]
    order = ["BLUE", "YELLOW", "GREEN", "RED"]
    pots = [("PHColorButtonWithContent4", "s"), ("PHColorButtonWithContent2", "u"),
            ("PHColorButtonWithContent3", "t"), ("PHColorButtonWithContent1", "r")]
    need = ["RED", "YELLOW", "YELLOW", "BLUE", "RED", "GREEN", "GREEN", "BLUE"]
    pictures = [("PHColorableObject3", "rocket", "rRocket.mp3"), ("PHColorableObject2", "umbrella", "uUmbrella.mp3"),
                ("PHColorableObject5", "ugly", "uUgly.mp3"), ("PHColorableObject", "sun", "sSun.mp3"),
                ("PHColorableObject8", "rabbit", "rRabbit.mp3"), ("PHColorableObject6", "tiger", "tTiger.mp3"),
                ("PHColorableObject7", "tree", "tTree.mp3"), ("PHColorableObject4", "star", "sStar.mp3")]
    size = 146
    xs, ys = [170, 390, 610, 830], [274, 434]
    page = [background(band), instruction("Tap a paint pot and hear its letter.\nColour the pictures that start "
                                          "with it.", 26)]
    cells = [(xs[i % 4], ys[i // 4]) for i in range(8)]
    for (x, y), (_, word, _) in zip(cells, pictures):
        page.append(shape([rrect(x - size / 2, y - size / 2, size, size, 20, WHITE, ln=line(4, lighter(band, 0.5)))]))
        page.append(picture_outline(word, x, y, size - 22))
    page.append(tray(300, 740, 566, 104, lighter(band, 0.4)))
    buttons = [pot(symbol, COLORS[c], 370 + k * 100, 566, letter, letter + ".mp3", 88)
               for k, ((symbol, letter), c) in enumerate(zip(pots, order))]
    kids = [palette("PHColorPalette2", order, buttons)]
    for (x, y), (symbol, word, sound) in zip(cells, pictures):
        kids.append(area(symbol, "COLORABLE_OBJECT_WITH_ID", sound, x, y, picture_area(word, size - 22), size - 8,
                         size - 8))
    kids.append(solution_button(944, 580))
    page.append(colour_exercise("COLOR_EXERCISE_WITH_ID", "PHColorExerciseWithID2",
                                {"colorIDs": [const(c) for c in need]}, kids))
    sounds(2, 2, "r", "u", "t", "s", *[s for _, _, s in pictures])
    write(folder(2, 2), movie("Review 2, Activity 2: colour each picture in its first letter's paint.",
                              {"PHSolutionButton": SOLUTION_SYMBOL}, page))
    for (_, word, _), c in zip(pictures, need):
        assert dict((l, o) for (_, l), o in zip(pots, order))[word[0]] == c, word


def r2_a3():
    words = ["robot", "snake", "tent", "umbrella", "tree", "ugly", "sun", "rocket"]
    slot_ids = [1, 2, 3, 4, 8, 7, 5, 6]
    slot_sounds = ["rRobot.mp3", "sSnake.mp3", "tTent.mp3", "uUmbrella.mp3", "rRocket.mp3", "sSun.mp3",
                   "tTree.mp3", "uUgly.mp3"]
    slot_letters = ["r", "s", "t", "u"] * 2
    edges = [GROUP_A] * 4 + [GROUP_B] * 4
    answers = [("Picture%s" % w.capitalize(), picture_tile(w, 80, edges[k])) for k, w in enumerate(words)]

    def slot_art(n, x, y, edge):
        return letter_tile_art(slot_letters[n], x, y - 4, 88, edge)

    params = {"answersSettings": [{"id": k + 1, "sound": w + ".mp3"} for k, w in enumerate(words)],
              "slotsSettings": [{"id": i, "sound": s} for i, s in zip(slot_ids, slot_sounds)]}
    buttons = [letter_button("PHButtonWithSound%d" % (k + 1), l, l + ".mp3", 70, 190 + k * 120, 70)
               for k, l in enumerate("rstu")]
    page, symbols = tap_groups(params, answers, "TAP_ANSWER_WITH_SOUND",
                               list(range(1, 9)), slot_art,
                               "Tap a picture, then the letter it starts with.\n"
                               "Blue pictures go to blue letters, orange to orange.", BAND[2], extra=buttons, left=150)
    sounds(2, 3, "r", "s", "t", "u", *words, *slot_sounds)
    write(folder(2, 3), movie("Review 2, Activity 3: pictures to their first letters, in two groups.",
                              symbols, page))


def r2_a4():
    rows = [["sun", "robot", "tent"], ["snake", "up", "rabbit"], ["ugly", "ring", "tree"],
            ["umbrella", "star", "tiger"], ["tea", "rocket", "seal"]]
    listening(2, 4, rows, [2, 1, 3, 1, 2], ["PHMChoiceSentence"] * 5, ["PHMChoice"],
              "Press play and listen. Tap one picture in each row.",
              "Review 2, Activity 4: the page audio asks for one picture in each row.", size=84, gap=34,
              line_gap=8)


# --- Review 3 -----------------------------------------------------------------------------------------

def r3_a1():
    """Five letter pairs: the four of vase, window, yoyo and zebra to colour in any crayon, and x, which has
    no picture here, to leave white."""
    band = BAND[3]
    letters = [("Vv", "PHColorableObject", "vV.mp3"), ("Ww", "PHColorableObject2", "wW.mp3"),
               ("Yy", "PHColorableObject4", "yY.mp3"), ("Zz", "PHColorableObject5", "zZ.mp3"),
               ("Xx", "PHColorableObject3", None)]
    words = ["vase", "window", "yoyo", "zebra"]
    xs = [130, 300, 470, 640, 850]
    y = 252
    page = [background(band), instruction("Tap a picture and listen. Colour its letters. Leave x white!", 26)]
    for i, ((pair, _, _), x) in enumerate(zip(letters, xs)):
        edge = lighter(band, 0.5) if i < 4 else "#9AA8B6"
        page.append(shape([rrect(x - 78, y - 74, 156, 148, 22, WHITE, ln=line(4, edge))]))
        page += letter_outline(pair, x, y, 104, width=132)
    page.append(shape([path("M 745 170 V 470", ln=line(3, lighter(band, 0.6)))]))
    page.append(tray(150, 500, 566, 116, lighter(band, 0.4)))
    kids = [palette("PHColorPalette", ["ORANGE", "YELLOW", "RED", "GREEN"],
                    [crayon(x, 566) for x in (205, 285, 365, 445)])]
    for (pair, symbol, sound), x in zip(letters, xs):
        kids.append(area(symbol, "COLORABLE_OBJECT", sound, x, y, letter_area(pair, 104, 132), 156, 148))
    kids.append(solution_button(880, 566))
    page.append(colour_exercise("COLOR_EXERCISE_WITH_SOLUTION", "PHColorExercise", {"correctObjects": [1, 2, 3, 4]},
                                kids))
    for k, (w, x) in enumerate(zip(words, xs)):
        page.append(word_button("PHButtonWithSound%d" % (k + 1), w, x, 408, 110))
    sounds(3, 1, *words, "vV", "wW", "yY", "zZ")
    write(folder(3, 1), movie("Review 3, Activity 1: colour v, w, y and z; x stays white.",
                              {"PHColorButton": {"bounds": [-32, -50, 64, 100]},
                               "PHSolutionButton": SOLUTION_SYMBOL}, page))


def r3_a2():
    rows = [("violet", ["w", "v", "z"], [2], ["v.mp3"]),
            ("watch", ["y", "w", "v"], [2], ["w.mp3"]),
            ("ox", ["x", "z", "y"], [1], ["x.mp3"]),
            ("yacht", ["v", "y", "x"], [2], ["y.mp3"]),
            ("zip", ["z", "x", "w"], [1], ["z.mp3"])]
    page, symbols = word_letter_rows(3, 2, rows, 1, None, BAND[3],
                                     "Tap a picture and listen. Which letter do you hear in it?")
    data = movie("Review 3, Activity 2: the letter heard in violet, watch, ox, yacht and zip.", symbols, page)
    # By itself, outside the course, this movie's bar has no sub-menu.
    data["settingsOverride"] = {"BUTTONBAR_SUBMENU_DISABLED": True}
    write(folder(3, 2), data)


def r3_a3():
    band = BAND[3]
    rows = [("v", [(2, "violet"), (3, "box"), (10, "van")], [1, 3], ["vViolet.mp3", "vVan.mp3"]),
            ("w", [(6, "ox"), (7, "window"), (11, "well")], [2, 3], ["wWindow.mp3", "wWell.mp3"]),
            ("z", [(4, "zebra"), (8, "taxi"), (12, "zip")], [1, 3], ["zZebra.mp3", "zZip.mp3"])]
    size, gap, line_gap = 124, 60, 24
    top, left = TOP + 74, 300
    art, placed, buttons = [], [], []
    for r, (letter, pictures, _, _) in enumerate(rows):
        y = top + r * (size + line_gap)
        art += letter_tile_art(letter, 150, y + 16, 100)
        art.append(shape([path("M 262 %s L 282 %s L 262 %s" % (y + 50, y + 66, y + 82),
                               ln=line(6, lighter(band, 0.3)))]))
        for i, (n, w) in enumerate(pictures):
            x = left + i * (size + gap)
            art.append(card(x, y, size, size))
            art.append(shape([word_picture(w, x + 12, y + 12, size - 24)]))
            buttons.append(speaker_button("PHButtonWithSound%d" % n, w + ".mp3", x + size + 24, y + size - 30, 28))
        suffix = "" if r == 0 else str(r + 1)
        placed.append(choice.row_placeholder("PHMChoiceSentence" + suffix, "PHMChoiceSentence" + suffix, left, y,
                                             [("PHMChoice" + ("" if i == 0 else str(i + 1)), i * (size + gap), 0)
                                              for i in range(3)]))
        sounds(3, 3, *[w for _, w in pictures])
    settings = [{"correctChoices": right, "correctSounds": s} for _, _, right, s in rows]
    for _, _, _, s in rows:
        sounds(3, 3, *s)
    page = [background(band), instruction("Two pictures in each row start with its letter. Tap them both!", 26)]
    page.append(choice.exercise({"settings": settings}, art, placed, (944, 580)))
    page += buttons
    write(folder(3, 3), movie("Review 3, Activity 3: two pictures for v, w and z.",
                              {"Mark": choice.marker(size, size), "PHSolutionButton": SOLUTION_SYMBOL}, page))


def r3_a4():
    rows = [["window", "zebra", "vase", "yoyo"], ["van", "zip", "yacht", "watch"],
            ["violet", "well", "yogurt", "zoo"], ["zero", "violin", "watermelon", "yellow"]]
    listening(3, 4, rows, [3, 4, 3, 1],
              ["PHMChoiceSentence", "PHMChoiceSentence2", "PHMChoiceSentence3", "PHMChoiceSentence4"],
              ["PHMChoice"], "Press play and listen. Tap one picture in each row.",
              "Review 3, Activity 4: the page audio asks for one picture in each row.", size=100, gap=30)


def sound_table():
    out = ["# The review activities' own files. Generated by tools/contentgen/reviews.py."]
    for f in sorted(FILES):
        out.append("%s: %s" % (f, " ".join(FILES[f])))
    return "\n".join(out) + "\n"


def main():
    for make in (r1_a1, r1_a2, r1_a3, r1_a4, r2_a1, r2_a2, r2_a3, r2_a4, r3_a1, r3_a2, r3_a3, r3_a4):
        make()
    write_file(out_path("assets", "files", "reviews.txt"), sound_table())


if __name__ == "__main__":
    main()
