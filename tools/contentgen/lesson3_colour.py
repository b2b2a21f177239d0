"""The Lesson 3 exercises of the units whose exercise is colouring a fixed set of pictures (Units 2, 6, 9,
10, 12 and 13), written by lesson3.py."""

import colour
from colour import outline, area_children, colourable, tray, SYMBOLS
from page import TOP, background, card, letter_picture, movie, placeholder, word_picture, write
from art import NAVY, WHITE, circle, darker, lighter, line, rrect, shape, text

INK_LETTER = NAVY

FOUR = ["BLUE", "ORANGE", "GREEN", "PINK"]


def folder(unit):
    """Where a unit's Lesson 3 exercise goes, colouring or not."""
    return "{Unit %d}/Lesson 3/Activity 1" % unit


def _movie(unit, comment, symbols, page):
    all_symbols = dict(SYMBOLS)
    all_symbols.update(symbols)
    write(folder(unit), movie(comment, all_symbols, page))


def _cards(centres, size, band):
    return [card(x - size / 2, y - size / 2, size, size, WHITE, lighter(band, 0.4)) for x, y in centres]


def _instruction(words, size=32):
    return text(words, 60, TOP + 14, 904, 0, size, NAVY)


def unit2(band):
    """Four pictures, the three o words to colour; above them the sound buttons of a to i."""
    sounds = ["a", "apple", "ball", "clock", "e", "drum", "fox", "egg", "i", "glass", "igloo", "hat"]
    # Shown in the order of the alphabet: button number, then what it shows.
    strip = [1, 2, 3, 4, 6, 5, 8, 7, 10, 12, 9, 11]
    buttons, art = [], []
    for slot, n in enumerate(strip):
        word = sounds[n - 1]
        x, y = 110 + slot * 73, TOP + 104
        kids = [shape([circle(0, 3, 32, darker(band, 0.3)), circle(0, 0, 32, WHITE, ln=line(4, band))])]
        if len(word) == 1:
            kids.append(shape([letter_picture(word, -24, -26, 48)]))
        else:
            kids.append(shape([word_picture(word, -24, -24, 48)]))
        buttons.append(placeholder("PHButtonWithSound%d" % n, "PHButtonWithSound%d" % n, x, y,
                                   "BUTTON_WITH_SOUND", controller=True, params={"sound": word + ".mp3"},
                                   children=kids))
    words = [("orange", "PHColorableObject", "oOrange.mp3"), ("olive", "PHColorableObject2", "oOlive.mp3"),
             ("octapus", "PHColorableObject4", "oOctopus.mp3"), ("pen", "PHColorableObject3", None)]
    centres = [(170 + i * 228, 384) for i in range(4)]
    art += _cards(centres, 190, band)
    areas = []
    for (w, symbol, sound), (x, y) in zip(words, centres):
        art.append(outline(w, x, y, 0.85))
        areas.append(colourable(symbol, x, y, sound, area_children(w, 0.85, card=190)))
    page = [background(band), _instruction("Colour the pictures that start with o.")] + art + [tray(4)]
    page.append(colour.exercise([1, 2, 3], FOUR, areas))
    page += buttons
    _movie(2, "Unit 2, Lesson 3: colour the o pictures; the speakers say a to i.", {}, page)


def unit6(band):
    """Six balloons, one symbol; the three that carry s are to be coloured."""
    letters = ["a", "t", "s", "s", "r", "s"]
    centres = [(180 + i * 132, 330 + (30 if i % 2 else -10)) for i in range(6)]
    art = []
    for ch, (x, y) in zip(letters, centres):
        art.append(outline("balloon", x, y, 1.0))
        art.append(text(ch, x - 40, y - 44, 80, 0, 56, INK_LETTER))
    # One symbol, one sound: each balloon says /s/ when it is coloured right.
    areas = [colourable("PHColorableObject", x, y, "s.mp3") for x, y in centres]
    symbols = {"PHColorableObject": {"children": area_children("balloon", 1.0, card=0)}}
    page = [background(band), _instruction("Colour the balloons with the letter s.")] + art + [tray(4)]
    page.append(colour.exercise([3, 4, 6], ["BLUE", "YELLOW", "RED", "GREEN"], areas))
    _movie(6, "Unit 6, Lesson 3: colour the balloons with s.", symbols, page)


