#!/usr/bin/env python3
"""Writes the game nodes of the letter games:

    lettergames.py --out DIR   # the build runs it through generate.py

the balloons of {Games}/Unit 6 and Unit 9, the robots of Unit 7 and Unit 12 and the frog lake of Unit 11.
Each is one page: a scene under the title bar, and the game's placeholder holding its pieces, with the game's
origin at the middle of the play area, where its instruction panel and its well-done picture appear."""

import math
import os
import sys

from page import movie, placeholder, write
from art import WHITE, circle, darker, ellipse, line, num, path, rect, rrect, shape

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "libraryart"))
import lettergames as art  # noqa: E402

# The game's origin on the page; its pieces stand around it.
GX, GY = 512, 364


def at(x, y):
    """Page coordinates to the game's."""
    return x - GX, y - GY


def letter(name):
    """"UPPER_S" / "LOWER_S" as the content writes a letter."""
    return {"$enum": "Letter." + name}


def props_refresh_disabled():
    return {"class": "vu.tamble.props.SWFProps", "script": {"setProp": {"refreshDisabled": True}}}


def game_movie(comment, symbols, page_children):
    data = movie(comment, symbols, page_children)
    data["symbols"]["Props"] = props_refresh_disabled()
    return data


def piece(symbol, kind, x, y):
    px, py = at(x, y)
    return placeholder(symbol, symbol, px, py, kind)


def folder(unit):
    return "{Games}/Unit %d" % unit


SOUND_SYMBOL = {"bounds": [-36, -36, 72, 76]}


# --- scenery -----------------------------------------------------------------------------------------------

def clouds(spots):
    out = []
    for x, y, s in spots:
        out.append(shape([ellipse(-60, -18, 120, 44, WHITE), circle(-22, -22, 28, WHITE), circle(18, -28, 34, WHITE),
                          ellipse(-70, -4, 140, 30, "#F2FAFF")], x=x, y=y, sx=s))
    return out


def sun(x, y, r=46):
    rays = []
    for i in range(12):
        a = i * math.pi / 6
        rays.append(path("M %s %s L %s %s" % tuple(map(num, (math.cos(a) * (r + 10), math.sin(a) * (r + 10),
                                                             math.cos(a) * (r + 26), math.sin(a) * (r + 26)))),
                         ln=line(6, "#FFC82E")))
    return shape(rays + [circle(0, 0, r, "#FFD84A", ln=line(4, "#FFB300")), ellipse(-26, -30, 26, 18, WHITE, 0.45)],
                 x=x, y=y)


def lily_pad(x, y, w, flower=None):
    h = w * 0.42
    notch = "M 0 0 L %s %s L %s %s Z" % tuple(map(num, (w * 0.5, -h * 0.12, w * 0.5, h * 0.12)))
    items = [ellipse(-w / 2, -h / 2 + 4, w, h, "#1E7A3A"), ellipse(-w / 2, -h / 2, w, h, "#3FAE4F",
                                                                       ln=line(3, "#1E7A3A")),
             path(notch, "#3FA2D9"), path("M 0 0 L %s 0 M 0 0 L %s %s" % (num(-w * 0.35), num(-w * 0.2),
                                                                          num(h * 0.3)),
                                          ln=line(2, "#2E8C3E"))]
    if flower:
        items += [circle(w * 0.18 + dx, -h * 0.15 + dy, 9, flower, ln=line(1.5, WHITE))
                  for dx, dy in ((-9, 0), (9, 0), (0, -9), (0, 9))]
        items.append(circle(w * 0.18, -h * 0.15, 6, "#FFD84A"))
    return shape(items, x=x, y=y)


