"""Symbols of the puzzle match: the piece, the board, the letter and the row of matched pieces. The piece,
the board and the letter bring their pictures from the content; their own art is nothing but a place for
it. The row is a low wooden shelf, so that its placeholder has a size to take."""

from art import *  # noqa: F401,F403
from games import GAMES

PUZZLE = GAMES + "puzzlematch."
SHELF_BOUNDS = [-250, 64, 320, 24]


def puzzle_symbols():
    shelf = shape([rrect(-250, 64, 320, 24, 10, "#B86A28", ln=line(3, "#7A3F14")),
                   rect(-242, 69, 304, 5, "#D98A3D")])
    return {
        "PuzzlePiece": {"class": PUZZLE + "PuzzlePiece", "children": []},
        "PuzzlePiecesBase": {"class": PUZZLE + "PuzzlePiecesBase", "children": []},
        "PuzzleLetter": {"class": PUZZLE + "PuzzleLetter", "children": []},
        "PuzzlePiecesStack": {"class": PUZZLE + "PuzzlePiecesStack", "bounds": SHELF_BOUNDS,
                              "children": [shelf]},
    }
