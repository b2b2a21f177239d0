"""Symbols of the letter games: the frog lake (frog, flies with letters, the picture sign), the robots (three
robots with letter screens, the picture chip), the balloons with letters and the letter bubbles with their
fish. Every piece is drawn around its origin, which is where code moves, scales and mirrors it, and each
has explicit bounds that its placeholders repeat, so placing it never rescales it."""

import math

from art import *  # noqa: F401,F403
from games import GAMES, letter_picture, word_picture

FROG_LAKE = GAMES + "froglakegame."
ROBOTS = GAMES + "robotsgame."
BALLOONS = GAMES + "balloonsgame."
BUBBLES = GAMES + "letterbubblesgame."

ALPHABET = [chr(ord("A") + k) for k in range(26)]
# The frames of the letter pieces: UPPER_A 1, LOWER_A 2 ... LOWER_Z 52.
LETTER_FRAMES = [(2 * k + 1 + case, ch if case == 0 else ch.lower()) for k, ch in enumerate(ALPHABET)
                 for case in (0, 1)]

LAKE_WORDS = ["frog", "dog", "ball", "fox", "carrot", "fish", "ox", "box", "taxi", "window", "watch", "vase",
              "violet", "van"]
CHIP_WORDS = ["tree", "rabbit", "sun", "tent", "star", "rocket", "yacht", "box", "watch", "yellow", "taxi",
              "window", "well", "yoyo"]

# Natural extents [x, y, w, h]; the content's placeholders use the same boxes.
FROG_BOUNDS = [-70, -110, 210, 170]
FLY_BOUNDS = [-56, -96, 112, 136]
LAKE_LABEL_BOUNDS = [-95, -90, 190, 245]
ROBOT_BOUNDS = [-85, -140, 170, 260]
CHIP_BOUNDS = [-120, -120, 240, 240]
BALLOON_BOUNDS = [-75, -105, 150, 250]
BUBBLE_BOUNDS = [-62, -62, 124, 124]
FISH_BOUNDS = [-76, -56, 146, 104]

# The frog's mouth, where the catch window is centred: its x + 35.
MOUTH_X = 35


def clip_symbol(frames, children, stop=True, cls=None):
    sym = {"frames": frames, "children": children}
    if stop:
        sym["scripts"] = {str(frames): "stop"}
    if cls:
        sym["class"] = cls
    return sym


# --- frog lake -----------------------------------------------------------------------------------------

FROG_GREEN = "#45B43A"
FROG_DARK = "#2C7F24"
FROG_BELLY = "#D3F29A"
TONGUE = "#F0507A"


def frog_body(cx=MOUTH_X):
    """The frog sitting, without its face: legs, body, belly, the bumps of its eyes."""
    ln = line(4, FROG_DARK)
    return [
        ellipse(cx - 112, -6, 78, 46, FROG_GREEN, ln=ln),
        ellipse(cx + 34, -6, 78, 46, FROG_GREEN, ln=ln),
        ellipse(cx - 80, -62, 160, 108, FROG_GREEN, ln=ln),
        ellipse(cx - 50, -22, 100, 66, FROG_BELLY),
        ellipse(cx - 58, 28, 40, 22, FROG_GREEN, ln=ln),
        ellipse(cx + 18, 28, 40, 22, FROG_GREEN, ln=ln),
        circle(cx - 40, -64, 27, FROG_GREEN, ln=ln),
        circle(cx + 40, -64, 27, FROG_GREEN, ln=ln),
        # A soft shine on the back.
        ellipse(cx - 56, -52, 40, 16, WHITE, 0.3),
    ]


