"""Symbols of the puzzle match: the piece, the board, the letter and the row of matched pieces. The piece
is a white card and the letter a yellow sign, each centred on its origin, that the content puts its picture
on; the board is a green frame whose middle, the origin, is where a right card lands. The row is a low
wooden shelf, so that its placeholder has a size to take."""

from art import *  # noqa: F401,F403
from games import GAMES

PUZZLE = GAMES + "puzzlematch."
SHELF_BOUNDS = [-250, 64, 320, 24]
CARD = 130


def card():
    h = CARD / 2
    return [shape([rrect(-h, -h + 5, CARD, CARD, 18, "#9CB8C9"),
                   rrect(-h, -h, CARD, CARD, 18, WHITE, ln=line(4, "#5BB8EC"))])]


def board(size=176):
    h = size / 2
    dash = []
    for k in range(12):
        x0 = -h + 22 + k * (size - 44) / 12
        dash += [rect(x0, -h + 20, 7, 4, WHITE), rect(x0, h - 24, 7, 4, WHITE)]
    return [shape([rrect(-h - 8, -h - 2, size + 16, size + 16, 28, "#2E7D32"),
                   rrect(-h - 8, -h - 8, size + 16, size + 16, 28, "#43A047", ln=line(5, "#1B5E20")),
                   rrect(-h + 12, -h + 12, size - 24, size - 24, 18, "#66BB6A")] + dash)]


def sign():
    return [shape([rrect(-110, -62, 220, 124, 26, "#FFF4C2", ln=line(5, "#FFB300"))])]


def puzzle_symbols():
    shelf = shape([rrect(-250, 64, 320, 24, 10, "#B86A28", ln=line(3, "#7A3F14")),
                   rect(-242, 69, 304, 5, "#D98A3D")])
    return {
        "PuzzlePiece": {"class": PUZZLE + "PuzzlePiece", "children": card()},
        "PuzzlePiecesBase": {"class": PUZZLE + "PuzzlePiecesBase", "children": board()},
        "PuzzleLetter": {"class": PUZZLE + "PuzzleLetter", "children": sign()},
        "PuzzlePiecesStack": {"class": PUZZLE + "PuzzlePiecesStack", "bounds": SHELF_BOUNDS,
                              "children": [shelf]},
    }