def _letters(unit, band, shapes, correct, colours, sounds, words, comment, rows, scale=1.5):
    """Letters scattered over the panel: each a symbol of its own turned and sized a little differently."""
    centres = []
    for r, count in enumerate(rows):
        span = (count - 1) * 138
        for i in range(count):
            step = 170 if len(rows) == 2 else 112
            centres.append((512 - span / 2 + i * 138 + (14 if r % 2 else -14), 258 + r * step))
    art, areas, symbols = [], [], {}
    for k, ((x, y), (name, symbol)) in enumerate(zip(centres, shapes)):
        turn = [-14, 8, -4, 12, -10, 4, 14, -8, 0, 10, -12, 6, -6, 12, -2, 8, -10][k % 17]
        size = scale * (0.9 + 0.08 * ((k * 7) % 4))
        art.append(outline(name, x, y, size, turn))
        kids = area_children(name, size, turn, card=100)
        sound = sounds.get(symbol)
        if symbol in symbols:
            areas.append(colourable(symbol, x, y, sound))
        elif shapes.count((name, symbol)) > 1:
            symbols[symbol] = {"children": kids}
            areas.append(colourable(symbol, x, y, sound))
        else:
            areas.append(colourable(symbol, x, y, sound, kids))
    page = [background(band), _instruction(words)] + art + [tray(len(colours))]
    page.append(colour.exercise(correct, colours, areas))
    _movie(unit, comment, symbols, page)


def unit9(band):
    names = ["PHColorableObject"] + ["PHColorableObject%d" % n for n in range(2, 10)] + ["PHColorableObject"]
    shapes = [("letterV", s) for s in names]
    sounds = {s: "v.mp3" for s in names if s != "PHColorableObject3"}
    _letters(9, band, shapes, list(range(1, 11)), FOUR, sounds, "Colour every V.",
             "Unit 9, Lesson 3: ten letters v to colour.", [5, 5], 1.15)


def unit12(band):
    names = ["PHColorableObject"] + ["PHColorableObject%d" % n for n in range(2, 18)]
    shapes = [("letterY", s) for s in names[:16]] + [("letterX", names[16])]
    _letters(12, band, shapes, list(range(1, 17)), ["YELLOW"], {}, "Colour every Y yellow.",
             "Unit 12, Lesson 3: sixteen letters y to colour yellow, and one x that is not a y.", [6, 6, 5], 0.95)


def _six(unit, band, layout, correct, words, comment):
    """Six pictures in two rows; `layout` gives each place's picture, symbol and sound. Places that share a
    symbol are never coloured: their area is a plain card over whatever picture lies there."""
    centres = [(270 + (i % 3) * 242, 250 + (i // 3) * 160) for i in range(6)]
    size = 150
    art = _cards(centres, size, band)
    areas, symbols = [], {}
    shared = {s for _, s, _ in layout if sum(1 for _, t, _ in layout if t == s) > 1}
    for (w, symbol, sound), (x, y) in zip(layout, centres):
        art.append(outline(w, x, y, 0.72))
        if symbol in shared:
            symbols.setdefault(symbol, {"children": [
                {"kind": "shape", "items": [rrect(-size / 2, -size / 2, size, size, 20, "#808080")]}]})
            areas.append(colourable(symbol, x, y, sound))
        else:
            areas.append(colourable(symbol, x, y, sound, area_children(w, 0.72, card=size)))
    page = [background(band), _instruction(words)] + art + [tray(4)]
    page.append(colour.exercise(correct, FOUR, areas))
    _movie(unit, comment, symbols, page)


def unit10(band):
    layout = [("sun", "PHColorableObject3", None), ("window", "PHColorableObject", "wWindow.mp3"),
              ("tree", "PHColorableObject3", None), ("well", "PHColorableObject2", "wWell.mp3"),
              ("box", "PHColorableObject3", None), ("watch", "PHColorableObject4", "wWatch.mp3")]
    _six(10, band, layout, [2, 4, 6], "Colour the pictures that start with w.",
         "Unit 10, Lesson 3: colour window, well and watch.")


def unit13(band):
    layout = [("zoo", "PHColorableObject2", "zZoo.mp3"), ("sun", "PHColorableObject", None),
              ("zebra", "PHColorableObject3", "zZebra.mp3"), ("six", "PHColorableObject", None),
              ("tea", "PHColorableObject", None), ("zip", "PHColorableObject4", "zZip.mp3")]
    _six(13, band, layout, [1, 3, 6], "Colour the pictures that start with z.",
         "Unit 13, Lesson 3: colour zoo, zebra and zip.")
