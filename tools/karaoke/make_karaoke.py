#!/usr/bin/env python3
"""Writes every unit's karaoke song (Lesson 1/Activity 3), karaoke reading (Lesson 2/Activity 1) and song
page (Lesson 2/Activity 2), the song pages of {Songs} and the alphabet's song page: the content movies, what their recordings say and when (assets/scripts/karaoke.script), the tunes under the
songs (assets/tunes/songUnitN.tune), where the recordings go (assets/files/karaoke.txt) and the guide
picture of each sung line, which its dot reads its path from (assets/guides.txt).

    make_karaoke.py --out DIR      # writes below DIR under the same paths as in the repository; the build
                                   # runs it through tools/contentgen/generate.py
"""

import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(1, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "libraryart"))

from art import STAGE  # noqa: E402
import fontwidth  # noqa: E402
import readings  # noqa: E402
import songpage  # noqa: E402
import songs  # noqa: E402
import tunes  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LETTERS = "NOPQRSTUVWXYZ"

# A sung line: its words are set as a line of text, centred, at the spacing the page draws them with;
# its guide picture is LINE_W by LINE_H and arcs over each part's words.
LINE_X, LINE_W, LINE_H = 70, 884, 112
LINE_YS = [150, 290, 430]
GUIDE_BASE, GUIDE_LIFT = 50, 40   # the dot lands on y 50, just above the words, and hops 40 px high
WORD_Y, WORD_H, WORD_SIZE = 54, 52, 40
FONT = fontwidth.Font("/usr/share/fonts/truetype/andika/Andika-Regular.ttf")


def guide_file(parts, unit, line):
    return "guides/karaoke-%d-parts-unit%d-line%d.png" % (parts, unit, line)


def line_spans(shown):
    """Where each part's words stand in the line: (first, last) pixel column, the line centred."""
    widths = [FONT.width(t, WORD_SIZE) for t in shown]
    space = FONT.width(" ", WORD_SIZE)
    total = sum(widths) + space * (len(shown) - 1)
    assert total <= LINE_W - 40, shown
    x, out = (LINE_W - total) / 2, []
    for w in widths:
        out.append((round(x), round(x + w)))
        x += w + space
    return out


def guide_line(file, spans):
    parts = " ".join("%d-%d" % (a, b) for a, b in spans)
    return "%s %d %d %d %d | %s" % (file, LINE_W, LINE_H, GUIDE_BASE, GUIDE_LIFT, parts)


def shown_line(line):
    """The parts as the page writes them: the line begins with a capital, and a word sung again at once is
    written after a comma ("pop, pop, pop!")."""
    shown = [part_texts(part)[0] for part in line]
    shown[0] = shown[0][0].upper() + shown[0][1:]
    for k in range(len(shown) - 1):
        last, following = shown[k].split()[-1], shown[k + 1].split()[0]
        if last[-1].isalpha() and last.lower() == following.strip(",.!?").lower():
            shown[k] += ","
    return shown


def unit_colours(unit):
    path = os.path.join(ROOT, "content", "{Unit %d}" % unit, "Lesson 2", "node.json")
    with open(path, encoding="utf-8") as f:
        v = json.load(f)["values"]
    return v["colour"], v["colourLight"], v["colourDark"]


def part_texts(part):
    return (part, part) if isinstance(part, str) else part


def props(settings):
    return {"class": "vu.tamble.props.SWFProps", "script": {"setProp": settings}}


def movie(comment, settings, page_children, symbols=None):
    syms = {"Props": props(settings)}
    syms.update(symbols or {})
    return {
        "comment": comment,
        "documentClass": "vu.tamble.swf.SWF",
        "frames": 2,
        "symbols": syms,
        "children": [
            {"kind": "instance", "symbol": "Props", "name": "props", "frames": 1},
            {"kind": "instance", "class": "orvo.vellix.display.components.Page", "frames": 2,
             "children": [{"kind": "clip", "name": "hidden"}] + page_children},
        ],
    }


