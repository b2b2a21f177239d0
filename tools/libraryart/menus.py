"""Symbols of the menu buttons that menus hold: home, games, songs, dictionary, activity book, lesson."""

from art import *  # noqa: F401,F403

MENUS = "vu.tamble.containers.menus."

# Unit n teaches the letter N + n - 1, in that letter's colour.
UNIT_COLOURS = [letter_colour(chr(ord("N") + i)) for i in range(13)]
UNIT_W, UNIT_H = 128, 150
# A picture for each unit's letter, from the words the units teach (the dictionary menu shows the same).
UNIT_PICTURES = ["\U0001F95C", "\U0001F419", "\U0001F43C", "\U0001F478", "\U0001F430", "\u2600\uFE0F",
                 "\U0001F42F", "\u2602\uFE0F", "\U0001F3BB", "\u231A", "\U0001F4E6", "\U0001FA80",
                 "\U0001F993"]


def home_unit_button():
    """Unit n shows its letter (unit 1 is N ... unit 13 is Z) over a picture big enough to name; the number
    badge is the first text field."""
    w, h = UNIT_W, UNIT_H
    kids = []
    for i, colour in enumerate(UNIT_COLOURS):
        f = i + 1
        kids += [
            shape([rrect(-w / 2, -h / 2 + 6, w, h, 30, darker(colour, 0.3))], frames=f),
            shape([rrect(-w / 2, -h / 2, w, h, 30, colour, ln=line(5, WHITE))], frames=f),
            shape([rrect(-w / 2 + 22, -h / 2 + 6, w - 44, 10, 5, WHITE, 0.3)], frames=f),
            shape([circle(0, 35, 34, WHITE, ln=line(3, lighter(colour, 0.5))),
                   glyph(UNIT_PICTURES[i], [-27, 8, 54, 54], 42)], frames=f),
        ]
    kids += [
        # One badge and one number field over all thirteen looks.
        shape([circle(-w / 2 + 12, -h / 2 + 12, 21, YELLOW, ln=line(4, WHITE))], frames=[1, 13]),
        text("", -w / 2 - 10, -h / 2 - 8, 44, 34, 22, NAVY, frames=[1, 13], name="number"),
    ]
    for i in range(13):
        letter = chr(ord("N") + i)
        kids.append(text(letter + letter.lower(), -w / 2 + 14, -h / 2 + 4, w - 20, 72, 44, WHITE,
                         frames=i + 1, name="letters"))
    return {"class": MENUS + "home.HomeUnitButton", "frames": 13, "script": "stop", "children": kids}


# Frames of the section button: 1 Storytime, 2 Review, 3 Extra Check, 4 The Alphabet, 5 Activity Book,
# 6 to 8 the activity book's reviews.
SECTIONS = [
    ("Storytime", "\U0001F4DA", PURPLE_DEEP),
    ("Review", "\u2B50", ORANGE_DEEP),
    ("Extra Check", "\u2705", GREEN_DEEP),
    ("The Alphabet", "\U0001F524", SKY_DEEP),
    ("Activity Book", "\u270F\uFE0F", PINK_DEEP),
    ("Review 1", "\u2B50", TEAL_DEEP),
    ("Review 2", "\u2B50", TEAL_DEEP),
    ("Review 3", "\u2B50", TEAL_DEEP),
]
SECTION_W, SECTION_H = 228, 76


def home_navi_button(count=len(SECTIONS)):
    """The first `count` looks of the section button (the home movie places five)."""
    w, h = SECTION_W, SECTION_H
    kids = []
    for i, (label, emoji, colour) in enumerate(SECTIONS[:count]):
        f = i + 1
        kids += pill(w, h, colour, frames=f)
        kids += [
            shape([circle(-w / 2 + 40, 0, 30, WHITE, 0.95), glyph(emoji, [-w / 2 + 16, -24, 48, 48], 34)],
                  frames=f),
            label_text(label, -w / 2 + 74, w - 84, h - 10, 30, WHITE, frames=f, smallest=21),
        ]
    return {"class": MENUS + "home.HomeNaviButton", "frames": count, "script": "stop",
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
        "GamesMenuButton": label_button(MENUS + "games.GamesMenuButton", "\U0001F3B2", GREEN_DEEP, 200, "Unit 13"),
        "SongMenuButton": label_button(MENUS + "song.SongMenuButton", "\U0001F3B5", PINK_DEEP, 250,
                                       "The Alphabet"),
        "DictionaryMenuButton": label_button(MENUS + "dictionary.DictionaryMenuButton", "\U0001F4D6", SKY_DEEP,
                                             170, "Nn"),
        "ActivityMenuButton": label_button(MENUS + "activitybook.ActivityMenuButton", "\u270F\uFE0F", ORANGE_DEEP,
                                           210, "Review 3"),
        "LessonNaviButton": lesson_navi_button(),
    }
