#!/usr/bin/env python3
"""Writes the game nodes of the toy box, the second game of each review:

    toybox.py --out DIR   # the build runs it through generate.py

A nursery wall and a big open toy box full of toys, the box front drawn over their lower parts; the replay
button on the wall at the left. The game's origin is the middle of the play area, where its panel, its
well-done picture and, at first, the magnifying glass stand."""

from page import movie, placeholder, word_picture, write
from art import WHITE, circle, ellipse, line, path, rect, rrect, shape

GX, GY = 512, 384

# Per node: (toy symbol, type, x, y) in editor order (which is the order of fading in), the depth list
# front-most first, and the rounds (clue, right toys).
NODES = {
    1: {
        "toys": [("PHToy2", "PANDA", 330, 306), ("PHToy3", "QUEEN", 480, 298), ("PHToy4", "PEN", 625, 316),
                 ("PHToy5", "OCTOPUS", 262, 392), ("PHToy8", "ORANGE", 430, 394), ("PHToy9", "NET", 770, 306),
                 ("PHToy10", "OLIVE", 590, 398)],
        "depth": ["OCTOPUS", "PANDA", "PEN", "QUEEN", "OLIVE", "ORANGE", "NET"],
        "rounds": [("animalO", ["OCTOPUS"]), ("animalP", ["PANDA"]), ("itemP", ["PEN"]), ("toyQ", ["QUEEN"]),
                   ("foodO", ["OLIVE", "ORANGE"]), ("itemN", ["NET"])],
    },
    2: {
        "toys": [("PHToy2", "SNAKE", 400, 398), ("PHToy3", "ROCKET", 560, 392), ("PHToy4", "TIGER", 715, 394),
                 ("PHToy5", "RABBIT", 250, 394), ("PHToy6", "UMBRELLA", 660, 302), ("PHToy7", "TENT", 800, 306),
                 ("PHToy8", "NUT", 840, 404), ("PHToy9", "PARROT", 225, 301), ("PHToy10", "ORANGE", 360, 306),
                 ("PHToy", "STAR", 505, 296)],
        "depth": ["RABBIT", "SNAKE", "TIGER", "ROCKET", "ORANGE", "NUT", "PARROT", "STAR", "UMBRELLA", "TENT"],
        "rounds": [("animalR", ["RABBIT"]), ("animalS", ["SNAKE"]), ("animalT", ["TIGER"]), ("toyR", ["ROCKET"]),
                   ("foodO", ["ORANGE"]), ("itemN", ["NUT"]), ("toyP", ["PARROT"]), ("toyS", ["STAR"]),
                   ("itemU", ["UMBRELLA"]), ("itemT", ["TENT"])],
    },
    3: {
        "toys": [("PHToy2", "PONY", 400, 394), ("PHToy3", "YOYO", 845, 406), ("PHToy4", "YACHT", 560, 394),
                 ("PHToy5", "VAN", 245, 399), ("PHToy6", "ZEBRA", 650, 302), ("PHToy7", "ZERO", 790, 306),
                 ("PHToy8", "SEAL", 225, 308), ("PHToy9", "NET", 365, 301), ("PHToy10", "ROBOT", 710, 404),
                 ("PHToy", "ZIP", 505, 298)],
        "depth": ["VAN", "PONY", "YACHT", "YOYO", "ROBOT", "SEAL", "NET", "ZIP", "ZEBRA", "ZERO"],
        "rounds": [("toyV", ["VAN"]), ("toyP", ["PONY"]), ("toysY", ["YACHT", "YOYO"]), ("toyR", ["ROBOT"]),
                   ("animalS", ["SEAL"]), ("itemN", ["NET"]), ("itemZ", ["ZIP"]), ("animalZ", ["ZEBRA"]),
                   ("numberZ", ["ZERO"])],
    },
}
TOY_SIZE = 132
LETTERS = {1: "N, O, P and Q", 2: "R, S, T and U", 3: "V, W, X, Y and Z"}


def at(x, y):
    return x - GX, y - GY


def toy_type(name):
    return {"$enum": "ToyType." + name}