def reeds(x, y, flip=1):
    items = []
    for i, (dx, h) in enumerate(((0, 150), (22, 190), (44, 130), (66, 170))):
        bx = dx * flip
        items.append(path("M %s 0 Q %s %s %s %s" % tuple(map(num, (bx, bx - 10 * flip, -h / 2, bx + 6 * flip, -h))),
                          ln=line(6, "#3D8B2F")))
        if i % 2 == 1:
            items.append(rrect(bx + 6 * flip - 8, -h - 8, 16, 42, 8, "#8A5525", ln=line(2, "#5E3815")))
    items.append(path("M %s -6 Q %s -70 %s -96 Q %s -60 %s -6 Z" % tuple(map(num, (
        -14 * flip, -30 * flip, -4 * flip, 10 * flip, 14 * flip))), "#57B844"))
    return shape(items, x=x, y=y)


def lake_scene():
    """A bright pond: sky, sun and clouds, far hills, the water with lily pads, reeds at the edges and a big
    pad for the frog."""
    out = [shape([rect(0, 0, 1024, 768, "#BFE9FF"), rect(0, 0, 1024, 150, "#A6DEFF")])]
    out += [sun(930, 150)]
    out += clouds([(170, 130, 0.8), (700, 110, 1.0)])
    out.append(shape([ellipse(-160, 250, 620, 200, "#8FD46E"), ellipse(380, 240, 800, 220, "#7DC95C")]))
    out.append(shape([ellipse(-120, 300, 1264, 560, "#45A9E2", ln=line(6, "#2F8BC4")),
                      ellipse(-40, 330, 1104, 480, "#5BB8EC")]))
    for x, y, w in ((300, 420, 120), (760, 450, 90), (640, 330, 70), (380, 330, 64), (860, 560, 80)):
        out.append(shape([path("M %s %s q 20 -8 40 0 t 40 0" % (num(x - 40), num(y)), ln=line(3, WHITE, 0.6))]))
    out += [lily_pad(250, 520, 150, "#FF8FC8"), lily_pad(800, 500, 130), lily_pad(880, 380, 90, "#FFFFFF"),
            lily_pad(150, 600, 110)]
    # The frog's own pad.
    out.append(lily_pad(512, 612, 280, "#FF8FC8"))
    out += [reeds(18, 640), reeds(1000, 640, -1), reeds(960, 420, -1)]
    return out


def balloon_scene():
    """A sunny sky over green hills, with a few flowers: room for the balloons to float."""
    out = [shape([rect(0, 0, 1024, 768, "#C4ECFF"), rect(0, 0, 1024, 180, "#AEE2FF")]), sun(920, 160)]
    out += clouds([(200, 150, 0.9), (640, 120, 0.7), (880, 300, 0.6), (120, 380, 0.55)])
    out.append(shape([ellipse(-200, 520, 760, 360, "#88D06A"), ellipse(380, 540, 860, 340, "#A3DB8C"),
                      ellipse(120, 590, 900, 300, "#79C85A")]))
    flowers = []
    for x, y, c in ((90, 610, "#FF6FA8"), (180, 640, "#FFD84A"), (850, 620, "#FF6FA8"), (940, 600, "#B07CFF"),
                    (330, 630, "#B07CFF"), (700, 640, "#FFD84A")):
        flowers += [path("M %s %s L %s %s" % (num(x), num(y), num(x), num(y + 30)), ln=line(4, "#3D8B2F"))]
        flowers += [circle(x + dx, y + dy, 8, c, ln=line(1.5, WHITE)) for dx, dy in ((-8, 0), (8, 0), (0, -8), (0, 8))]
        flowers.append(circle(x, y, 5, "#FFF4B0"))
    out.append(shape(flowers))
    return out


def gear(x, y, r, colour, teeth=10):
    pts = []
    for i in range(teeth * 2):
        a = i * math.pi / teeth
        rr = r if i % 2 == 0 else r * 0.8
        pts.append("%s %s" % (num(math.cos(a) * rr), num(math.sin(a) * rr)))
    return shape([path("M " + " L ".join(pts) + " Z", colour, ln=line(3, darker(colour, 0.25))),
                  circle(0, 0, r * 0.32, "#EAF6FB", ln=line(3, darker(colour, 0.25)))], x=x, y=y)


