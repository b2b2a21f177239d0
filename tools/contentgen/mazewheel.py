#!/usr/bin/env python3
"""Writes the picture-word games of the Games section: the maze games of Units 5 and 10 and the wheel
games of Units 4 and 8.

    mazewheel.py --out DIR   # the build runs it through generate.py

A maze is a garden of sandy paths between the points of its graph; the explorer starts at the gate on
the left, and each picture stands at the end of the path the explorer takes to reach it.
"""

import sys

from page import movie, placeholder, write
from art import (
    ORANGE, PINK, PURPLE, RED, SKY, STAGE, WHITE, YELLOW, circle, ellipse, line, num, path, rect, rrect, shape)

# Stage point of each game's origin: the info panel and the well-done picture stand there.
ORIGIN = (512, 372)

# The sixteen points of the maze in graph order (stage coordinates). Nodes 2, 6, 13 and 14 are plain: a
# plain node links to the nodes numbered one less and one more. The others list their links.
MAZE_NODES = [
    (70, 486),    # 0 the gate: leads to 1 only
    (215, 420),   # 1
    (215, 275),   # 2
    (430, 275),   # 3
    (430, 185),   # 4
    (430, 365),   # 5
    (430, 455),   # 6
    (330, 455),   # 7
    (700, 275),   # 8
    (700, 365),   # 9
    (800, 365),   # 10
    (700, 470),   # 11
    (880, 275),   # 12
    (880, 575),   # 13
    (550, 575),   # 14
    (215, 575),   # 15
]
PLAIN = {2, 6, 13, 14}
CUSTOM_LINKS = [[1], [2, 15], [2, 4, 5, 8], [3], [3, 6], [6], [9, 3, 12], [8, 10, 11], [9], [9], [8, 13],
                [14, 1]]

# Where the picture of a node stands (stage centre of its plate), by node: beside or below the point, never
# above it, so the explorer standing there does not hide it.
LABEL_AT = {
    1: (110, 360),
    2: (110, 240),
    4: (522, 180),
    6: (507, 455),
    7: (330, 520),
    10: (800, 432),
    11: (622, 478),
    12: (955, 208),
    13: (955, 575),
    15: (112, 590),
}

# The library pieces' own extents: a placeholder of that size places a piece at its own size.
SOUND_BUTTON_BOUNDS = [-38, -38, 76, 78]
WHEEL_BOUNDS = [-640, -640, 1280, 1280]
IGUANA_BOUNDS = [-137.57, -270, 261.53, 297.5]
DOG_BOUNDS = [-77.5, -324.5, 156, 334.5]

MAZES = {
    5: (["QUEEN", "RABBIT", "ROBOT", "PARROT", "ROCKET", "NEST", "OCTOPUS"], [2, 4, 7, 11, 10, 13, 15]),
    10: (["WATCH", "WELL", "WATERMELON", "WINDOW", "VAN", "VASE", "VIOLET", "VIOLIN", "UMBRELLA", "UGLY"],
         [1, 2, 4, 6, 7, 11, 10, 12, 13, 15]),
}


def links():
    """Every link once, as pairs of node numbers."""
    out, k = set(), 0
    n = len(MAZE_NODES)
    for i in range(n):
        if i in PLAIN:
            near = [(i - 1) % n, (i + 1) % n]
        else:
            near = CUSTOM_LINKS[k]
            k += 1
        for j in near:
            out.add((min(i, j), max(i, j)))
    return sorted(out)


def local(x, y):
    return x - ORIGIN[0], y - ORIGIN[1]


PATH = "#F4D58D"
PATH_EDGE = "#C99A4A"
GRASS = "#8ED16F"
GRASS_DARK = "#6DBA4C"
HEDGE = "#3E9A3A"


