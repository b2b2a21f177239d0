"""Symbols of the menu buttons that menus hold: home, games, songs, dictionary, activity book, lesson."""

from art import *  # noqa: F401,F403

MENUS = "vu.tamble.containers.menus."

UNIT_COLOURS = [RED, ORANGE, "#E8B400", GREEN, TEAL, SKY, PURPLE, PINK, "#FF6B3D", "#2BB35F", "#3D7BF2",
                "#C455E0", "#E0457B"]
UNIT_SIZE = 124
# A picture for each unit's letter, from the words the units teach.
UNIT_PICTURES = ["\U0001F95C", "\U0001F419", "\U0001F43C", "\U0001F478", "\U0001F430", "\U0001F40D",
                 "\U0001F42F", "\u2602\uFE0F", "\U0001F690", "\U0001F349", "\U0001F4E6", "\U0001FA80",
                 "\U0001F993"]


def home_unit_button():
    """Unit n shows its letter (unit 1 is N ... unit 13 is Z); the number badge is the first text field."""
    s = UNIT_SIZE
    h = s / 2
    kids = []
    for i, colour in enumerate(UNIT_COLOURS):
        f = i + 1
        letter = chr(ord("N") + i)
        kids += [
            shape([rrect(-h, -h + 6, s, s, 34, darker(colour, 0.3))], frames=f),
            shape([rrect(-h, -h, s, s, 34, colour, ln=line(5, WHITE))], frames=f),
            shape([rrect(-h + 16, -h + 7, s - 32, 26, 13, WHITE, 0.3)], frames=f),
            shape([circle(h - 14, -h + 14, 21, WHITE, ln=line(3, lighter(colour, 0.5))),
                   glyph(UNIT_PICTURES[i], [h - 32, -h - 4, 36, 36], 26)], frames=f),
        ]
    kids += [
        # One badge and one number field over all thirteen looks.
        shape([circle(-h + 16, -h + 14, 22, YELLOW, ln=line(4, WHITE))], frames=[1, 13]),
        text("", -h - 8, -h - 3, 48, 34, 24, NAVY, frames=[1, 13], name="number"),
    ]
    for i in range(13):
        letter = chr(ord("N") + i)
        kids.append(text(letter + letter.lower(), -h + 4, -h + 28, s - 8, 90, 54, WHITE, frames=i + 1,
                         name="letters"))
    return {"class": MENUS + "home.HomeUnitButton", "frames": 13, "script": "stop", "children": kids}


# Frames of the section button: 1 Storytime, 2 Review, 3 Extra Check, 4 The Alphabet, 5 Activity Book,
# 6 to 8 the activity book's reviews.
SECTIONS = [
    ("Storytime", "\U0001F4DA", PURPLE),
    ("Review", "\u2B50", ORANGE),
    ("Extra Check", "\u2705", GREEN),
    ("The Alphabet", "\U0001F524", SKY),
    ("Activity Book", "\u270F\uFE0F", PINK),
    ("Review 1", "\u2B50", TEAL),
    ("Review 2", "\u2B50", TEAL),
    ("Review 3", "\u2B50", TEAL),
]
SECTION_W, SECTION_H = 236, 84


def home_navi_button():
    w, h = SECTION_W, SECTION_H
    kids = []
    for i, (label, emoji, colour) in enumerate(SECTIONS):
        f = i + 1
        kids += pill(w, h, colour, frames=f)
        kids += [
            shape([circle(-w / 2 + 40, 0, 30, WHITE, 0.95), glyph(emoji, [-w / 2 + 16, -24, 48, 48], 34)],
                  frames=f),
            label_text(label, -w / 2 + 74, w - 84, h - 10, 30, WHITE, frames=f, smallest=21),
        ]
    return {"class": MENUS + "home.HomeNaviButton", "frames": len(SECTIONS), "script": "stop",
            "children": kids}


def label_button(cls, emoji, colour, w, longest, h=70):
    """A plate with a picture and a label written by the menu: the label is the first text field, sized
    for the longest label the menu writes."""
    size = fit_size(longest, w - h - 14, 30)
    return {"class": cls, "children": pill(w, h, colour) + [
        shape([circle(-w / 2 + h / 2 + 2, 0, h / 2 - 8, WHITE, 0.95),
               glyph(emoji, [-w / 2 + 12, -h / 2 + 10, h - 20, h - 20], (h - 20) * 0.72)]),
        text("", -w / 2 + h + 2, -LINE * size / 2 + 1, w - h - 14, LINE * size + 4, size, WHITE, name="label"),
    ]}


def lesson_navi_button():
    """One badge for every activity of a lesson: a big round go button."""
    r = 46
    return {"class": MENUS + "lesson.LessonNaviButton", "children": [
        shape([circle(0, 6, r, darker(GREEN, 0.32))]),
        shape([circle(0, 0, r, GREEN, ln=line(6, WHITE))]),
        shape([ellipse(-r * 0.6, -r * 0.86, r * 1.2, r * 0.62, WHITE, 0.35)]),
        shape(play_triangle(WHITE), x=3, sx=1.5),
    ]}


def menu_symbols():
    return {
        "HomeUnitButton": home_unit_button(),
        "HomeNaviButton": home_navi_button(),
        "GamesMenuButton": label_button(MENUS + "games.GamesMenuButton", "\U0001F3B2", GREEN, 200, "Unit 13"),
        "SongMenuButton": label_button(MENUS + "song.SongMenuButton", "\U0001F3B5", PINK, 250,
                                       "The Alphabet"),
        "DictionaryMenuButton": label_button(MENUS + "dictionary.DictionaryMenuButton", "\U0001F4D6", SKY,
                                             170, "Nn"),
        "ActivityMenuButton": label_button(MENUS + "activitybook.ActivityMenuButton", "\u270F\uFE0F", ORANGE,
                                           210, "Review 3"),
        "LessonNaviButton": lesson_navi_button(),
    }