def backdrop(colour, light):
    """The page behind everything: sky, hills and a few notes, drawn as one clip so no plain shape comes
    before a component's own shapes."""
    return {"kind": "clip", "children": [
        {"kind": "shape", "items": [{"rect": [0, 0, 1024, 768], "fill": STAGE},
                                    {"rect": [0, 0, 1024, 330], "fill": "#9FD7F9", "fillAlpha": 0.6}]},
        {"kind": "shape", "items": [{"ellipse": [-140, 560, 700, 300], "fill": "#B8E39A"},
                                    {"ellipse": [420, 590, 780, 260], "fill": "#A4D784"}]},
        {"kind": "shape", "items": [{"roundRect": [40, 104, 944, 500, 28], "fill": "#FFFFFF", "fillAlpha": 0.92,
                                     "line": {"thickness": 6, "color": colour}}]},
        {"kind": "shape", "items": [{"rect": [40, 104, 944, 8], "fill": light}]},
    ]}


# --- the karaoke song -----------------------------------------------------------------------------

def trail_items(spans, colour):
    """Little dots along the path of each part and a bar under its words: what the dot leaves behind."""
    import math
    items = []
    for a, b in spans:
        for x in range(a, b + 1, 14):
            y = GUIDE_BASE - round(GUIDE_LIFT * math.sin(math.pi * (x - a) / (b - a)))
            items.append({"circle": [x, y - 6, 3.5], "fill": colour, "fillAlpha": 0.7})
        items.append({"roundRect": [a, WORD_Y + WORD_H + 2, b - a, 7, 3.5], "fill": colour})
    return items


def song_movie(unit):
    colour, light, dark = unit_colours(unit)
    letter = LETTERS[unit - 1]
    lines = songs.SONGS[unit]
    times = songs.times(unit)
    groups = []
    for v in range(3):
        words, guides = [], []
        for i in range(3):
            n = v * 3 + i
            line, pairs = lines[n], times[n]
            assert len(line) == len(pairs), (unit, n)
            shown = shown_line(line)
            spans = line_spans(shown)
            # One line of text, centred where its parts were measured to stand.
            a, b = spans[0][0], spans[-1][1]
            words.append({"kind": "text", "text": " ".join(shown), "x": LINE_X + a - 12,
                          "y": LINE_YS[i] + WORD_Y - 8, "width": b - a + 24, "height": 72, "size": WORD_SIZE,
                          "color": "#2B3A55", "align": "center"})
            guides.append({
                "kind": "placeholder", "name": "PHKaraokeGuide%d" % (n + 1), "x": LINE_X, "y": LINE_YS[i],
                "setup": {"type": "KARAOKE_GUIDE", "controller": True, "params": {"times": pairs}},
                "children": [
                    {"kind": "bitmap", "image": "assets/images/" + guide_file(len(line), unit, n + 1),
                     "smoothing": False},
                    {"kind": "shape", "items": trail_items(spans, colour)},
                    {"kind": "placeholder", "symbol": "PHKaraokeDot", "setup": {"type": "KARAOKE_DOT"}},
                ]})
        # Beside the song's letter and notes, clear of the page player, which opens over the right half.
        badge = {"kind": "text", "text": "Verse %d" % (v + 1), "x": 284, "y": 556, "width": 160, "height": 48,
                 "size": 26, "color": dark, "align": "left", "bold": True}
        groups.append({"kind": "placeholder", "name": "PHKaraokeGuidesGroup%d" % (v + 1),
                       "setup": {"type": "KARAOKE_GUIDES_GROUP", "controller": True},
                       "children": [badge] + words + guides})
    title = {"kind": "clip", "children": [
        {"kind": "shape", "items": [{"circle": [0, 0, 34], "fill": colour, "line": {"thickness": 4, "color": "#FFFFFF"}}],
         "x": 96, "y": 580},
        {"kind": "text", "text": letter + letter.lower(), "x": 56, "y": 550, "width": 80, "height": 62, "size": 34,
         "color": "#FFFFFF", "align": "center", "bold": True},
        {"kind": "shape", "items": [{"glyph": "🎵", "box": [150, 552, 56, 56]}, {"glyph": "🎶", "box": [214, 552, 56, 56]}]},
    ]}
    controller = {"kind": "placeholder", "name": "PHKaraokeSongController",
                  "setup": {"type": "KARAOKE_SONG_CONTROLLER", "controller": True},
                  "children": [title] + groups}
    # The dot's placeholder gives it the size of the library's dot.
    symbols = {"PHKaraokeDot": {"bounds": [-15, -28, 30, 30]}}
    return movie("The karaoke song of Unit %d (%s): sing along with the dot." % (unit, letter),
                 {"audio": ["song.mp3"]}, [backdrop(colour, light), controller], symbols)