def garden(label_nodes):
    """The maze picture in game coordinates: a lawn, hedges, the sandy paths with round corners and a gate
    where the explorer starts; a round sandy patch where each picture stands."""
    x0, y0 = local(0, 0)
    kids = [shape([rect(x0, y0, 1024, 768, STAGE), rect(x0, y0, 1024, 260, "#9FD7F9", 0.5),
                   rrect(x0 + 20, y0 + 104, 984, 526, 40, GRASS, ln=line(6, GRASS_DARK))])]
    # Tufts and flowers on the lawn, clear of the paths.
    deco = []
    for (x, y, c) in ((560, 200, PINK), (720, 180, YELLOW), (300, 180, PURPLE), (880, 470, RED),
                      (160, 480, YELLOW), (720, 520, PINK), (460, 520, SKY), (560, 470, YELLOW)):
        lx, ly = local(x, y)
        deco += [circle(lx + dx, ly + dy, 6, c) for dx, dy in ((-7, 0), (7, 0), (0, -7), (0, 7))]
        deco.append(circle(lx, ly, 5, YELLOW if c != YELLOW else ORANGE))
    kids.append(shape(deco))
    edges, sand = [], []
    for i, j in links():
        (ax, ay), (bx, by) = local(*MAZE_NODES[i]), local(*MAZE_NODES[j])
        d = "M %s %s L %s %s" % (num(ax), num(ay), num(bx), num(by))
        edges.append(path(d, ln=line(62, PATH_EDGE)))
        sand.append(path(d, ln=line(52, PATH)))
    for i, (x, y) in enumerate(MAZE_NODES):
        lx, ly = local(x, y)
        edges.append(circle(lx, ly, 31, PATH_EDGE))
        sand.append(circle(lx, ly, 26, PATH))
    for node in label_nodes:
        lx, ly = local(*LABEL_AT[node])
        edges.append(circle(lx, ly, 66, PATH_EDGE))
        sand.append(circle(lx, ly, 61, PATH))
    kids += [shape(edges), shape(sand)]
    # Pebbles along the sand so the paths read as paths.
    pebbles = []
    for i, j in links():
        (ax, ay), (bx, by) = local(*MAZE_NODES[i]), local(*MAZE_NODES[j])
        for t in (0.33, 0.66):
            pebbles.append(ellipse(ax + (bx - ax) * t - 4, ay + (by - ay) * t + 8, 8, 5, PATH_EDGE, 0.6))
    kids.append(shape(pebbles))
    # The gate: two posts and an arch over the start.
    gx, gy = local(*MAZE_NODES[0])
    kids.append(shape([rrect(gx - 40, gy - 70, 12, 78, 4, "#B7793C", ln=line(2, "#7A4A21")),
                       rrect(gx + 28, gy - 70, 12, 78, 4, "#B7793C", ln=line(2, "#7A4A21")),
                       path("M %s %s Q %s %s %s %s" % (num(gx - 34), num(gy - 66), num(gx), num(gy - 100),
                                                      num(gx + 34), num(gy - 66)), ln=line(10, RED)),
                       circle(gx, gy - 92, 9, YELLOW, ln=line(2, ORANGE))]))
    return kids


def maze_node_placeholder(i):
    x, y = local(*MAZE_NODES[i])
    symbol = "PHNode" if i in PLAIN else "PHCustomNode"
    return placeholder(symbol, "%s%d" % (symbol, i), x, y, "MAZE_NODE" if i in PLAIN else "MAZE_CUSTOM_NODE")


def maze_movie(unit):
    pictures, nodes = MAZES[unit]
    children = garden(nodes)
    children += [maze_node_placeholder(i) for i in range(len(MAZE_NODES))]
    for k, node in enumerate(nodes):
        x, y = local(*LABEL_AT[node])
        children.append(placeholder("PHMazeLabel", "PHMazeLabel%d" % (k + 1), x, y, "MAZE_LABEL"))
    px, py = local(*MAZE_NODES[0])
    children.append(placeholder("PHMazePlayer", "PHMazePlayer", px, py, "MAZE_PLAYER"))
    bx, by = local(60, 140)
    children.append(placeholder("PHSoundButton", "PHSoundButton", bx, by, "SOUND_BUTTON", params={"frame": 3}))
    game = placeholder("PHMazeGame", "PHMazeGame", ORIGIN[0], ORIGIN[1], "MAZE_GAME", controller=True, params={
        "customNodesProps": [{"$record": "CustomNodeProps", "neighboringNodesIndexes": l} for l in CUSTOM_LINKS],
        "labelsPictures": [{"$enum": "MazePicture." + p} for p in pictures],
        "labelsNodes": nodes,
    }, children=children)
    symbols = {
        # Placed at the library pieces' own sizes, so nothing jumps when the game sets a scale of 1.
        "PHNode": {"bounds": [-10, -10, 20, 20]},
        "PHCustomNode": {"bounds": [-10, -10, 20, 20]},
        "PHMazeLabel": {"bounds": [-55, -55, 110, 112]},
        "PHMazePlayer": {"bounds": [-24.42, -104.34, 48.84, 108.78]},
        "PHSoundButton": {"bounds": SOUND_BUTTON_BOUNDS},
    }
    return game_movie("Games, Unit %d: the maze. Hear a word, tap its picture and the explorer walks there."
                      % unit, symbols, [game])