def frog_face(mood, cx=MOUTH_X, tongue=0):
    """Eyes and mouth: "happy", "open" (with the tongue `tongue` px up), "gulp" (cheeks full, eyes shut) or
    "sad"."""
    items = []
    ink = "#1F3A1A"
    for side in (-1, 1):
        ex = cx + 40 * side
        if mood == "gulp":
            items.append(path("M %s -66 Q %s -80 %s -66" % (num(ex - 13), num(ex), num(ex + 13)),
                              ln=line(5, ink)))
        else:
            items += [circle(ex, -66, 19, WHITE, ln=line(2, FROG_DARK)),
                      circle(ex + 2 * side * 0, -70, 9, ink), circle(ex - 3, -74, 3.5, WHITE)]
            if mood == "sad":
                # Heavy lids over the top of each eye.
                items.append(path("M %s -70 Q %s -92 %s -70 Z" % (num(ex - 19), num(ex), num(ex + 19)),
                                  FROG_GREEN, ln=line(2, FROG_DARK)))
    for side in (-1, 1):
        r = 13 if mood == "gulp" else 9
        items.append(circle(cx + 54 * side, -14, r, "#FF8FA8", 0.75))
    if mood in ("happy", "gulp"):
        items.append(path("M %s -22 Q %s 2 %s -22" % (num(cx - 44), num(cx), num(cx + 44)), ln=line(5, ink)))
    elif mood == "sad":
        items.append(path("M %s -8 Q %s -24 %s -8" % (num(cx - 30), num(cx), num(cx + 30)), ln=line(5, ink)))
    else:
        items.append(ellipse(cx - 20, -30, 40, 24, "#7A1F33", ln=line(3, ink)))
        if tongue > 0:
            top = -18 - tongue
            items += [path("M %s -20 L %s %s" % (num(cx), num(cx), num(top)), ln=line(14, TONGUE)),
                      circle(cx, top, 12, TONGUE)]
    return items


def tongue_length(f, out_frames, peak):
    """Out to `peak` px and back over 2 * out_frames frames."""
    if f <= out_frames:
        return peak * f / out_frames
    return max(0, peak * (2 * out_frames - f) / out_frames)


def frog_symbols():
    body = frog_body()
    # Eating: the tongue flicks up and back by frame 16, the frog gulps, then smiles.
    eat = []
    for f in range(1, 31):
        if f <= 16:
            face = frog_face("open", tongue=tongue_length(f, 8, 250))
        elif f <= 26:
            face = frog_face("gulp")
        else:
            face = frog_face("happy")
        eat.append(shape(face, frames=f))
    # Missing: the tongue snaps at nothing, then the frog looks glum while a little puff drifts off.
    miss = []
    for f in range(1, 37):
        if f <= 10:
            miss.append(shape(frog_face("open", tongue=tongue_length(f, 5, 170)), frames=f))
        else:
            miss.append(shape(frog_face("sad"), frames=f))
            t = (f - 11) / 25
            miss.append(shape([circle(-14, 0, 12, GREY), circle(0, -8, 15, GREY), circle(15, 0, 12, GREY)],
                              x=MOUTH_X + 70 + 30 * t, y=-70 - 40 * t, sx=0.7 + 0.5 * t, frames=f))
    frog = {"class": FROG_LAKE + "Frog", "frames": 3, "script": "stop", "bounds": FROG_BOUNDS, "children": [
        shape(body, frames=[1, 3]),
        shape(frog_face("happy"), frames=1),
        clip("FrogMiss", frames=2),
        clip("FrogEat", frames=3),
    ]}
    return {"Frog": frog, "FrogEat": clip_symbol(30, eat), "FrogMiss": clip_symbol(36, miss)}


def fly_picture():
    """A round friendly fly facing left, holding two threads down to its letter card; its wings buzz."""
    body = [
        path("M -14 8 L -27 36 M 14 8 L 27 36", ln=line(2.5, "#5B6770")),
        ellipse(-20, -12, 46, 28, "#3B4A55", ln=line(2.5, "#222C33")),
        path("M -2 -11 L -2 15 M 9 -10 L 9 14", ln=line(3, "#58707E")),
        circle(-22, -4, 14, "#2B363E", ln=line(2.5, "#1A2127")),
        circle(-28, -8, 6.5, WHITE), circle(-17, -9, 6.5, WHITE),
        circle(-29, -8, 3, "#1A2127"), circle(-18, -9, 3, "#1A2127"),
        path("M -30 2 Q -24 7 -18 2", ln=line(2, "#F6D7DE")),
    ]
    wings_up = [ellipse(-12, -38, 22, 30, "#D8F3FF", 0.85, ln=line(2, "#8CC7E0")),
                ellipse(4, -40, 22, 30, "#D8F3FF", 0.85, ln=line(2, "#8CC7E0"))]
    wings_down = [ellipse(-16, -26, 26, 18, "#D8F3FF", 0.85, ln=line(2, "#8CC7E0")),
                  ellipse(4, -27, 26, 18, "#D8F3FF", 0.85, ln=line(2, "#8CC7E0"))]
    return clip_symbol(2, [shape(wings_up, frames=1), shape(wings_down, frames=2), shape(body, frames=[1, 2])],
                       stop=False)


