"""Symbols of the picture cubes: the cube, a bright toy block whose front face shows its picture (frame =
picture), the two bases (a blue and an orange stand, the cube's centre landing on the origin) and the letter
indicator (frames of its seven letters, then a blank sign shown before the first round)."""

from art import *  # noqa: F401,F403
from games import GAMES

CUBES = GAMES + "picturecubesgame."
CUBE_BOUNDS = [-62, -72, 134, 134]
BASE_BOUNDS = [-90, 32, 180, 112]
INDICATOR_BOUNDS = [-110, -70, 220, 140]

# Frame = value of each cube picture; the game's pictures are the frames 17 to 27.
CUBE_WORDS = ["bee", "doll", "alligator", "apple", "ball", "dog", "car", "bed", "dragon", "cat", "clock", "drum",
              "ant", "bear", "carrot", "acrobat", "octopus", "panda", "parrot", "pen", "pony", "orange", "nut",
              "nest", "omelette", "olive", "net"]
INDICATOR_LETTERS = ["A", "B", "C", "D", "N", "O", "P"]


def letter_picture(letter, box):
    name = ("upper" if letter.isupper() else "lower") + letter.upper()
    return {"image": "assets/images/letters/128/" + name + ".png", "box": list(box)}


def word_picture(word, box):
    return {"image": "assets/images/words/128/" + word + ".png", "box": list(box)}


def picture_cube():
    body = shape([
        # Top and side faces give the block its depth; the front face carries the picture.
        path("M -55 -55 L -43 -67 L 67 -67 L 55 -55 Z", "#FFD54F", ln=line(3, "#C79A00")),
        path("M 55 -55 L 67 -67 L 67 43 L 55 55 Z", "#FFB300", ln=line(3, "#C79A00")),
        rrect(-55, -55, 110, 110, 10, "#FFF8E1", ln=line(5, "#F9A825")),
    ], frames=[1, 27])
    kids = [body]
    for frame in range(17, 28):
        kids.append(shape([word_picture(CUBE_WORDS[frame - 1], [-46, -46, 92, 92])], frames=frame))
    return {"class": CUBES + "PictureCube", "frames": 27, "script": "stop", "bounds": CUBE_BOUNDS,
            "children": kids}


def cube_base():
    kids = []
    for frame, (top, side) in enumerate((("#4FC3F7", "#0288D1"), ("#FFB74D", "#EF6C00")), start=1):
        kids.append(shape([ellipse(-90, 20, 180, 60, side), rect(-90, 0, 180, 50, side),
                           ellipse(-90, -30, 180, 60, top, ln=line(4, WHITE)),
                           ellipse(-62, -18, 124, 36, lighter(top, 0.35))], y=62, frames=frame))
    return {"class": CUBES + "CubeBase", "frames": 2, "script": "stop", "bounds": BASE_BOUNDS, "children": kids}


def letters_indicator():
    plate = shape([rrect(-110, -64, 220, 134, 28, "#7E57C2"), rrect(-110, -70, 220, 134, 28, WHITE,
                                                                     ln=line(6, "#7E57C2"))], frames=[1, 8])
    kids = [plate]
    for frame, letter in enumerate(INDICATOR_LETTERS, start=1):
        kids.append(shape([letter_picture(letter, [-104, -60, 112, 112]),
                           letter_picture(letter.lower(), [-4, -60, 112, 112])], frames=frame))
    # The blank before the first round: a question of dots, no letter.
    kids.append(shape([circle(-40, -3, 10, "#D1C4E9"), circle(0, -3, 10, "#D1C4E9"), circle(40, -3, 10, "#D1C4E9")],
                      frames=8))
    kids.append(instance(GAMES + "GamesAnimation", "GamesAnimation", frames=[1, 8]))
    return {"class": CUBES + "CubesLetterIndicator", "frames": 8, "script": "stop", "bounds": INDICATOR_BOUNDS,
            "children": kids}


def cubes_symbols():
    return {"PictureCube": picture_cube(), "CubeBase": cube_base(), "CubesLetterIndicator": letters_indicator()}
