"""The song pages: a little stage with a music box on the left and two singing letters on the right.

The music box's clip rests closed on frame 2, opens its lid and lifts its letter on a stand over the first
frames, and ends on two frames that hold the turning letter and the notes rising from the box as clips of
their own, so they keep moving while the box stands still on the frame before its last. The duet loops:
the two letters hop in turn and open their mouths to sing, with notes twinkling between them.
"""

import math

BOX_FRAMES = 72       # the theme starts at frame 61, about 2.5 s into the song
HELD_FROM = 48        # from here on the letter turns and the notes rise in clips of their own
LIFTED = -158         # where the letter stands once it has come up out of the box
RESTING = -50         # and where it waits inside the closed box
DUET_FRAMES = 48      # two seconds a loop: each letter hops twice
INK = "#2B3A55"
GOLD = "#F4C542"
GOLD_DARK = "#C99A1E"
WOOD = "#B86B3C"
WOOD_DARK = "#8A4B26"


def ease(t):
    t = min(1.0, max(0.0, t))
    return t * t * (3 - 2 * t)


def r1(v):
    return round(v, 1)


def shape(items, x=0, y=0, frames=None, **extra):
    out = {"kind": "shape", "items": items}
    if x or y:
        out["x"], out["y"] = r1(x), r1(y)
    if frames is not None:
        out["frames"] = frames
    out.update(extra)
    return out


def letter_image(letter, upper, box):
    name = ("upper" if upper else "lower") + letter.upper() + ".png"
    return {"image": "assets/images/letters/" + name, "box": box}


# --- the music box ------------------------------------------------------------------------------------

def box_body(colour, dark, letter):
    """The box itself, its feet and its front with a note on it; the origin is its bottom middle."""
    return [
        shape([{"ellipse": [-160, -14, 320, 30], "fill": "#000000", "fillAlpha": 0.14}]),
        shape([{"circle": [-104, -4, 12], "fill": GOLD_DARK}, {"circle": [104, -4, 12], "fill": GOLD_DARK}]),
        shape([{"roundRect": [-130, -132, 260, 126, 14], "fill": colour, "line": {"thickness": 5, "color": dark}},
               {"rect": [-128, -104, 256, 14], "fill": GOLD},
               {"rect": [-128, -32, 256, 10], "fill": GOLD},
               {"roundRect": [-46, -86, 92, 50, 12], "fill": "#FFFFFF", "line": {"thickness": 4, "color": GOLD_DARK}},
               {"glyph": "♫", "box": [-22, -84, 44, 46], "fill": dark}]),
    ]


def lid(colour, dark, angle, frames):
    """The lid turns about its hinge at the box's back left corner; open, its inside shows a star."""
    items = [{"roundRect": [0, -28, 264, 30, 12], "fill": colour, "line": {"thickness": 5, "color": dark}},
             {"rect": [6, -12, 252, 9], "fill": GOLD}]
    if angle < -60:  # open: the lid's inside shows
        items.append({"glyph": "⭐", "box": [112, -26, 30, 26]})
    return shape(items, -132, -130, frames=frames, rotation=r1(angle))


def crank(angle, frames):
    return shape([{"rect": [0, -4, 26, 8], "fill": GOLD_DARK},
                  {"rect": [22, -4, 8, 34], "fill": GOLD_DARK},
                  {"circle": [26, 32, 8], "fill": "#E8E2D0", "line": {"thickness": 3, "color": GOLD_DARK}}],
                 128, -70, frames=frames, rotation=r1(angle))


def figure(letter, dark, turn, frames=None, y=0):
    """The letter on its golden rod, which stays inside the box even when the letter is up; `turn` (-1 to 1) squeezes it sideways as if it spun."""
    stand = shape([{"rect": [-5, -4, 10, 44], "fill": GOLD_DARK}], 0, y, frames=frames)
    pic = shape([{"circle": [0, -40, 46], "fill": "#FFFFFF", "line": {"thickness": 4, "color": GOLD}},
                 letter_image(letter, True, [-38, -78, 76, 76])], 0, y, frames=frames,
                scaleX=r1(max(0.3, abs(turn))) if abs(turn) < 0.999 else 1)
    return [stand, pic]


def turning_letter(letter, dark):
    """The letter spinning slowly on its stand, a clip of its own that loops."""
    n = 36
    kids = []
    for f in range(1, n + 1):
        kids += figure(letter, dark, math.cos(2 * math.pi * (f - 1) / n), frames=f, y=LIFTED)
    return {"kind": "clip", "name": "turningLetter", "frames": [HELD_FROM, BOX_FRAMES],
            "timeline": {"frames": n, "children": kids}}


