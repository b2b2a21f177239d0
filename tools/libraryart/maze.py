"""The maze game's pieces: the picture labels beside the paths, the walking explorer and the invisible
nodes of the paths' graph. The maze itself is each game page's own picture."""

import math

from art import *  # noqa: F401,F403
from games import GAMES, word_picture

MAZE = GAMES + "mazegame."

# The label frames in the order of their pictures; the value of each is its frame.
MAZE_PICTURES = ["fox", "jelly", "car", "elf", "goat", "ink", "jam", "juice", "garden", "frog", "alligator",
                 "elephant", "gorilla", "hen", "horse", "iguana", "kangaroo", "kite", "kitten", "koala",
                 "queen", "rabbit", "robot", "parrot", "octopus", "rocket", "nest", "violet", "window",
                 "watch", "ugly", "vase", "van", "umbrella", "violin", "watermelon", "well"]

LABEL = 104  # the plate's side: big enough for a small finger, small enough to stand beside a path


def maze_label():
    """A round white plate with a sunny rim, the picture on it, and the flowers that burst when it is
    found; the plate is the same on every frame, so the burst and the plate stay one object each."""
    n = len(MAZE_PICTURES)
    h = LABEL / 2
    kids = [
        shape([rrect(-h, -h + 5, LABEL, LABEL, 26, darker(GREEN, 0.35), 0.55)], frames=[1, n]),
        shape([rrect(-h, -h, LABEL, LABEL, 26, WHITE, ln=line(6, YELLOW))], frames=[1, n]),
    ]
    inset = 10
    for f, word in enumerate(MAZE_PICTURES, start=1):
        kids.append(shape([word_picture(word, [-h + inset, -h + inset, LABEL - 2 * inset, LABEL - 2 * inset])],
                          frames=f))
    kids.append(instance(GAMES + "GamesAnimation", "GamesAnimation", frames=[1, n]))
    return {"class": MAZE + "MazeLabel", "frames": n, "script": "stop", "children": kids}


# --- the explorer: a child in a sun hat and a red T-shirt, drawn about its feet (the origin) -------------

SKIN = "#F6C9A0"
SKIN_EDGE = "#C98B5B"
HAIR = "#7A4A21"
SHIRT = RED
SHORTS = SKY_DEEP
SHOE = "#5A3A22"
HAT = YELLOW
INK = "#3B2A20"
WALK_FRAMES = 10
# Drawn at this size, the explorer stands about as tall as a picture plate.
WALKER_SCALE = 0.74


def _legs_front(t):
    """Front or back view: the legs lift in turn; t runs 0..1 over one stride."""
    lift_l = max(0.0, math.sin(t * math.pi * 2)) * 8
    lift_r = max(0.0, -math.sin(t * math.pi * 2)) * 8
    return [
        rrect(-13, -34 - lift_l, 11, 30, 5, SKIN, ln=line(2, SKIN_EDGE)),
        rrect(2, -34 - lift_r, 11, 30, 5, SKIN, ln=line(2, SKIN_EDGE)),
        ellipse(-16, -8 - lift_l, 16, 10, SHOE),
        ellipse(0, -8 - lift_r, 16, 10, SHOE),
    ]


def _body_front(t, back=False):
    bob = abs(math.sin(t * math.pi * 2)) * 2
    swing = math.sin(t * math.pi * 2) * 6
    y = -bob
    items = [
        # arms swing against the legs
        rrect(-27, -70 + y + swing, 10, 28, 5, SKIN, ln=line(2, SKIN_EDGE)),
        rrect(17, -70 + y - swing, 10, 28, 5, SKIN, ln=line(2, SKIN_EDGE)),
        rrect(-19, -44 + y, 38, 16, 6, SHORTS),
        rrect(-20, -76 + y, 40, 38, 12, SHIRT, ln=line(2, darker(SHIRT, 0.25))),
        circle(0, -98 + y, 22, SKIN, ln=line(2, SKIN_EDGE)),
    ]
    if back:
        # from behind: hair over the whole head
        items += [path(_shift_path("M -22 -100 Q -22 -122 0 -122 Q 22 -122 22 -100 Q 12 -84 0 -84 "
                                   "Q -12 -84 -22 -100 Z", y), HAIR)]
    else:
        items += [
            path(_shift_path("M -21 -104 Q -18 -121 0 -121 Q 18 -121 21 -104 Q 8 -112 -21 -104 Z", y), HAIR),
            circle(-8, -98 + y, 3, INK), circle(8, -98 + y, 3, INK),
            circle(-6.8, -99.2 + y, 1, WHITE), circle(9.2, -99.2 + y, 1, WHITE),
            path(_shift_path("M -7 -88 Q 0 -82 7 -88", y), ln=line(2.5, INK)),
            circle(-14, -90 + y, 4, "#F59A9A", 0.6), circle(14, -90 + y, 4, "#F59A9A", 0.6),
        ]
    # the sun hat over everything
    items += [ellipse(-32, -124 + y, 64, 16, HAT, ln=line(2, ORANGE)),
              path(_shift_path("M -18 -118 Q -18 -140 0 -140 Q 18 -140 18 -118 Z", y), HAT, ln=line(2, ORANGE)),
              rect(-18, -122 + y, 36, 5, RED)]
    return items


