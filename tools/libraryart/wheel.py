"""The wheel game's pieces: the wheel with its twelve picture labels, the labels, the iguana with its hint
letter, and the juggling dog."""

import math

from art import *  # noqa: F401,F403
from games import GAMES, letter_picture, word_picture

WHEEL = GAMES + "wheelgame."

# The label frames in the order of their pictures; the value of each is its frame.
WHEEL_PICTURES = ["bee", "alligator", "apple", "dragon", "clock", "ball", "igloo", "egg", "insect", "hen",
                  "hippo", "hat", "ink", "kitten", "koala", "goat", "jam", "lion", "dog", "drum", "jelly",
                  "fox", "fish", "lollipop", "lemon", "question", "quiz", "quilt", "queen", "parrot", "panda",
                  "pen", "orange", "olive", "octopus", "nut", "nest", "up", "rabbit", "ugly", "robot",
                  "rocket", "umbrella", "sun", "snake", "tent", "star"]
LABEL_R = 72  # in the wheel's own units; the page shows the wheel smaller
RADIUS = 370
EXTENT = 640
RIM_COLOURS = [RED, ORANGE, YELLOW, GREEN, TEAL, SKY, PURPLE, PINK]


def wheel_label():
    """A round white plate with a coloured rim, the picture in it, and its balloons burst."""
    n = len(WHEEL_PICTURES)
    r = LABEL_R
    kids = [
        shape([circle(0, 5, r, darker(SKY, 0.4), 0.5)], frames=[1, n]),
        shape([circle(0, 0, r, WHITE, ln=line(7, ORANGE))], frames=[1, n]),
    ]
    side = r * 1.42
    for f, word in enumerate(WHEEL_PICTURES, start=1):
        kids.append(shape([word_picture(word, [-side / 2, -side / 2, side, side])], frames=f))
    kids.append(instance(GAMES + "GamesAnimation", "GamesAnimation", frames=[1, n], sx=2))
    return {"class": WHEEL + "WheelLabel", "frames": n, "script": "stop", "children": kids}


def wheel():
    """The track the pictures ride, round a flower hub; the twelve labels stand where the turning starts."""
    band = []
    for i in range(24):
        a0, a1 = i * math.pi / 12, (i + 1) * math.pi / 12
        ro, ri = RADIUS + 92, RADIUS - 92
        band.append(path("M %s %s A %s %s 0 0 1 %s %s L %s %s A %s %s 0 0 0 %s %s Z" % tuple(map(num, (
            math.cos(a0) * ro, math.sin(a0) * ro, ro, ro, math.cos(a1) * ro, math.sin(a1) * ro,
            math.cos(a1) * ri, math.sin(a1) * ri, ri, ri, math.cos(a0) * ri, math.sin(a0) * ri))),
            lighter(RIM_COLOURS[i % len(RIM_COLOURS)], 0.55)))
    petals = []
    for i in range(10):
        a = i * math.pi / 5
        petals.append(ellipse(math.cos(a) * 120 - 55, math.sin(a) * 120 - 55, 110, 110,
                              RIM_COLOURS[i % len(RIM_COLOURS)], ln=line(5, WHITE)))
    kids = [
        # Clear, but it fixes the wheel's extent whatever frame the pictures' bursts stand on, so a page
        # places the wheel at the size it asks for.
        shape([rect(-EXTENT, -EXTENT, 2 * EXTENT, 2 * EXTENT, WHITE, 0)]),
        shape([circle(0, 10, RADIUS + 100, darker(SKY, 0.35), 0.35)]),
        shape(band),
        shape([circle(0, 0, RADIUS + 92, None, ln=line(10, WHITE)),
               circle(0, 0, RADIUS - 92, None, ln=line(10, WHITE)),
               circle(0, 0, RADIUS, None, ln=line(4, WHITE, 0.8))]),
        shape(petals),
        shape([circle(0, 0, 110, YELLOW, ln=line(8, ORANGE)),
               circle(-38, -22, 12, NAVY), circle(38, -22, 12, NAVY),
               circle(-34, -26, 4, WHITE), circle(42, -26, 4, WHITE),
               path("M -48 24 Q 0 72 48 24", ln=line(10, NAVY)),
               circle(-66, 18, 14, PINK, 0.5), circle(66, 18, 14, PINK, 0.5)]),
    ]
    for i in range(12):
        a = 0.52 * i
        kids.append(instance(WHEEL + "WheelLabel", "WheelLabel", x=round(math.cos(a) * RADIUS, 2),
                             y=round(math.sin(a) * RADIUS, 2)))
    return {"class": WHEEL + "Wheel", "children": kids}