WHEELS = {
    4: ["QUESTION", "QUIZ", "QUILT", "QUEEN", "PARROT", "PANDA", "PEN", "ORANGE", "OLIVE", "OCTOPUS", "NUT",
        "NEST"],
    8: ["QUESTION", "UP", "RABBIT", "UGLY", "ROBOT", "ROCKET", "UMBRELLA", "SUN", "SNAKE", "TENT", "STAR",
        "PANDA"],
}
# The wheel is drawn with its pictures 370 from its centre; the page shows it at this size, so every
# picture stays on the stage and clear of the bars.
WHEEL_SCALE = 0.6
WHEEL_AT = (606, 366)
IGUANA_AT = (150, 590)
DOG_AT = (930, 600)


def meadow():
    """A sky over a meadow, in game coordinates."""
    x0, y0 = local(0, 0)
    return [shape([rect(x0, y0, 1024, 768, "#BFE8FF"), ellipse(x0 - 200, y0 + 430, 800, 420, "#9BD97E"),
                   ellipse(x0 + 400, y0 + 460, 900, 420, "#8ED16F"),
                   circle(x0 + 120, y0 + 170, 40, WHITE, 0.8), circle(x0 + 160, y0 + 160, 50, WHITE, 0.8),
                   circle(x0 + 205, y0 + 172, 36, WHITE, 0.8)])]


def wheel_movie(unit):
    children = meadow()
    wx, wy = local(*WHEEL_AT)
    wheel = placeholder("PHWheel", "PHWheel", wx, wy, "WHEEL")
    wheel["scaleX"] = wheel["scaleY"] = WHEEL_SCALE
    ix, iy = local(*IGUANA_AT)
    dx, dy = local(*DOG_AT)
    bx, by = local(70, 150)
    children += [
        wheel,
        placeholder("PHIguana", "PHIguana", ix, iy, "IGUANA"),
        placeholder("PHDogJuggler", "PHDogJuggler", dx, dy, "DOG_JUGGLER"),
        placeholder("PHSoundButton", "PHSoundButton", bx, by, "SOUND_BUTTON", params={"frame": 2}),
    ]
    game = placeholder("PHWheelGame", "PHWheelGame", ORIGIN[0], ORIGIN[1], "WHEEL_GAME", controller=True,
                       params={"wheelPictures": [{"$enum": "WheelPicture." + p} for p in WHEELS[unit]]},
                       children=children)
    symbols = {
        "PHWheel": {"bounds": WHEEL_BOUNDS},
        "PHIguana": {"bounds": IGUANA_BOUNDS},
        "PHDogJuggler": {"bounds": DOG_BOUNDS},
        "PHSoundButton": {"bounds": SOUND_BUTTON_BOUNDS},
    }
    return game_movie("Games, Unit %d: the wheel. Hear a word, watch the iguana's letter, tap the picture as it "
                      "goes round." % unit, symbols, [game])


def game_movie(comment, symbols, page_children):
    data = movie(comment, symbols, page_children)
    # Games have no refresh and no page audio.
    data["symbols"]["Props"] = {"class": "vu.tamble.props.SWFProps",
                                "script": {"setProp": {"refreshDisabled": True}}}
    return data


def main():
    for unit in MAZES:
        write("{Games}/Unit %d" % unit, maze_movie(unit))
    for unit in WHEELS:
        write("{Games}/Unit %d" % unit, wheel_movie(unit))


if __name__ == "__main__":
    main()