def robot_scene():
    """A bright robot workshop: a panelled wall with gears and lamps, and a floor the robots hover over."""
    out = [shape([rect(0, 0, 1024, 768, "#DDF1FB"), rect(0, 0, 1024, 120, "#C8E8F7")])]
    panels = []
    for col in range(5):
        for row in range(2):
            x, y = 30 + col * 200, 120 + row * 220
            panels.append(rrect(x, y, 180, 200, 18, "#EEF9FE", ln=line(3, "#B5DCEE")))
            panels += [circle(x + 14, y + 14, 4, "#9CC9DE"), circle(x + 166, y + 14, 4, "#9CC9DE"),
                       circle(x + 14, y + 186, 4, "#9CC9DE"), circle(x + 166, y + 186, 4, "#9CC9DE")]
    out.append(shape(panels))
    out += [gear(90, 200, 46, "#FFB84D"), gear(150, 270, 30, "#7CC8F2"), gear(940, 210, 50, "#9E8CF0"),
            gear(880, 290, 28, "#FF8A7A")]
    out.append(shape([rect(0, 580, 1024, 188, "#B8C6D0"), rect(0, 580, 1024, 10, "#93A4B0")] +
                     [rect(x, 590, 4, 178, "#A4B3BE") for x in range(64, 1024, 128)]))
    return out


# --- frog lake ---------------------------------------------------------------------------------------------

FROG_ROUNDS = [
    (["LOWER_X", "LOWER_T", "LOWER_U", "LOWER_V"], "OX", ["LOWER_X"]),
    (["LOWER_R", "LOWER_X", "LOWER_T", "LOWER_U"], "BOX", ["LOWER_X"]),
    (["LOWER_N", "LOWER_X", "LOWER_T", "LOWER_V"], "TAXI", ["LOWER_X"]),
    (["LOWER_W", "LOWER_U", "LOWER_V", "LOWER_R"], "WINDOW", ["LOWER_W"]),
    (["LOWER_W", "LOWER_U", "LOWER_T", "LOWER_X"], "WATCH", ["LOWER_W"]),
    (["LOWER_R", "LOWER_N", "LOWER_U", "LOWER_V"], "VASE", ["LOWER_V"]),
    (["LOWER_X", "LOWER_T", "LOWER_U", "LOWER_V"], "VIOLET", ["LOWER_V"]),
    (["LOWER_R", "LOWER_X", "LOWER_U", "LOWER_V"], "VAN", ["LOWER_V"]),
]

# The flies' homes: over the middle of the frog's mouth, one above the other.
FLY_X = 512
FLY_YS = [192, 270, 348, 426]
FROG_AT = (512 - art.MOUTH_X, 575)


def frog_lake():
    rounds = [{"$record": "FrogGameRoundProps", "letters": [letter(l) for l in letters],
               "picture": {"$enum": "LakePicture." + picture}, "correctLetters": [letter(l) for l in right]}
              for letters, picture, right in FROG_ROUNDS]
    pieces = [piece("PHFrog", "FROG", *FROG_AT)]
    pieces += [piece("PHFlyWithLetter", "FLY_WITH_LETTER", FLY_X, y) for y in FLY_YS]
    pieces += [piece("PHLakeLabel", "LAKE_LABEL", 120, 250), piece("PHSoundButton", "SOUND_BUTTON", 120, 470)]
    game = placeholder("PHFrogLakeGame", "PHFrogLakeGame", GX, GY, "FROG_LAKE_GAME", controller=True,
                       params={"roundsProps": rounds}, children=pieces)
    symbols = {"PHFrog": {"bounds": art.FROG_BOUNDS}, "PHFlyWithLetter": {"bounds": art.FLY_BOUNDS},
               "PHLakeLabel": {"bounds": art.LAKE_LABEL_BOUNDS}, "PHSoundButton": SOUND_SYMBOL}
    write(folder(11), game_movie("Games, Unit 11: the frog lake, catching x, w and v.", symbols,
                                 lake_scene() + [game]))


# --- robots ------------------------------------------------------------------------------------------------