def fly_with_letter():
    kids = [clip("FlyPicture", y=-58, frames=[1, 52])]
    cards = []
    for frame, ch in LETTER_FRAMES:
        colour = letter_colour(ch)
        cards.append(shape([rrect(-34, -30, 68, 68, 16, darker(colour, 0.35)),
                            rrect(-34, -34, 68, 68, 16, WHITE, ln=line(4, colour)),
                            letter_picture(ch, [-30, -30, 60, 60])], frames=frame))
    # The card comes first, the fly over it.
    return {"FlyWithLetter": {"class": FROG_LAKE + "FlyWithLetter", "frames": 52, "script": "stop",
                              "bounds": FLY_BOUNDS, "children": cards + kids},
            "FlyPicture": fly_picture()}


def lake_label():
    """A wooden sign at the water's edge with the round's picture on a white board."""
    wood, wood_dark = "#B9773A", "#7D4A1E"
    kids = [
        shape([rrect(-9, 50, 18, 100, 6, wood, ln=line(3, wood_dark))], frames=[1, 14]),
        shape([rrect(-90, -86, 180, 150, 22, darker(wood, 0.2)),
               rrect(-90, -90, 180, 150, 22, wood, ln=line(4, wood_dark)),
               rrect(-76, -76, 152, 122, 14, WHITE, ln=line(3, "#E8D2B0"))], frames=[1, 14]),
    ]
    for f, word in enumerate(LAKE_WORDS, start=1):
        kids.append(shape([word_picture(word, [-56, -72, 112, 112])], frames=f))
    kids.append(instance(GAMES + "GamesAnimation", "GamesAnimation", y=-15, frames=[1, 14]))
    return {"class": FROG_LAKE + "LakeLabel", "frames": 14, "script": "stop", "bounds": LAKE_LABEL_BOUNDS,
            "children": kids}


# --- robots ----------------------------------------------------------------------------------------------

def robot_look(look):
    """One robot: a body of its own colour and shape with a dark screen on its chest for the letter."""
    if look == 1:
        colour, trim = "#E8513F", "#A8301F"
        head = [rrect(-50, -112, 100, 64, 16, colour, ln=line(4, trim)),
                circle(-20, -82, 11, WHITE), circle(20, -82, 11, WHITE),
                circle(-20, -82, 5, NAVY), circle(20, -82, 5, NAVY),
                rrect(-18, -64, 36, 7, 3, trim)]
        body = [rrect(-62, -44, 124, 118, 20, colour, ln=line(4, trim)),
                rrect(-84, -30, 24, 62, 12, trim), rrect(60, -30, 24, 62, 12, trim)]
    elif look == 2:
        colour, trim = "#2F9BEA", "#15609C"
        head = [path("M -50 -52 A 50 50 0 0 1 50 -52 Z", colour, ln=line(4, trim)),
                rrect(-36, -90, 72, 26, 13, "#BFE6FF", ln=line(3, trim)),
                circle(-16, -77, 6, NAVY), circle(16, -77, 6, NAVY)]
        body = [ellipse(-66, -50, 132, 124, colour, ln=line(4, trim)),
                circle(-70, 6, 14, trim), circle(70, 6, 14, trim)]
    else:
        colour, trim = "#3DBE63", "#1E7D3B"
        head = [path("M -44 -50 L -34 -112 L 34 -112 L 44 -50 Z", colour, ln=line(4, trim)),
                circle(-17, -86, 12, "#FFF2A8", ln=line(3, trim)), circle(17, -86, 12, "#FFF2A8", ln=line(3, trim)),
                circle(-17, -86, 5, NAVY), circle(17, -86, 5, NAVY),
                path("M -14 -64 Q 0 -56 14 -64", ln=line(4, trim))]
        body = [rrect(-58, -46, 116, 120, 38, colour, ln=line(4, trim)),
                rrect(-82, -26, 22, 54, 11, trim), rrect(60, -26, 22, 54, 11, trim)]
    neck = [rrect(-12, -54, 24, 14, 4, "#9AA7B0")]
    jets = [path("M -40 74 L -26 74 L -33 96 Z", ORANGE, ln=line(2, YELLOW)),
            path("M 26 74 L 40 74 L 33 96 Z", ORANGE, ln=line(2, YELLOW))]
    screen = [rrect(-42, -30, 84, 80, 14, "#17324D", ln=line(4, WHITE))]
    antenna = [rect(-3, -136, 6, 26, "#9AA7B0")]
    return [shape(antenna + neck + head + body + jets + screen, frames=look),
            text("A", -42, -36, 84, 80, 62, "#FFE45C", frames=look)]