def _shift_path(d, dy):
    """Moves every y of a path made of absolute M/L/Q/C commands by dy."""
    out, parts, i = [], d.split(), 0
    coord = 0
    for p in parts:
        try:
            v = float(p)
        except ValueError:
            out.append(p)
            coord = 0
            continue
        out.append(num(v + dy) if coord % 2 == 1 else p)
        coord += 1
    return " ".join(out)


def _side(t, facing):
    """Side view facing right (facing 1) or left (-1): legs and arms swing fore and aft."""
    s = math.sin(t * math.pi * 2)
    bob = abs(s) * 2
    y = -bob

    def X(v):
        return v * facing

    def leg(angle, colour):
        # a leg from the hip (0, -36) swung by `angle`
        fx, fy = math.sin(angle) * 30, -36 + math.cos(angle) * 30
        return [path("M %s %s L %s %s" % (num(X(0)), num(-36 + y), num(X(fx)), num(fy)), ln=line(11, colour)),
                ellipse(min(X(fx - 4), X(fx + 12)), fy - 5, 16, 10, SHOE)]

    back_leg = leg(-s * 0.5, darker(SKIN, 0.08))
    front_leg = leg(s * 0.5, SKIN)
    arm_a = -s * 0.6
    arm = path("M %s %s L %s %s" % (num(X(0)), num(-70 + y), num(X(math.sin(arm_a) * 26)),
                                       num(-70 + y + math.cos(arm_a) * 26)), ln=line(10, SKIN))
    head = [
        circle(X(2), -98 + y, 22, SKIN, ln=line(2, SKIN_EDGE)),
        path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
            num(X(-22)), num(-98 + y), num(X(-20)), num(-122 + y), num(X(4)), num(-121 + y),
            num(X(-6)), num(-110 + y), num(X(-22)), num(-98 + y)), HAIR),
        circle(X(12), -100 + y, 3, INK),
        path("M %s %s Q %s %s %s %s" % (num(X(8)), num(-89 + y), num(X(13)), num(-86 + y), num(X(17)),
                                         num(-90 + y)), ln=line(2.5, INK)),
        circle(X(10), -91 + y, 4, "#F59A9A", 0.6),
        ellipse(-32 + X(4), -124 + y, 64, 16, HAT, ln=line(2, ORANGE)),
        path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
            num(X(-16)), num(-118 + y), num(X(-16)), num(-140 + y), num(X(2)), num(-140 + y),
            num(X(20)), num(-140 + y), num(X(20)), num(-118 + y)), HAT, ln=line(2, ORANGE)),
        rect(-16 + X(2), -122 + y, 36, 5, RED),
    ]
    return (back_leg + [rrect(-16, -44 + y, 32, 14, 6, SHORTS),
                        rrect(-17, -76 + y, 34, 38, 12, SHIRT, ln=line(2, darker(SHIRT, 0.25)))]
            + front_leg + [arm] + head)


def walk_clip(draw):
    """A looping walk: one drawing per frame, a soft shadow under the feet on every frame."""
    kids = [shape([ellipse(-26, -8, 52, 14, "#000000", 0.18)], sx=WALKER_SCALE)]
    for f in range(1, WALK_FRAMES + 1):
        kids.append(shape(draw((f - 1) / WALK_FRAMES), sx=WALKER_SCALE, frames=f))
    return {"frames": WALK_FRAMES, "children": kids}


def maze_player():
    """Frames 1 down (facing the child), 2 left, 3 right, 4 up (its back); each frame's first child is its
    walking clip."""
    symbols = {
        "MazeWalkDown": walk_clip(lambda t: _legs_front(t) + _body_front(t)),
        "MazeWalkUp": walk_clip(lambda t: _legs_front(t) + _body_front(t, back=True)),
        "MazeWalkLeft": walk_clip(lambda t: _side(t, -1)),
        "MazeWalkRight": walk_clip(lambda t: _side(t, 1)),
    }
    kids = [clip(name, frames=f) for f, name in
            enumerate(("MazeWalkDown", "MazeWalkLeft", "MazeWalkRight", "MazeWalkUp"), start=1)]
    symbols["MazePlayer"] = {"class": MAZE + "MazePlayer", "frames": 4, "script": "stop", "children": kids}
    return symbols


def maze_node(cls):
    """Never seen: a small dot with the number field, so the node has a size to be placed at."""
    return {"class": MAZE + cls, "children": [
        shape([circle(0, 0, 10, PINK)]),
        {"kind": "text", "text": "", "x": -10, "y": -10, "width": 20, "height": 20, "font": FONT, "size": 10,
         "color": WHITE, "bold": True, "align": "center"},
    ]}


def maze_symbols():
    symbols = maze_player()
    symbols["MazeLabel"] = maze_label()
    symbols["Node"] = maze_node("Node")
    symbols["CustomNode"] = maze_node("CustomNode")
    return symbols