def rising_note(glyph, x0, drift, phase, name):
    """A note rising from the box and fading, on a loop of its own; `phase` staggers the notes."""
    n = 36
    kids = []
    for f in range(1, n + 1):
        t = ((f - 1) / n + phase) % 1.0
        x = x0 + drift * math.sin(2 * math.pi * t)
        y = -150 - 150 * t
        alpha = r1(min(1.0, 4 * t) * (1 - t))
        kids.append(shape([{"glyph": glyph, "box": [-20, -22, 40, 44], "fill": INK}], x, y, frames=f,
                          alpha=alpha, scaleX=r1(0.7 + 0.5 * t), scaleY=r1(0.7 + 0.5 * t)))
    return {"kind": "clip", "name": name, "frames": [HELD_FROM, BOX_FRAMES],
            "timeline": {"frames": n, "children": kids}}


def music_box(letter, colour, dark):
    """The box's clip: frame 1 and 2 closed, the lid opening and the letter rising, the held end."""
    kids = []
    # The letter comes up from inside the box, so it stands below the box in the stacking order.
    for f in range(1, HELD_FROM):
        t = ease((max(f, 2) - 14) / 30.0)
        kids += figure(letter, dark, math.cos(math.pi * 2 * max(0, max(f, 2) - 30) / 36) if f > 30 else 1,
                       frames=f, y=r1(LIFTED * t + RESTING * (1 - t)))
    kids.append(turning_letter(letter, dark))
    kids += box_body(colour, dark, letter)
    for f in range(1, BOX_FRAMES + 1):
        t = ease((max(f, 2) - 2) / 26.0)
        kids.append(lid(colour, dark, -98 * t, f))
    for f in range(1, BOX_FRAMES + 1):
        kids.append(crank(-15 * max(0, max(f, 2) - 2), f))
    kids.append(rising_note("♪", -40, 18, 0.0, "note1"))
    kids.append(rising_note("♫", 30, -16, 0.33, "note2"))
    kids.append(rising_note("♪", 90, 12, 0.66, "note3"))
    return {"kind": "clip", "name": "musicBox", "timeline": {"frames": BOX_FRAMES, "children": kids}}


# --- the duet -----------------------------------------------------------------------------------------

def singer(letter, upper, colour, x, hop, sing, frames):
    """A letter with a face, hopping (`hop` 0 to 1) and singing (`sing` 0 to 1: how wide its mouth is)."""
    lift = 46 * hop
    squash = 1 - 0.12 * max(0.0, 0.25 - hop) * 4  # flattened a little on landing
    size = 132
    kids = [shape([{"ellipse": [-54 + 14 * hop, -10, 108 - 28 * hop, 20], "fill": "#000000",
                    "fillAlpha": r1(0.18 - 0.08 * hop)}], x, 0, frames=frames)]
    face = [{"circle": [0, -size / 2, size / 2 + 8], "fill": "#FFFFFF", "line": {"thickness": 5, "color": colour}},
            letter_image(letter, upper, [-size / 2, -size, size, size]),
            {"circle": [-22, -size + 30, 9], "fill": "#FFFFFF", "line": {"thickness": 2, "color": INK}},
            {"circle": [22, -size + 30, 9], "fill": "#FFFFFF", "line": {"thickness": 2, "color": INK}},
            {"circle": [-20, -size + 31, 4.5], "fill": INK},
            {"circle": [24, -size + 31, 4.5], "fill": INK},
            {"ellipse": [-12, -34, 24, r1(6 + 16 * sing)], "fill": "#D2334C", "line": {"thickness": 2, "color": INK}}]
    kids.append(shape(face, x, -lift, frames=frames, scaleY=r1(squash), scaleX=r1(2 - squash)))
    return kids


def twinkle(glyph, x, y, name):
    """A note that blinks and bobs between the singers, on a loop of its own."""
    n = 16
    kids = []
    for f in range(1, n + 1):
        t = (f - 1) / n
        kids.append(shape([{"glyph": glyph, "box": [-18, -20, 36, 40], "fill": INK}], x,
                          y - 10 * math.sin(2 * math.pi * t), frames=f, alpha=r1(0.35 + 0.65 * abs(math.cos(math.pi * t)))))
    # Not on frames 1 and 2, so a fresh loop of the duet brings fresh twinkles.
    return {"kind": "clip", "name": name, "frames": [3, DUET_FRAMES], "timeline": {"frames": n, "children": kids}}


