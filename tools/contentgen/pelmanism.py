#!/usr/bin/env python3
"""Writes the game nodes of the pairs game by ear:

    pelmanism.py --out DIR   # the build runs it through generate.py

{Games}/Unit 1 with three pairs, and the first game of each review with six. Each is one page: a playroom
table under the title bar, and the game's placeholder holding its cards in a grid, with the game's origin at
the middle of the play area, where its instruction panel and its well-done picture appear."""

import os
import sys

from page import movie, placeholder, write
from art import GREEN, ORANGE, PINK, PURPLE, RED, SKY, WHITE, YELLOW, line, path, rect, rrect, shape

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "libraryart"))
import pairs as art  # noqa: E402

GX, GY = 512, 378

NODES = [
    ("Unit 1", [19, 20, 21], "N"),
    ("Review 1 - Game 1", [19, 22, 23, 24, 25, 26], "N, O, P and Q"),
    ("Review 2 - Game 1", [23, 27, 28, 29, 30, 31], "R, S, T and U"),
    ("Review 3 - Game 1", [31, 32, 33, 34, 35, 36], "V, W, X, Y and Z"),
]


def bunting(y):
    flags = []
    colours = [RED, ORANGE, YELLOW, GREEN, SKY, PURPLE, PINK]
    for i, x in enumerate(range(40, 1000, 64)):
        flags.append(path("M %d %d L %d %d L %d %d Z" % (x, y, x + 52, y + 4, x + 24, y + 40),
                          colours[i % len(colours)], ln=line(2, WHITE)))
    return shape([path("M 20 %d Q 512 %d 1004 %d" % (y - 6, y + 16, y - 6), ln=line(3, "#8A6A4A"))] + flags)


def playroom():
    """A sunny playroom wall with bunting, and a wooden table with a green cloth for the cards."""
    out = [shape([rect(0, 0, 1024, 768, "#FFF1D6"), rect(0, 0, 1024, 118, "#FFE3B0")] +
                 [rect(x, 0, 28, 768, "#FFE9C4") for x in range(0, 1024, 72)])]
    out.append(bunting(104))
    out.append(shape([rrect(40, 128, 944, 520, 34, "#B8743A"), rrect(40, 122, 944, 520, 34, "#D99152",
                                                                      ln=line(4, "#9A5E2C")),
                      rrect(62, 142, 900, 482, 24, "#3FA364"), rrect(62, 142, 900, 482, 24, "#4DB873",
                                                                     ln=line(3, "#2E8A50"))]))
    return out


def grid(count):
    """Card centres and the card side: three by two big cards, or four by three."""
    if count == 6:
        side, cols, rows, gap = 180, 3, 2, 40
    else:
        side, cols, rows, gap = art.CARD, 4, 3, 20
    w, h = cols * side + (cols - 1) * gap, rows * side + (rows - 1) * gap
    spots = [(GX - w / 2 + side / 2 + c * (side + gap), 383 - h / 2 + side / 2 + r * (side + gap))
             for r in range(rows) for c in range(cols)]
    return spots, side


def node(folder, ids, letters):
    spots, side = grid(2 * len(ids))
    cards = [placeholder("PHAudioCard", "PHAudioCard", x - GX, y - GY, "AUDIO_CARD") for x, y in spots]
    game = placeholder("PHAudioPelmanism", "PHAudioPelmanism", GX, GY, "AUDIO_PELMANISM", controller=True,
                       params={"cardIDs": ids}, children=cards)
    symbols = {"PHAudioCard": {"bounds": [-side / 2, -side / 2, side, side]}}
    data = movie("Games, %s: pairs by ear, the words of %s." % (folder, letters), symbols, playroom() + [game])
    data["symbols"]["Props"] = {"class": "vu.tamble.props.SWFProps",
                                "script": {"setProp": {"refreshDisabled": True}}}
    write("{Games}/" + folder, data)


def main():
    for folder, ids, letters in NODES:
        node(folder, ids, letters)


if __name__ == "__main__":
    main()