def nursery():
    """A sunny nursery: striped wallpaper, a window with a cloud, a shelf and a soft rug under the box."""
    out = [shape([rect(0, 0, 1024, 768, "#FFF3E0")] + [rect(x, 0, 36, 768, "#FFE7C7") for x in range(0, 1024, 84)])]
    out.append(shape([rrect(800, 120, 170, 130, 14, "#BFE8FF", ln=line(8, WHITE)),
                      rect(881, 124, 8, 122, WHITE), rect(804, 181, 162, 8, WHITE),
                      ellipse(818, 140, 56, 26, WHITE), circle(940, 150, 18, "#FFD84A")]))
    out.append(shape([ellipse(60, 560, 904, 130, "#F29CB8"), ellipse(100, 572, 824, 100, "#F7B6CB")]))
    return out


def box_back():
    """The inside and the back wall of the box, a clip so that the box front is the first plain shape."""
    back = [rrect(150, 300, 724, 190, 20, "#B5652A", ln=line(5, "#7A3F14")),
            rrect(170, 312, 684, 160, 14, "#8F4A1C")]
    lid = [path("M 150 302 L 210 190 L 814 190 L 874 302 Z", "#D98A3D", ln=line(5, "#7A3F14")),
           path("M 190 286 L 232 208 L 792 208 L 834 286 Z", "#E8A256")]
    return {"kind": "clip", "children": [shape(lid), shape(back)]}


def box_front():
    """The front of the box over the lower parts of the toys: planks, a painted star and brass corners."""
    x, y, w, h = 130, 450, 764, 200
    items = [rrect(x, y + 8, w, h, 24, "#7A3F14"), rrect(x, y, w, h, 24, "#E0923F", ln=line(6, "#7A3F14"))]
    for k in range(1, 4):
        items.append(rect(x + 12, y + k * h / 4, w - 24, 4, "#B86A28"))
    items += [rrect(x + w / 2 - 120, y + 40, 240, 120, 60, "#FFF1C9", ln=line(5, "#B86A28"))]
    items += [path("M %d %d l 16 36 l 40 4 l -30 26 l 10 40 l -36 -22 l -36 22 l 10 -40 l -30 -26 l 40 -4 Z" %
                   (x + w / 2, y + 52), "#FF6F61", ln=line(3, "#C0392B"))]
    for cx in (x + 24, x + w - 24):
        items += [circle(cx, y + 24, 12, "#F6C744", ln=line(3, "#B8860B")),
                  circle(cx, y + h - 24, 12, "#F6C744", ln=line(3, "#B8860B"))]
    return shape([dict(i) for i in items])


def shifted(child, dx, dy):
    child = dict(child)
    child["x"] = child.get("x", 0) + dx
    child["y"] = child.get("y", 0) + dy
    return child


def node(review):
    spec = NODES[review]
    children = [shifted(box_back(), -GX, -GY)]
    children.append(shifted(box_front(), -GX, -GY))
    sound = placeholder("PHSoundButton", "PHSoundButton", *at(92, 200), "SOUND_BUTTON", params={"frame": 2})
    children.append(sound)
    half = TOY_SIZE / 2
    for symbol, kind, x, y in spec["toys"]:
        tx, ty = at(x, y)
        picture = shape([word_picture(kind.lower(), -half, -half, TOY_SIZE)])
        toy = placeholder(symbol, symbol, tx, ty, "TOY", controller=True, params={"type": toy_type(kind)},
                          children=[picture])
        toy["setup"]["depth"] = True
        children.append(toy)
    rounds = [{"$record": "ToyBoxRoundProps", "roundSound": clue + ".mp3",
               "correctToys": [toy_type(t) for t in right]} for clue, right in spec["rounds"]]
    game = placeholder("PHToyBoxGame", "PHToyBoxGame", GX, GY, "TOY_BOX_GAME", controller=True,
                       params={"toysDepth": [toy_type(t) for t in spec["depth"]], "roundsProps": rounds},
                       children=children)
    symbols = {"PHSoundButton": {"bounds": [-36, -36, 72, 76]}}
    data = movie("Games, Review %d - Game 2: the toy box, finding things that start with %s." %
                 (review, LETTERS[review]), symbols, nursery() + [game])
    data["symbols"]["Props"] = {"class": "vu.tamble.props.SWFProps",
                                "script": {"setProp": {"refreshDisabled": True}}}
    write("{Games}/Review %d - Game 2" % review, data)


def main():
    for review in NODES:
        node(review)


if __name__ == "__main__":
    main()
