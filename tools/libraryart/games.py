"""Symbols every game shares: the instruction panel, the well-done picture and the success bursts, with the
helpers the games' own modules draw with (particle clips, word pictures on plates)."""

import math

from art import *  # noqa: F401,F403

GAMES = "vu.tamble.containers.games."

# Frames per second of the library movie: a burst lasts 1.5 s, 36 frames.
FPS = 24
BURST_FRAMES = 36


def word_picture(word, box):
    """A word's picture drawn in `box` [x, y, w, h]: the generated picture of the word, never a card."""
    size = max(box[2], box[3])
    folder = "assets/images/words/" if size > 128 else "assets/images/words/128/"
    # Numbers, never num()'s path text: the content compiler takes a box of numbers only.
    return {"image": folder + word + ".png", "box": [round(v, 2) for v in box]}


def letter_picture(letter, box):
    """The letter's own picture ("N" or "n") in its colour, as the letter pages show it."""
    name = ("upper" if letter.isupper() else "lower") + letter.upper()
    size = max(box[2], box[3])
    folder = "assets/images/letters/" if size > 128 else "assets/images/letters/128/"
    return {"image": folder + name + ".png", "box": [round(v, 2) for v in box]}


def star_path(r, inner=0.45, points=5):
    pts = []
    for i in range(points * 2):
        a = -math.pi / 2 + i * math.pi / points
        rr = r if i % 2 == 0 else r * inner
        pts.append("%s %s" % (num(math.cos(a) * rr), num(math.sin(a) * rr)))
    return "M " + " L ".join(pts) + " Z"


def particle(items_of, path_of, frames=BURST_FRAMES, moving=26):
    """A clip that carries one particle along `path_of(t)` -> (x, y, scale, alpha) for t in 0..1 over
    `moving` frames, then shows nothing and stops on its last frame, so a looping parent never repeats it."""
    kids = []
    for f in range(1, moving + 1):
        t = (f - 1) / (moving - 1)
        x, y, s, a = path_of(t)
        child = shape(items_of(t), x=round(x, 1), y=round(y, 1), sx=round(s, 3), frames=f)
        if a < 1:
            child["alpha"] = round(a, 3)
        kids.append(child)
    return {"frames": frames, "scripts": {str(frames): "stop"}, "children": kids}


def _outward(angle, start, end):
    def at(t):
        e = 1 - (1 - t) ** 2
        r = start + (end - start) * e
        fade = 1 if t < 0.6 else max(0.0, 1 - (t - 0.6) / 0.4)
        return math.cos(angle) * r, math.sin(angle) * r, 0.6 + 0.6 * e, fade
    return at


def _rising(dx, start_y, end_y):
    def at(t):
        y = start_y + (end_y - start_y) * t
        x = dx + 10 * math.sin(t * math.pi * 2)
        fade = 1 if t < 0.7 else max(0.0, 1 - (t - 0.7) / 0.3)
        return x, y, 0.7 + 0.3 * t, fade
    return at


def _star(colour):
    return lambda t: [path(star_path(16), colour, ln=line(2, WHITE))]


def _flower(colour):
    def items(t):
        petals = [circle(round(math.cos(a) * 9, 1), round(math.sin(a) * 9, 1), 8, colour)
                  for a in [i * math.pi * 2 / 5 for i in range(5)]]
        return petals + [circle(0, 0, 6, YELLOW, ln=line(1.5, WHITE))]
    return items


def _mushroom(colour):
    return lambda t: [rrect(-5, -2, 10, 14, 4, "#FFF4E0", ln=line(1.5, "#C8A070")),
                      path("M -15 0 Q -15 -16 0 -16 Q 15 -16 15 0 Z", colour, ln=line(1.5, WHITE)),
                      circle(-6, -8, 3, WHITE), circle(5, -10, 2.5, WHITE)]


def _balloon(colour):
    return lambda t: [path("M 0 16 Q -3 24 2 32", ln=line(1.5, GREY_DARK)),
                      ellipse(-12, -16, 24, 30, colour, ln=line(2, WHITE)),
                      path("M -3 14 L 3 14 L 0 18 Z", colour),
                      ellipse(-7, -11, 7, 9, WHITE, 0.5)]


BURST_COLOURS = [YELLOW, ORANGE, PINK, SKY, GREEN, PURPLE, RED, TEAL]


