#!/usr/bin/env python3
"""Writes the thirteen picture dictionary pages ({Picture Dictionary}/Letter 1 to Letter 13, N to Z) and
their sound lists:

    dictionary.py      # content/{Picture Dictionary}/Letter n/root.json, assets/files/dictionary.txt

Each page shows its letter as a big button on the left and four picture cards on the right. The cards
fade in one after another; a tapped card shows its word under the picture with a little bounce.
"""

import math

from page import background, letter_picture, movie, out_path, placeholder, word_picture, write, write_file
from art import (
    ADVANCE, LINE, WHITE, circle, clip, darker, letter_colour, lighter, line, rrect, shape, speaker, text)

# The words of each letter, in the order the cards come in (top left, top right, bottom left, bottom
# right). File names keep the content's spelling; the card prints the word.
PAGES = [
    ("n", ["nut", "net", "nest", "nose"]),
    ("o", ["olive", "orange", "octapus", "omelette"]),
    ("p", ["pen", "panda", "parrot", "pony"]),
    ("q", ["question", "queen", "quilt", "quiz"]),
    ("r", ["rabbit", "rocket", "robot", "ring"]),
    ("s", ["sun", "star", "snake", "seal"]),
    ("t", ["tree", "tent", "tiger", "tea"]),
    ("u", ["up", "umbrella", "ugly", "under"]),
    ("v", ["van", "vase", "violet", "violin"]),
    ("w", ["well", "watch", "window", "watermelon"]),
    ("x", ["ox", "box", "taxi", "six"]),
    ("y", ["yoyo", "yellow", "yacht", "yogurt"]),
    ("z", ["zoo", "zebra", "zip", "zero"]),
]
PRINTED = {"octapus": "octopus"}
PICTURE = {"octapus": "octopus"}

CARD_W, CARD_H = 236, 244
CELLS = [(545, 232), (815, 232), (545, 498), (815, 498)]
LETTER_AT = (205, 365)
WORD_Y = 70
WORD_FRAMES = 14


def folder(n):
    return "{Picture Dictionary}/Letter %d" % n


def word_symbol(word, colour):
    """The written word, centred on its origin."""
    shown = PRINTED.get(word, word)
    size = min(42, int((CARD_W - 24) / (ADVANCE * len(shown))))
    h = math.ceil(LINE * size) + 3
    return {"children": [text(shown, -CARD_W / 2 + 6, -h / 2, CARD_W - 12, h, size, colour)]}


def word_clip(word):
    """Frames 1 and 2 rest on the word; then it pops up a little and settles on the last frame."""
    kids = [clip("Word_" + word, frames=[1, 2])]
    for f in range(3, WORD_FRAMES):
        t = (f - 2) / (WORD_FRAMES - 2)
        s = 1 + 0.28 * math.sin(math.pi * t) * (1 - 0.3 * t)
        turn = 6 * math.sin(2 * math.pi * t) * (1 - t)
        child = clip("Word_" + word, sx=round(s, 3), frames=f)
        if abs(turn) > 0.05:
            child["rotation"] = round(turn, 1)
        kids.append(child)
    kids.append(clip("Word_" + word, frames=WORD_FRAMES))
    return {"kind": "clip", "name": "word", "y": WORD_Y, "timeline": {"frames": WORD_FRAMES, "children": kids}}


def item(n, word, x, y, band):
    """A card: the picture with room under it for its word. The card is the item's own, so it fades in
    with the picture and a tap anywhere on it counts."""
    kids = [shape([rrect(-CARD_W / 2, -CARD_H / 2 + 5, CARD_W, CARD_H, 24, darker(band, 0.1), 0.35),
                   rrect(-CARD_W / 2, -CARD_H / 2, CARD_W, CARD_H, 24, WHITE, ln=line(4, lighter(band, 0.3)))]),
            shape([word_picture(PICTURE.get(word, word), -78, -CARD_H / 2 + 14, 156)]),
            word_clip(word)]
    return placeholder("PHPic%dLabel" % n, "PHPic%dLabel" % n, x, y, "DICTIONARY_ITEM", controller=True,
                       params={"sound": word + ".mp3"}, children=kids)


def letter_button(letter, band):
    x, y = LETTER_AT
    kids = [shape([rrect(-150, -176, 300, 352, 40, darker(band, 0.25)),
                   rrect(-150, -184, 300, 352, 40, band, ln=line(5, WHITE)),
                   rrect(-128, -164, 256, 256, 30, WHITE)]),
            shape([letter_picture(letter, -158, -128, 180, upper=True),
                   letter_picture(letter, -22, -128, 180)]),
            # A speaker says that the letter can be heard.
            shape([circle(0, 128, 30, WHITE)]),
            shape(speaker(band), y=128)]
    return placeholder("PHLetter", "PHLetter", x, y, "BUTTON_WITH_SOUND", controller=True,
                       params={"sound": letter + ".mp3"}, children=kids)


def page_movie(n, letter, words):
    band = letter_colour(letter)
    kids = [background(band)]
    # Where each card will come in, so the page is not bare before they do.
    for x, y in CELLS:
        kids.append(shape([rrect(x - CARD_W / 2, y - CARD_H / 2, CARD_W, CARD_H, 24, lighter(band, 0.88),
                                 ln=line(3, lighter(band, 0.6)))]))
    kids.append(letter_button(letter, band))
    items = [item(i + 1, w, x, y, band) for i, (w, (x, y)) in enumerate(zip(words, CELLS))]
    kids.append(placeholder("PHPictureDictionary", "PHPictureDictionary", 0, 0, "PICTURE_DICTIONARY",
                            controller=True, children=items))
    symbols = {"Word_" + w: word_symbol(w, darker(band, 0.1)) for w in words}
    comment = ("Picture Dictionary, letter %s: its four pictures and the letter. Generated by "
               "tools/contentgen/dictionary.py; edit the generator, not this file." % letter.upper())
    return movie(comment, symbols, kids)


def sound_files():
    out = ["# The picture dictionary pages: each letter's sound and its four words.",
           "# Generated by tools/contentgen/dictionary.py."]
    for n, (letter, words) in enumerate(PAGES, 1):
        out.append("%s: %s %s" % (folder(n), letter, " ".join(words)))
    return "\n".join(out) + "\n"


def main():
    for n, (letter, words) in enumerate(PAGES, 1):
        write(folder(n), page_movie(n, letter, words))
    write_file(out_path("assets", "files", "dictionary.txt"), sound_files())


if __name__ == "__main__":
    main()