def song_script(unit):
    out = ["script songUnit%d" % unit, "tune songTuneUnit%d -7" % unit, "pace 0.85", "length 47000"]
    for line, pairs in zip(songs.SONGS[unit], songs.times(unit)):
        for part, (start, end) in zip(line, pairs):
            # Each part is sung on the note the tune's melody plays as it starts.
            out.append("%d-%d ~%s %s" % (start, end, tunes.sung_note(unit, start), part_texts(part)[1]))
    return out


# --- the karaoke reading --------------------------------------------------------------------------

def reading_size(text, width=860, height=300, leading=8):
    """The largest size up to 42 at which the reading's lines, as written, fit the field unbroken."""
    size = 42
    lines = text.split("\n")
    while size > 24 and (max(FONT.width(l, size) for l in lines) > width or
                         len(lines) * (size * 1.63 + leading) > height):
        size -= 2
    return size


def reading_movie(unit, reading):
    colour, light, dark = unit_colours(unit)
    letter = LETTERS[unit - 1]
    items = []
    for it in reading.items:
        if it.kind == "text":
            items.append({"$record": "KaraokeTextProps", "startTime": it.start, "endTime": it.end,
                          "string": it.string, "occurence": it.occurence})
        else:
            items.append({"$record": "KaraokeImageProps", "startTime": it.start, "endTime": it.end,
                          "imageIndex": it.picture})
    n = len(reading.pictures)
    gap = min(150, 880 // n)
    x0 = 512 - gap * (n - 1) / 2
    size = min(110, gap - 14)
    children = [{"kind": "text", "text": reading.text, "x": 70, "y": 124, "width": 884, "height": 300,
                 "size": reading_size(reading.text), "color": "#2B3A55", "multiline": True, "wordWrap": True,
                 "align": "center", "leading": 8}]
    for i, picture in enumerate(reading.pictures):
        box = [-size / 2, -size / 2, size, size]
        # A word of the picture table is its course-wide drawing; anything else is its emoji.
        look = {"glyph": picture.emoji, "box": box} if picture.emoji else \
            {"image": "assets/images/words/%s.png" % picture.name, "box": box}
        children.append({"kind": "shape", "x": round(x0 + i * gap), "y": 500,
                         "items": [{"circle": [0, 0, size / 2 + 6], "fill": light}, look]})
    controller = {"kind": "placeholder", "name": "PHKaraokeController",
                  "setup": {"type": "KARAOKE_CONTROLLER", "controller": True, "params": {"props": items}},
                  "children": children}
    return movie("The karaoke reading of Unit %d (%s): the words light up as they are read." % (unit, letter),
                 {"audio": ["karaoke.mp3"]}, [backdrop(colour, light), controller])


def reading_script(unit, reading):
    out = ["script readingUnit%d" % unit, "length %d" % (reading.items[-1].end + 1200)]
    for it in reading.items:
        # The text as it is read, and each picture that grows on its own named in its pause.
        if it.spoken:
            out.append("%d-%d %s" % (it.start, it.end, it.spoken))
    return out


# --- the song pages ------------------------------------------------------------------------------

ALPHABET_COLOURS = ("#0872B8", "#C3E6FB", "#065B93")  # the alphabet section's band


def letter_song_page(unit, where):
    colour, light, dark = unit_colours(unit)
    letter = LETTERS[unit - 1]
    return songpage.song_page("The song page %s (%s): the music box and the two singing letters move with the "
                              "song." % (where, letter), "The %s song" % letter, letter,
                              ((letter, True), (letter, False)), colour, light, dark)


def alphabet_song_page(where):
    return songpage.song_page("The alphabet song %s: the music box and the two singing letters move with the "
                              "song." % where, "The alphabet song", "A", (("B", True), ("C", True)),
                              *ALPHABET_COLOURS)


# --- writing --------------------------------------------------------------------------------------

def outputs():
    files = {}
    scripts = ["# Generated by tools/karaoke/make_karaoke.py: every unit's karaoke song and reading."]
    places = ["# Generated by tools/karaoke/make_karaoke.py.",
              "# The song page of each unit and its letter's song page in {Songs} sing the unit's karaoke song."]
    guides = []
    for unit in range(1, 14):
        for n, line in enumerate(songs.SONGS[unit]):
            guides.append(guide_line(guide_file(len(line), unit, n + 1), line_spans(shown_line(line))))
        folder = "{Unit %d}" % unit
        reading = readings.reading(unit)
        files[os.path.join("content", folder, "Lesson 1", "Activity 3", "root.json")] = song_movie(unit)
        files[os.path.join("content", folder, "Lesson 2", "Activity 1", "root.json")] = reading_movie(unit, reading)
        scripts += [""] + song_script(unit) + [""] + reading_script(unit, reading)
        places.append("%s/Lesson 1/Activity 3: song=songUnit%d" % (folder, unit))
        places.append("%s/Lesson 2/Activity 1: karaoke=readingUnit%d" % (folder, unit))
        places.append("%s/Lesson 2/Activity 2: song=songUnit%d" % (folder, unit))
        files[os.path.join("assets", "tunes", "songTuneUnit%d.tune" % unit)] = tunes.tune(unit)
        files[os.path.join("content", folder, "Lesson 2", "Activity 2", "root.json")] = \
            letter_song_page(unit, "of Unit %d" % unit)
        pair = LETTERS[unit - 1] + LETTERS[unit - 1].lower()
        files[os.path.join("content", "{Songs}", pair, "root.json")] = letter_song_page(unit, "of {Songs}")
        places.append("{Songs}/%s: song=songUnit%d" % (pair, unit))
    for folder in ("{Songs}/The Alphabet", "{The Alphabet}/Activity 2"):
        files[os.path.join("content", *folder.split("/"), "root.json")] = alphabet_song_page("in " + folder)
        places.append("%s: song=alphabetSong" % folder)
    scripts += [""] + songpage.alphabet_script()
    files[os.path.join("assets", "tunes", "alphabetSongTune.tune")] = songpage.alphabet_tune()
    files[os.path.join("assets", "scripts", "karaoke.script")] = "\n".join(scripts) + "\n"
    files[os.path.join("assets", "files", "karaoke.txt")] = "\n".join(places) + "\n"
    files[os.path.join("assets", "guides.txt")] = "\n".join([
        "# Generated by tools/karaoke/make_karaoke.py. <file below images/> <width> <height> <base> <lift> |",
        "# <first>-<last> column of each part: the path arcs over each part and ends it with a marker.",
        ] + guides) + "\n"
    return files


def text_of(data):
    if isinstance(data, str):
        return data
    return json.dumps(data, indent=1, ensure_ascii=False) + "\n"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    for rel, data in outputs().items():
        path = os.path.join(args.out, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text_of(data))


if __name__ == "__main__":
    main()