def burst_symbols():
    """The five bursts, one frame each, and their particle clips (eight a burst)."""
    symbols = {}
    frames = []
    kinds = [("Stars", lambda i: _star(YELLOW if i % 2 == 0 else ORANGE), "out"),
             ("StarsAlter", lambda i: _star(BURST_COLOURS[i]), "out"),
             ("Mushrooms", lambda i: _mushroom(RED if i % 2 == 0 else ORANGE), "out"),
             ("Flowers", lambda i: _flower([PINK, PURPLE, RED, SKY][i % 4]), "out"),
             ("Balloons", lambda i: _balloon(BURST_COLOURS[i]), "up")]
    for f, (kind, items, motion) in enumerate(kinds, start=1):
        for i in range(8):
            name = "Burst%s%d" % (kind, i + 1)
            if motion == "out":
                angle = -math.pi / 2 + i * math.pi / 4
                symbols[name] = particle(items(i), _outward(angle, 12, 78 + 10 * (i % 2)))
            else:
                symbols[name] = particle(items(i), _rising(-70 + i * 20, 30 - 8 * (i % 3), -95 - 12 * (i % 2)))
            frames.append(clip(name, frames=f))
    symbols["GamesAnimation"] = {"class": GAMES + "GamesAnimation", "frames": 5, "script": "stop",
                                 "children": frames}
    return symbols


def info_button():
    """The instruction panel: a bright plate about 600 by 300, centred on its origin, with a listening ear
    and one wrapped text field that the code fills and centres."""
    w, h = 620, 300
    kids = [
        shape([rrect(-w / 2, -h / 2 + 8, w, h, 36, darker(COURSE, 0.25))]),
        shape([rrect(-w / 2, -h / 2, w, h, 36, WHITE, ln=line(8, COURSE))]),
        shape([rrect(-w / 2 + 18, -h / 2 + 18, w - 36, h - 36, 24, "#F3FBFF", ln=line(3, SKY, 0.5))]),
        # A round badge with an "i" for the instruction, over the top edge.
        shape([circle(0, -h / 2, 34, ORANGE, ln=line(5, WHITE))]),
        shape([circle(0, -h / 2 - 14, 6, WHITE), rrect(-5, -h / 2 - 4, 10, 26, 4, WHITE)]),
        shape([path(star_path(14), YELLOW, ln=line(2, WHITE))], x=-w / 2 + 34, y=h / 2 - 34),
        shape([path(star_path(14), YELLOW, ln=line(2, WHITE))], x=w / 2 - 34, y=h / 2 - 34),
        {"kind": "text", "text": "", "x": -260, "y": -40, "width": 520, "height": 80, "font": FONT,
         "size": 32, "color": NAVY, "bold": True, "align": "center", "multiline": True, "wordWrap": True},
    ]
    return {"class": GAMES + "InfoButton", "children": kids}


def well_done():
    """"Well done!" on a sunburst that covers most of the play area, so a tap anywhere on it plays again."""
    w, h = 760, 520
    rays = []
    for i in range(16):
        a0 = i * math.pi / 8
        a1 = a0 + math.pi / 16
        r = 430
        rays.append(path("M 0 0 L %s %s L %s %s Z" % (num(math.cos(a0) * r), num(math.sin(a0) * r * 0.72),
                                                     num(math.cos(a1) * r), num(math.sin(a1) * r * 0.72)),
                         "#FFE680", 0.55))
    kids = [
        shape([rrect(-w / 2, -h / 2 + 10, w, h, 60, darker(ORANGE, 0.3))]),
        shape([rrect(-w / 2, -h / 2, w, h, 60, "#FFF7D6", ln=line(10, ORANGE))]),
        shape(rays),
        shape([path(star_path(150, 0.5), YELLOW, ln=line(8, WHITE))], y=-40),
        shape([ellipse(-60, -130, 60, 40, WHITE, 0.45)], y=-40),
    ]
    for x, y, r, c in ((-300, -170, 34, PINK), (300, -170, 34, SKY), (-320, 150, 28, GREEN),
                       (320, 150, 28, PURPLE), (-200, -215, 20, ORANGE), (200, -215, 20, RED)):
        kids.append(shape([path(star_path(r), c, ln=line(3, WHITE))], x=x, y=y))
    kids += [
        # A lip behind the words keeps them legible over the rays and the star.
        shape([rrect(-300, 96, 600, 130, 60, RED, ln=line(6, WHITE))]),
        text("Well done!", -300, 102, 600, 108, 72, WHITE),
    ]
    return {"class": GAMES + "WellDone", "children": kids}


def game_symbols():
    symbols = burst_symbols()
    symbols["InfoButton"] = info_button()
    symbols["WellDone"] = well_done()
    return symbols
