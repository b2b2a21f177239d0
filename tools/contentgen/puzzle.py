#!/usr/bin/env python3
"""Writes the puzzle match nodes, {Games}/Unit 2 (the letter O) and {Games}/Unit 13 (the letter Z):

    puzzle.py --out DIR   # the build runs it through generate.py

A classroom table with picture cards on the left, the letter and the board on the right, and the shelf
under the board where the matched cards are stacked. The game's origin is the middle of the play area."""

import os
import sys

from page import letter_picture, movie, placeholder, word_picture, write
from art import line, rect, rrect, shape

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "libraryart"))
import puzzle as art  # noqa: E402

GX, GY = 512, 384

NODES = {
    2: {"letter": "o", "info": "Look and read. Then match the pictures to the sound O.",
        "words": ["olive", "orange", "octopus", "nut", "net", "nest"], "right": [1, 2, 3]},
    13: {"letter": "z", "info": "Look and drag the pictures which start with the sound 'Z'.",
         "words": ["zebra", "yoyo", "yacht", "zero", "zoo", "zip", "taxi", "yogurt", "six"], "right": [1, 4, 5, 6]},
}


def at(x, y):
    return x - GX, y - GY


def classroom():
    """A bright classroom wall with a green board strip and a wooden table top for the cards."""
    out = [shape([rect(0, 0, 1024, 768, "#E8F6FF"), rect(0, 0, 1024, 110, "#D2EEFF")])]
    out.append(shape([rrect(24, 112, 976, 536, 30, "#F2C98A", ln=line(5, "#B8843F")),
                      rrect(40, 126, 944, 508, 22, "#F8DBA8")]))
    return out


def card_piece(word):
    """The card's picture; the card itself is the piece's own art."""
    h = (art.CARD - 20) / 2
    return [shape([word_picture(word, -h, -h, 2 * h)])]


def letter_card(letter):
    return [shape([letter_picture(letter, -104, -56, 112, upper=True), letter_picture(letter, -4, -56, 112)])]


def node(unit):
    spec = NODES[unit]
    words = spec["words"]
    cols = 3
    if len(words) == 6:
        xs, ys = [150, 320, 490], [250, 440]
    else:
        xs, ys = [140, 295, 450], [215, 365, 515]
    children = []
    for i, word in enumerate(words):
        x, y = xs[i % cols], ys[i // cols]
        children.append(placeholder("PHPiece%d" % (i + 1), "PHPiece%d" % (i + 1), *at(x, y), "PUZZLE_PIECE",
                                    controller=True, children=card_piece(word)))
    children.append(placeholder("PHPuzzleLetter", "PHPuzzleLetter", *at(800, 180), "PUZZLE_LETTER",
                                controller=True, children=letter_card(spec["letter"])))
    children.append(placeholder("PHPuzzlePieceBase", "PHPuzzlePieceBase", *at(800, 362), "PUZZLE_PIECES_BASE",
                                controller=True, children=[]))
    children.append(placeholder("PHPiecesStack", "PHPiecesStack", *at(880, 540), "PUZZLE_PIECES_STACK"))
    sounds = [w + ".mp3" for w in words]
    game = placeholder("PHPuzzleMatch", "PHPuzzleMatch", GX, GY, "PUZZLE_MATCH", controller=True,
                       params={"letterSound": spec["letter"] + ".mp3", "customInfoText": spec["info"],
                               "correctPieces": spec["right"], "piecesSounds": sounds},
                       children=children)
    symbols = {"PHPiecesStack": {"bounds": art.SHELF_BOUNDS}}
    data = movie("Games, Unit %d: the puzzle match of the letter %s." % (unit, spec["letter"].upper()), symbols,
                 classroom() + [game])
    data["symbols"]["Props"] = {"class": "vu.tamble.props.SWFProps",
                                "script": {"setProp": {"refreshDisabled": True}}}
    write("{Games}/Unit %d" % unit, data)


def main():
    for unit in NODES:
        node(unit)


if __name__ == "__main__":
    main()