def duet(first, second, colour):
    """The theme: `first` and `second` are (letter, upper) pairs that hop in turn and sing."""
    kids = []
    for f in range(1, DUET_FRAMES + 1):
        g = max(f, 2) - 2  # frame 1 shows what frame 2 shows
        a = abs(math.sin(2 * math.pi * g / DUET_FRAMES))
        b = abs(math.cos(2 * math.pi * g / DUET_FRAMES))
        kids += singer(first[0], first[1], colour, -95, a, a, f)
        kids += singer(second[0], second[1], colour, 95, b, b, f)
    kids.append(twinkle("♪", 0, -190, "twinkle1"))
    kids.append(twinkle("♫", -10, -110, "twinkle2"))
    return {"kind": "clip", "name": "duet", "timeline": {"frames": DUET_FRAMES, "children": kids}}


# --- the page -----------------------------------------------------------------------------------------

def backdrop(colour, light, dark):
    """A little stage: curtains in the page's colour, a floor, two spotlights."""
    curtain = []
    for side in (-1, 1):
        x0 = 0 if side < 0 else 1024
        for k in range(4):
            w = 34
            x = x0 - side * (k * w) - (w if side > 0 else 0)
            curtain.append({"roundRect": [x, 96, w + 4, 560, 16], "fill": colour if k % 2 == 0 else dark})
    return {"kind": "clip", "name": "stage", "children": [
        shape([{"rect": [0, 0, 1024, 768], "fill": "#FFF6E4"},
               {"rect": [0, 96, 1024, 400], "fill": light, "fillAlpha": 0.55}]),
        shape([{"path": "M 300 96 L 170 560 L 450 560 Z", "fill": "#FFFFFF", "fillAlpha": 0.35},
               {"path": "M 724 96 L 574 560 L 874 560 Z", "fill": "#FFFFFF", "fillAlpha": 0.35}]),
        shape([{"rect": [0, 520, 1024, 130], "fill": WOOD},
               {"rect": [0, 520, 1024, 10], "fill": WOOD_DARK}] +
              [{"rect": [x, 530, 4, 120], "fill": WOOD_DARK, "fillAlpha": 0.5} for x in range(96, 1024, 128)]),
        shape(curtain),
        shape([{"path": "M 0 96 Q 128 150 256 96 Q 384 150 512 96 Q 640 150 768 96 Q 896 150 1024 96 L 1024 96 Z",
                "fill": dark},
               {"rect": [0, 90, 1024, 12], "fill": dark}]),
    ]}


def title(text, dark):
    return {"kind": "text", "text": text, "x": 162, "y": 112, "width": 700, "height": 80, "size": 44,
            "color": dark, "align": "center", "bold": True}


def song_page(comment, heading, box_letter, duo, colour, light, dark):
    """The movie of one song page: its page audio is "song.mp3"."""
    box = {"kind": "placeholder", "name": "PHMusicBox", "x": 300, "y": 560,
           "setup": {"type": "MUSICBOX", "controller": True}, "children": [music_box(box_letter, colour, dark)]}
    theme = {"kind": "placeholder", "name": "PHDuet", "x": 700, "y": 560,
             "setup": {"type": "ANIMATING_SONG_MC", "controller": True}, "children": [duet(duo[0], duo[1], colour)]}
    song = {"kind": "placeholder", "name": "PHSong", "setup": {"type": "SONG", "controller": True},
            "children": [box, theme]}
    return {
        "comment": comment,
        "documentClass": "vu.tamble.swf.SWF",
        "frames": 2,
        "symbols": {"Props": {"class": "vu.tamble.props.SWFProps", "script": {"setProp": {"audio": ["song.mp3"]}}}},
        "children": [
            {"kind": "instance", "symbol": "Props", "name": "props", "frames": 1},
            {"kind": "instance", "class": "orvo.vellix.display.components.Page", "frames": 2,
             "children": [{"kind": "clip", "name": "hidden"}, backdrop(colour, light, dark), title(heading, dark),
                          song]},
        ],
    }


# --- the alphabet song ----------------------------------------------------------------------------