ROBOT_ROUNDS = {
    7: [("TREE", "T R Q"), ("RABBIT", "R P O"), ("SUN", "R P S"), ("TENT", "Q L T"), ("STAR", "P G S"),
        ("ROCKET", "P T R")],
    12: [("YACHT", "Y U V"), ("BOX", "X W U"), ("WATCH", "W U N"), ("YELLOW", "Y U O"), ("TAXI", "X W U"),
         ("WINDOW", "W U Y"), ("WELL", "W V Y"), ("YOYO", "Y W U")],
}


def robots(unit):
    rounds = [{"$record": "RobotsRoundProps", "pictureType": {"$enum": "ChipPictureType." + picture},
               "letters": letters.split()} for picture, letters in ROBOT_ROUNDS[unit]]
    pieces = [piece("PHLetterRobot", "LETTER_ROBOT", x, 505) for x in (237, 512, 787)]
    pieces.append(piece("PHChipPicture", "CHIP_PICTURE", 512, 218))
    game = placeholder("PHRobotsGame", "PHRobotsGame", GX, GY, "ROBOTS_GAME", controller=True,
                       params={"roundsProps": rounds}, children=pieces)
    symbols = {"PHLetterRobot": {"bounds": art.ROBOT_BOUNDS}, "PHChipPicture": {"bounds": art.CHIP_BOUNDS}}
    letters = "R, S and T" if unit == 7 else "W, X and Y"
    write(folder(unit), game_movie("Games, Unit %d: the robots, finding %s." % (unit, letters), symbols,
                                   robot_scene() + [game]))


# --- balloons ----------------------------------------------------------------------------------------------

BALLOON_ROUNDS = {
    6: [("s", "UPPER_S", "UPPER_G UPPER_S LOWER_P"), ("r", "LOWER_R", "LOWER_E LOWER_I LOWER_R"),
        ("p", "LOWER_P", "LOWER_P LOWER_Q LOWER_G"), ("q", "UPPER_Q", "UPPER_O UPPER_G UPPER_Q"),
        ("s", "LOWER_S", "LOWER_E LOWER_S LOWER_G"), ("m", "UPPER_M", "UPPER_M UPPER_N UPPER_R"),
        ("p", "UPPER_P", "UPPER_P UPPER_S UPPER_R"), ("n", "LOWER_N", "LOWER_N LOWER_M LOWER_R")],
    9: [("v", "UPPER_V", "UPPER_V UPPER_U LOWER_T"), ("s", "LOWER_S", "LOWER_T LOWER_S LOWER_C"),
        ("u", "LOWER_U", "LOWER_V LOWER_E LOWER_U"), ("v", "LOWER_V", "LOWER_V LOWER_U LOWER_T"),
        ("s", "UPPER_S", "UPPER_S UPPER_R UPPER_Q"), ("t", "UPPER_T", "UPPER_F UPPER_T UPPER_I"),
        ("u", "UPPER_U", "UPPER_U UPPER_V UPPER_O"), ("o", "LOWER_O", "LOWER_O LOWER_E LOWER_A")],
}


def balloons(unit):
    rounds = [{"$record": "LettersGameRoundProps", "sound": sound + ".mp3", "correctLetter": letter(right),
               "letters": [letter(l) for l in on_balloons.split()], "letterSound": sound + ".mp3"}
              for sound, right, on_balloons in BALLOON_ROUNDS[unit]]
    pieces = [piece("PHLetterBalloon", "LETTER_BALLOON", x, 300) for x in (262, 512, 762)]
    pieces.append(piece("PHSoundButton", "SOUND_BUTTON", 92, 200))
    game = placeholder("PHBalloonsGame", "PHBalloonsGame", GX, GY, "BALLOONS_GAME", controller=True,
                       params={"roundsProps": rounds}, children=pieces)
    symbols = {"PHLetterBalloon": {"bounds": art.BALLOON_BOUNDS}, "PHSoundButton": SOUND_SYMBOL}
    write(folder(unit), game_movie("Games, Unit %d: the balloons, hearing a letter and popping it." % unit,
                                   symbols, balloon_scene() + [game]))


def main():
    frog_lake()
    robots(7)
    robots(12)
    balloons(6)
    balloons(9)


if __name__ == "__main__":
    main()