def robot_light():
    """The bulb on the antenna: the code pulses its opacity with the hover."""
    return {"children": [shape([circle(0, 0, 16, "#FFE45C", 0.45), circle(0, 0, 10, "#FFF7C2",
                                                                           ln=line(3, ORANGE))])]}


def letter_robot():
    kids = [clip("RobotLight", y=-140, frames=[1, 3])]
    for look in (1, 2, 3):
        kids += robot_look(look)
    return {"class": ROBOTS + "LetterRobot", "frames": 3, "script": "stop", "bounds": ROBOT_BOUNDS,
            "children": kids}


def chip_picture():
    """A big computer chip with golden pins whose white face shows the picture."""
    kids = []
    pins = []
    for i in range(5):
        p = -80 + i * 40
        pins += [rrect(p - 7, -120, 14, 22, 4, "#F2C14E", ln=line(2, "#B8860B")),
                 rrect(p - 7, 98, 14, 22, 4, "#F2C14E", ln=line(2, "#B8860B")),
                 rrect(-120, p - 7, 22, 14, 4, "#F2C14E", ln=line(2, "#B8860B")),
                 rrect(98, p - 7, 22, 14, 4, "#F2C14E", ln=line(2, "#B8860B"))]
    kids.append(shape(pins + [rrect(-104, -100, 208, 208, 26, "#16445F"),
                              rrect(-104, -104, 208, 208, 26, "#1F6E8C", ln=line(5, "#0E3A52")),
                              rrect(-84, -84, 168, 168, 18, WHITE, ln=line(4, "#8FD3F0")),
                              circle(-88, -88, 5, "#8FD3F0")], frames=[1, 14]))
    for f, word in enumerate(CHIP_WORDS, start=1):
        kids.append(shape([word_picture(word, [-72, -72, 144, 144])], frames=f))
    kids.append(instance(GAMES + "GamesAnimation", "GamesAnimation", frames=[1, 14]))
    return {"class": ROBOTS + "ChipPicture", "frames": 14, "script": "stop", "bounds": CHIP_BOUNDS,
            "children": kids}


# --- balloons --------------------------------------------------------------------------------------------