def bouncing_letter():
    """The hint letter, A to V, big and in its own colour; the code gives it a white glow."""
    kids = []
    for f in range(1, 23):
        kids.append(shape([letter_picture(chr(ord("A") + f - 1), [-60, -60, 120, 120])], frames=f))
    return {"class": WHEEL + "BouncingLetter", "frames": 22, "script": "stop", "children": kids}


# --- the iguana: a green lizard on a rock, nodding as the letter falls ----------------------------------

IGUANA = "#5DBB3A"
IGUANA_DARK = "#2F8418"
IGUANA_BELLY = "#C8EE8A"
ROCK = "#A89C8E"


def _iguana(nod, mouth):
    """The lizard seen from the side, facing right; `nod` tips its head (degrees), `mouth` opens it."""
    head_x, head_y = 78, -92
    rad = math.radians(nod)

    def turn(x, y):
        # points of the head turn about its neck
        dx, dy = x - 50, y + 78
        return (50 + dx * math.cos(rad) - dy * math.sin(rad), -78 + dx * math.sin(rad) + dy * math.cos(rad))

    def p(x, y):
        a, b = turn(x, y)
        return "%s %s" % (num(a), num(b))

    head = path("M %s Q %s %s Q %s %s Q %s %s Z" % (p(40, -70), p(58, -124), p(110, -104), p(128, -86),
                                                    p(120, -74 + mouth), p(76, -62), p(40, -70)),
                IGUANA, ln=line(3, IGUANA_DARK))
    jaw = path("M %s Q %s %s L %s Z" % (p(62, -68), p(100, -50 - mouth), p(122, -74 + mouth), p(70, -72)),
               IGUANA_BELLY, ln=line(2.5, IGUANA_DARK))
    ex, ey = turn(88, -100)
    eye = [circle(ex, ey, 10, WHITE, ln=line(2, IGUANA_DARK)), circle(ex + 2, ey, 5, NAVY),
           circle(ex + 4, ey - 2, 1.8, WHITE)]
    cheek = [circle(*turn(96, -80), 6, PINK, 0.55)]
    crest = []
    for i in range(6):
        x = -40 + i * 16
        y = -66 - 6 * math.sin(i / 5 * math.pi)
        crest.append(path("M %s %s L %s %s L %s %s Z" % tuple(map(num, (x - 7, y + 6, x, y - 14, x + 7, y + 6))),
                          ORANGE, ln=line(2, ORANGE_DEEP)))
    return ([ellipse(-110, -14, 220, 40, ROCK, ln=line(3, darker(ROCK, 0.3)))]
            + [path("M -60 -30 Q -140 -30 -128 -70 Q -120 -96 -96 -82", ln=line(16, IGUANA_DARK)),
               path("M -60 -30 Q -140 -30 -128 -70 Q -120 -96 -96 -82", ln=line(11, IGUANA))]
            + crest
            + [ellipse(-70, -74, 140, 58, IGUANA, ln=line(3, IGUANA_DARK)),
               ellipse(-40, -46, 90, 22, IGUANA_BELLY),
               rrect(-52, -34, 16, 30, 7, IGUANA, ln=line(2.5, IGUANA_DARK)),
               rrect(28, -34, 16, 30, 7, IGUANA, ln=line(2.5, IGUANA_DARK))]
            + [jaw, head] + eye + cheek
            + [circle(-20, -56, 5, IGUANA_DARK, 0.5), circle(0, -60, 4, IGUANA_DARK, 0.5),
               circle(18, -54, 5, IGUANA_DARK, 0.5)])


def iguana_symbols():
    frames = 16
    anim = []
    for f in range(1, frames + 1):
        t = 0 if f <= 2 else (f - 2) / (frames - 2)
        nod = -14 * math.sin(t * math.pi * 2)
        mouth = 10 * math.sin(t * math.pi)
        anim.append(shape(_iguana(nod, mouth), frames=f))
    return {
        "IguanaMove": {"frames": frames, "children": anim},
        "Iguana": {"class": WHEEL + "Iguana", "children": [
            clip("IguanaMove"),
            # The letter rests above the iguana's head, with room to fall from above.
            instance(WHEEL + "BouncingLetter", "BouncingLetter", x=40, y=-210),
        ]},
    }