# One beat is 750 ms (80 a minute, a calm pace for small singers): two bars of the tune come first, then
# the twelve bars the voice sings over, then one last chord. Each bar lists (beat, what is sung, on which
# note of the melody) from its first beat; a letter is its name.
ALPHABET_BEAT_MS = 750
ALPHABET_INTRO_BARS = 2
ALPHABET_BARS = [
    [(0, "A", "c4"), (1, "B", "c4"), (2, "C", "g4"), (3, "D", "g4")],
    [(0, "E", "a4"), (1, "F", "a4"), (2, "G", "g4")],
    [(0, "H", "f4"), (1, "I", "f4"), (2, "J", "e4"), (3, "K", "e4")],
    [(0, "L", "d4"), (0.5, "M", "d4"), (1, "N", "d4"), (1.5, "O", "d4"), (2, "P", "c4")],
    [(0, "Q", "g4"), (1, "R", "g4"), (2, "S", "f4")],
    [(0, "T", "e4"), (1, "U", "e4"), (2, "V", "d4")],
    [(0, "W", "g4"), (2, "X", "f4")],
    [(0, "Y", "e4"), (1, "and", "e4"), (2, "Z", "d4")],
    [(0, "Now", "c4"), (1, "I've", "c4"), (2, "sung", "g4"), (3, "my", "g4")],
    [(0, "A", "a4"), (1, "B", "a4"), (2, "C", "g4")],
    [(0, "clap", "f4"), (1, "your", "f4"), (2, "hands", "e4"), (3, "and", "e4")],
    [(0, "sing", "d4"), (1, "with", "d4"), (2, "me!", "c4")],
]
ALPHABET_LENGTH_MS = (ALPHABET_INTRO_BARS + len(ALPHABET_BARS) + 1) * 4 * ALPHABET_BEAT_MS


# How the voice says each letter's name, as words it reads at its own pace (the letters' own name
# recordings hold each sound too long for the quick "L M N O").
LETTER_NAMES = dict(zip("ABCDEFGHIJKLMNOPQRSTUVWXYZ", [
    "ay", "bee", "see", "dee", "ee", "eff", "gee", "aitch", "eye", "jay", "kay", "el", "em", "en", "oh", "pee",
    "cue", "are", "ess", "tee", "you", "vee", "double you", "ex", "why", "zee"]))


def alphabet_script():
    out = ["script alphabetSong", "tune alphabetSongTune -7", "pace 0.85", "length %d" % ALPHABET_LENGTH_MS]
    for bar, sung in enumerate(ALPHABET_BARS):
        for beat, word, pitch in sung:
            at = round(((ALPHABET_INTRO_BARS + bar) * 4 + beat) * ALPHABET_BEAT_MS)
            out.append("%d ~%s %s" % (at, pitch, LETTER_NAMES.get(word, word)))
    return out


def alphabet_tune():
    """The old alphabet melody, everyone's first song, in C with bass, soft chords and a light beat."""
    rest = "r:4"
    lead = [rest, rest,
            "c4:1 c4 g4 g4", "a4:1 a4 g4:2", "f4:1 f4 e4 e4", "d4:0.5 d4 d4 d4 c4:2",
            "g4:1 g4 f4:2", "e4:1 e4 d4:2", "g4:2 f4:2", "e4:1 e4 d4:2",
            "c4:1 c4 g4 g4", "a4:1 a4 g4:2", "f4:1 f4 e4 e4", "d4:1 d4 c4:2", rest]
    chords = ["C C", "G G", "C C", "F C", "F C", "G C", "C F", "C G", "C F", "C G",
              "C C", "F C", "F C", "G C", "C C"]
    triads = {"C": "[c3 e3 g3]", "F": "[f3 a3 c4]", "G": "[g3 b3 d4]"}
    roots = {"C": "c2", "F": "f2", "G": "g2"}
    pad = " | ".join("%s:2 %s:2" % (triads[a], triads[b]) for a, b in (c.split() for c in chords))
    bass = " | ".join("%s:2 %s:2" % (roots[a], roots[b]) for a, b in (c.split() for c in chords))
    return "\n".join([
        "# Under the alphabet song: generated by tools/karaoke/make_karaoke.py.",
        "tempo 80", "meter 4", "bars %d" % len(lead), "loop", "level -20",
        "voice lead bell 0.5", "voice bass bass 0.5", "voice pad organ 0.16",
        "drums 0.45 0.5",
        "lead: | " + " | ".join(lead) + " |",
        "bass: | " + bass + " |",
        "pad:  | " + pad + " |",
        "drums: | k.h.s.h. |",
    ]) + "\n"