def balloon_symbol(letter):
    """A balloon in the letter's colour: its body (string, knot and shine in one drawing, so they go
    together when it bursts) and the pieces it bursts into."""
    colour = letter_colour(letter)
    body = shape([
        path("M 0 70 Q -14 96 4 120 Q 16 136 2 146", ln=line(2.5, GREY_DARK)),
        path("M -9 72 L 9 72 L 4 62 L -4 62 Z", darker(colour, 0.15)),
        ellipse(-66, -100, 132, 164, colour, ln=line(4, darker(colour, 0.25))),
        ellipse(-46, -84, 30, 44, WHITE, 0.35),
    ])
    shreds = []
    for i in range(10):
        a = i * math.pi * 2 / 10
        x, y = math.cos(a) * 58, math.sin(a) * 64 - 18
        rot = a + 0.6
        dx, dy = math.cos(rot) * 16, math.sin(rot) * 16
        shreds.append(path("M %s %s L %s %s L %s %s Z" % tuple(map(num, (
            x - dx, y - dy, x + dx, y + dy, x + dy * 0.6, y - dx * 0.6))), colour, ln=line(2, WHITE)))
    for i in range(8):
        a = i * math.pi / 4 + math.pi / 8
        shreds.append(path("M %s %s L %s %s" % tuple(map(num, (math.cos(a) * 80, math.sin(a) * 86 - 18,
                                                                math.cos(a) * 104, math.sin(a) * 110 - 18))),
                           ln=line(5, YELLOW)))
    name = "BalloonPieces" + letter
    return {"class": BALLOONS + "Balloon", "children": [body, clip(name)]}, name, {"children": [shape(shreds)]}


def letter_balloon():
    symbols = {}
    kids = []
    for k, ch in enumerate(ALPHABET):
        sym, pieces_name, pieces = balloon_symbol(ch)
        symbols["Balloon" + ch] = sym
        symbols[pieces_name] = pieces
        kids.append(instance(BALLOONS + "Balloon", "Balloon" + ch, frames=[2 * k + 1, 2 * k + 2]))
    # The letter on a white disc stays when the balloon bursts, for the child to see as it is heard.
    for frame, ch in LETTER_FRAMES:
        kids.append(shape([circle(0, -18, 44, WHITE, ln=line(4, darker(letter_colour(ch), 0.1))),
                           letter_picture(ch, [-36, -54, 72, 72])], frames=frame))
    symbols["LetterBalloon"] = {"class": BALLOONS + "LetterBalloon", "frames": 52, "script": "stop",
                                "bounds": BALLOON_BOUNDS, "children": kids}
    return symbols


# --- letter bubbles --------------------------------------------------------------------------------------

def letter_bubble():
    kids = [shape([circle(0, 0, 58, "#CFF1FF", 0.55, ln=line(4, "#7CC8EA")),
                   ellipse(-40, -46, 34, 22, WHITE, 0.8), circle(32, 30, 7, WHITE, 0.6)], frames=[1, 52])]
    for frame, ch in LETTER_FRAMES:
        kids.append(shape([letter_picture(ch, [-40, -40, 80, 80])], frames=frame))
    return {"class": BUBBLES + "LetterBubble", "frames": 52, "script": "stop", "bounds": BUBBLE_BOUNDS,
            "children": kids}


def fish_audio_button():
    """An orange fish blowing a speaker bubble: tap it to hear the sound again."""
    fin = "#D9661F"
    return {"class": BUBBLES + "FishAudioButton", "bounds": FISH_BOUNDS, "children": [
        shape([path("M 34 0 L 66 -30 L 60 0 L 66 30 Z", fin, ln=line(3, darker(fin, 0.3))),
               ellipse(-52, -38, 96, 76, ORANGE, ln=line(4, darker(fin, 0.3))),
               path("M -4 -36 Q 10 -52 26 -30 Z", fin),
               circle(-28, -10, 10, WHITE), circle(-30, -10, 5, NAVY),
               path("M -50 6 Q -42 14 -34 8", ln=line(3, darker(fin, 0.4)))]),
        shape([circle(-50, -30, 24, "#E4F7FF", 0.9, ln=line(3, "#7CC8EA"))]),
        shape(speaker(SKY_DEEP), x=-50, y=-30, sx=0.75),
    ]}


def letter_game_symbols():
    symbols = {}
    symbols.update(frog_symbols())
    symbols.update(fly_with_letter())
    symbols["LakeLabel"] = lake_label()
    symbols["RobotLight"] = robot_light()
    symbols["LetterRobot"] = letter_robot()
    symbols["ChipPicture"] = chip_picture()
    symbols.update(letter_balloon())
    symbols["LetterBubble"] = letter_bubble()
    symbols["FishAudioButton"] = fish_audio_button()
    return symbols
