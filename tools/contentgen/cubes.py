#!/usr/bin/env python3
"""Writes the picture cubes node, {Games}/Unit 3 (the letters N, O and P):

    cubes.py --out DIR   # the build runs it through generate.py

A sunny garden: the letter sign at the top, four picture cubes in a row and two stands below them. The
game's origin is the middle of the play area."""

import os
import sys

from page import movie, placeholder, write
from art import WHITE, circle, ellipse, line, rect, shape

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "libraryart"))
import cubes as art  # noqa: E402

GX, GY = 512, 384

ROUNDS = [
    (["OCTOPUS", "PANDA", "PARROT", "OLIVE"], "P", ["PANDA", "PARROT"]),
    (["PEN", "PONY", "ORANGE", "NEST"], "P", ["PEN", "PONY"]),
    (["NEST", "NUT", "OCTOPUS", "PARROT"], "N", ["NEST", "NUT"]),
    (["PARROT", "OMELETTE", "OLIVE", "NET"], "O", ["OMELETTE", "OLIVE"]),
    (["PEN", "PANDA", "NET", "OCTOPUS"], "P", ["PEN", "PANDA"]),
    (["OCTOPUS", "ORANGE", "PARROT", "PEN"], "O", ["OCTOPUS", "ORANGE"]),
]


def at(x, y):
    return x - GX, y - GY


def garden():
    out = [shape([rect(0, 0, 1024, 768, "#CFEFFF"), rect(0, 0, 1024, 130, "#B8E6FF")])]
    out.append(shape([ellipse(-200, 420, 800, 400, "#9ADB7A"), ellipse(380, 440, 900, 380, "#8BD06A"),
                      rect(0, 560, 1024, 208, "#8BD06A")]))
    out.append(shape([circle(120, 170, 40, "#FFE066", ln=line(4, "#FFC107"))]))
    out.append(shape([ellipse(800, 150, 120, 40, WHITE), ellipse(840, 130, 80, 44, WHITE)]))
    return out


def enum(kind, name):
    return {"$enum": kind + "." + name}


def main():
    # The stands under the cubes, so that a placed cube stands on its stand.
    children = [placeholder("PHCubeBase", "PHCubeBase", *at(x, 462), "CUBE_BASE") for x in (330, 700)]
    children += [placeholder("PHPictureCube", "PHPictureCube", *at(x, 306), "PICTURE_CUBE")
                 for x in (200, 405, 610, 815)]
    children.append(placeholder("PHCubesLetterIndicator", "PHCubesLetterIndicator", *at(512, 176),
                                "CUBES_LETTER_INDICATOR"))
    rounds = [{"$record": "PictureCubeRoundProps", "cubesPictures": [enum("CubePicture", p) for p in pictures],
               "letter": enum("CubesLetter", letter), "correctPair": [enum("CubePicture", p) for p in pair]}
              for pictures, letter, pair in ROUNDS]
    game = placeholder("PHPictureCubesGame", "PHPictureCubesGame", GX, GY, "PICTURE_CUBES_GAME", controller=True,
                       params={"roundsProps": rounds}, children=children)
    symbols = {"PHPictureCube": {"bounds": art.CUBE_BOUNDS}, "PHCubeBase": {"bounds": art.BASE_BOUNDS},
               "PHCubesLetterIndicator": {"bounds": art.INDICATOR_BOUNDS}}
    data = movie("Games, Unit 3: the picture cubes of the letters N, O and P.", symbols, garden() + [game])
    data["symbols"]["Props"] = {"class": "vu.tamble.props.SWFProps",
                                "script": {"setProp": {"refreshDisabled": True}}}
    write("{Games}/Unit 3", data)


if __name__ == "__main__":
    main()