# --- the dog: a brown pup sitting up, juggling three balls -------------------------------------------

FUR = "#C68642"
FUR_DARK = "#8A5A2B"
FUR_LIGHT = "#F1D3A5"
JUGGLE_FRAMES = 24


def _dog(paw):
    """The pup facing the child; `paw` lifts one front paw and lowers the other (pixels)."""
    return [
        ellipse(-56, -18, 112, 28, "#000000", 0.15),
        ellipse(-50, -104, 100, 100, FUR, ln=line(3, FUR_DARK)),
        ellipse(-30, -86, 60, 70, FUR_LIGHT),
        ellipse(-54, -28, 44, 26, FUR, ln=line(3, FUR_DARK)),
        ellipse(10, -28, 44, 26, FUR, ln=line(3, FUR_DARK)),
        # front paws up, tossing
        rrect(-58, -128 - paw, 22, 54, 11, FUR, ln=line(3, FUR_DARK)),
        rrect(36, -128 + paw, 22, 54, 11, FUR, ln=line(3, FUR_DARK)),
        # head
        ellipse(-76, -190, 40, 70, FUR_DARK, ln=line(3, darker(FUR_DARK, 0.3))),
        ellipse(36, -190, 40, 70, FUR_DARK, ln=line(3, darker(FUR_DARK, 0.3))),
        circle(0, -160, 50, FUR, ln=line(3, FUR_DARK)),
        ellipse(-30, -156, 60, 44, FUR_LIGHT),
        circle(-18, -172, 7, NAVY), circle(18, -172, 7, NAVY),
        circle(-16, -174, 2.5, WHITE), circle(20, -174, 2.5, WHITE),
        ellipse(-12, -152, 24, 16, NAVY),
        path("M -14 -136 Q 0 -124 14 -136", ln=line(3, NAVY)),
        ellipse(-7, -134, 14, 14, "#F27A8A"),
        rrect(-40, -118, 80, 12, 6, RED),
        circle(0, -106, 7, YELLOW, ln=line(2, ORANGE)),
    ]


def _ball(colour):
    return [circle(0, 0, 15, colour, ln=line(3, WHITE)), ellipse(-9, -10, 9, 6, WHITE, 0.6)]


def _juggled(colour, offset):
    """One ball looping round the juggling circle over the dog's head, `offset` of the way round."""
    kids = []
    for f in range(1, JUGGLE_FRAMES + 1):
        t = ((f - 1) / JUGGLE_FRAMES + offset) % 1
        a = t * math.pi * 2
        x = math.cos(a) * 62
        y = -250 + math.sin(a) * 52 - 26 * abs(math.cos(a))
        kids.append(shape(_ball(colour), x=round(x, 1), y=round(y, 1), frames=f))
    return {"frames": JUGGLE_FRAMES, "children": kids}


def dog_symbols():
    frames = 12
    symbols = {
        "JuggleBallRed": _juggled(RED, 0.0),
        "JuggleBallBlue": _juggled(SKY, 1 / 3),
        "JuggleBallGreen": _juggled(GREEN, 2 / 3),
    }
    anim = []
    for f in range(1, frames + 1):
        t = 0 if f <= 2 else (f - 2) / (frames - 2)
        anim.append(shape(_dog(12 * math.sin(t * math.pi * 2)), frames=f))
    anim += [clip("JuggleBallRed", frames=[1, frames]), clip("JuggleBallBlue", frames=[1, frames]),
             clip("JuggleBallGreen", frames=[1, frames])]
    symbols["DogJuggle"] = {"frames": frames, "children": anim}
    symbols["DogJuggler"] = {"class": WHEEL + "DogJuggler", "children": [clip("DogJuggle")]}
    return symbols


def wheel_symbols():
    symbols = {"WheelLabel": wheel_label(), "Wheel": wheel(), "BouncingLetter": bouncing_letter()}
    symbols.update(iguana_symbols())
    symbols.update(dog_symbols())
    return symbols
