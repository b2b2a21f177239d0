#!/usr/bin/env python3
"""Checks of the karaoke songs and readings the build generated (test_karaoke.py <the build's sources
folder>): every unit's reading list keeps each figure of the course's table (items, text and picture items,
paired and stand-alone pictures, distinct pieces, occurrence numbers, first start, last end, window lengths,
smallest gap, and each unit's own pattern), every piece is found in the page text as often as it is
addressed, and every song line has the times of its unit."""

import json
import os
import re
import sys
import unittest

# The build's sources folder: content/ and assets/ with the generated pages and tables.
if len(sys.argv) < 2:
    raise SystemExit("usage: test_karaoke.py <build>/sources")
SOURCES = sys.argv.pop(1)
CONTENT = os.path.join(SOURCES, "content")
# The project's own folder, for the generators' text modules.
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# unit: items, texts, pictures, paired, stand-alone, distinct, occurrence numbers, first, last, smallest gap
FIGURES = {
    1: (26, 18, 8, 5, 3, 5, {1, 2, 3, 4, 5, 6, 8, 10}, 3190, 22780, 50),
    2: (20, 14, 6, 4, 2, 6, {1, 2, 3, 4}, 4370, 22480, 60),
    3: (13, 10, 3, 3, 0, 4, {1, 2, 3}, 3700, 14480, None),
    4: (15, 9, 6, 2, 4, 6, {1, 2, 4}, 3660, 15000, 90),
    5: (19, 13, 6, 4, 2, 7, {1, 2, 3, 4}, 5520, 20020, 40),
    6: (16, 10, 6, 3, 3, 6, {1, 2, 3}, 6760, 20770, 30),
    7: (23, 14, 9, 5, 4, 5, {1, 2, 3, 4, 5}, 5380, 22775, 35),
    8: (16, 10, 6, 3, 3, 5, {1, 2, 3}, 3815, 15890, 10),
    9: (19, 13, 6, 4, 2, 6, {1, 2, 3}, 4050, 21210, 50),
    10: (21, 15, 6, 6, 0, 5, {1, 2, 3, 4, 5, 6}, 3910, 24600, 15),
    11: (22, 15, 7, 4, 3, 8, {1, 2, 5}, 4980, 22005, 55),
    12: (20, 12, 8, 5, 3, 8, {1, 2, 3}, 6100, 21270, 10),
    13: (17, 11, 6, 3, 3, 7, {1, 2}, 6840, 19340, 25),
}
# The occurrence numbers a unit uses for one of its pieces, when they skip.
SKIPPING = {1: [{2, 4, 6, 8, 10}], 4: [{2, 4}], 5: [{4}], 7: [{3, 4}], 10: [{1, 2, 3, 4, 5, 6}], 11: [{2, 5}, {2}]}
# Units lighting one appearance twice: how far apart the two lightings start.
TWICE = {5: 3240, 9: 4280, 11: 9545}

LINE_TIMES = [
    [[5370, 5750], [6400, 7200]],
    [[7700, 8200], [8300, 8800], [8900, 9400], [10000, 10900]],
    [[11200, 12000], [12500, 12900], [13100, 13500], [13600, 14200]],
    [[19700, 20300], [20900, 21800]],
    [[22150, 22600], [22700, 23100], [23200, 23700], [24400, 25300]],
    [[25600, 26600], [26900, 27300], [27500, 27900], [28000, 28500]],
    [[34130, 34530], [35280, 36000]],
    [[36550, 36940], [37160, 37600], [37700, 38100], [38880, 39650]],
    [[40000, 40800], [41200, 41700], [41900, 42300], [42500, 43000]],
]
UNIT8 = {3: [[19700, 20300], [20600, 21500]],
         4: [[22150, 22600], [22700, 23100], [23200, 23700], [24200, 25000]],
         5: [[25400, 26200], [26900, 27300], [27500, 27900], [28000, 28500]]}


def load(unit, activity):
    with open(os.path.join(CONTENT, "{Unit %d}" % unit, activity, "root.json"), encoding="utf-8") as f:
        return json.load(f)


def walk(node, kind=None):
    if isinstance(node, dict):
        if kind is None or node.get("kind") == kind:
            yield node
        for v in node.values():
            yield from walk(v, kind)
    elif isinstance(node, list):
        for v in node:
            yield from walk(v, kind)


def placeholders(movie, type_):
    return [p for p in walk(movie, "placeholder") if p.get("setup", {}).get("type") == type_]


def appearances(text, s):
    """Starts of every appearance, each search one character after the last start."""
    out, at = [], -1
    while True:
        at = text.find(s, at + 1)
        if at < 0:
            return out
        out.append(at)


def script_starts():
    """Each timed script's items as (start, end), by script id."""
    out, current = {}, None
    with open(os.path.join(SOURCES, "assets", "scripts", "karaoke.script"), encoding="utf-8") as f:
        for line in f:
            words = line.split()
            if not words or words[0].startswith("#"):
                continue
            if words[0] == "script":
                current = out.setdefault(words[1], set())
            elif "-" in words[0] and words[0].split("-")[0].isdigit():
                a, b = words[0].split("-")
                current.add((int(a), int(b)))
    return out


class Reading:
    def __init__(self, unit):
        movie = load(unit, "Lesson 2/Activity 1")
        (controller,) = placeholders(movie, "KARAOKE_CONTROLLER")
        self.children = controller["children"]
        self.items = controller["setup"]["params"]["props"]
        self.text = next(c for c in self.children if c["kind"] == "text")["text"]
        self.texts = [i for i in self.items if i["$record"] == "KaraokeTextProps"]
        self.pictures = [i for i in self.items if i["$record"] == "KaraokeImageProps"]

    @staticmethod
    def window(i):
        return i["startTime"], i["endTime"]

    def paired(self):
        out = []
        for n, it in enumerate(self.items):
            nxt = self.items[n + 1] if n + 1 < len(self.items) else None
            if it["$record"] == "KaraokeImageProps" and nxt and nxt["$record"] == "KaraokeTextProps" \
                    and self.window(nxt) == self.window(it):
                out.append(it)
        return out

    def alone(self):
        return [p for p in self.pictures
                if not any(t["startTime"] <= p["endTime"] and p["startTime"] <= t["endTime"] for t in self.texts)]


class ReadingFigures(unittest.TestCase):
    def test_every_unit_keeps_every_figure_of_its_list(self):
        for unit, (n, nt, np_, npaired, nalone, distinct, occ, first, last, gap) in FIGURES.items():
            with self.subTest(unit=unit):
                r = Reading(unit)
                self.assertEqual(len(r.items), n)
                self.assertEqual(len(r.texts), nt)
                self.assertEqual(len(r.pictures), np_)
                self.assertEqual(len(r.paired()), npaired)
                self.assertEqual(len(r.alone()), nalone)
                self.assertEqual(len(r.paired()) + len(r.alone()), np_, "every picture is paired or alone")
                self.assertEqual(len({t["string"] for t in r.texts}), distinct)
                self.assertEqual({t.get("occurence", 1) for t in r.texts}, occ)
                self.assertEqual(r.items[0]["startTime"], first)
                self.assertEqual(min(i["startTime"] for i in r.items), first, "the first item starts first")
                self.assertEqual(r.items[-1]["endTime"], last)
                self.assertEqual(max(i["endTime"] for i in r.items), last, "the last item ends last")
                lo, hi = (90, 990) if unit <= 7 else (190, 1175)
                for i in r.items:
                    self.assertTrue(lo <= i["endTime"] - i["startTime"] <= hi, i)
                by_time = sorted(r.texts, key=lambda t: t["startTime"])
                gaps = [b["startTime"] - a["endTime"] for a, b in zip(by_time, by_time[1:])]
                if gap is not None:
                    self.assertEqual(min(gaps), gap)
                    self.assertGreater(min(gaps), 0, "no two text windows overlap")
                    starts = [i["startTime"] for i in r.items]
                    self.assertEqual(starts, sorted(starts), "items are in time order")

    def test_pictures_are_named_once_each_in_order_and_never_overlap(self):
        for unit in FIGURES:
            with self.subTest(unit=unit):
                r = Reading(unit)
                self.assertEqual([p["imageIndex"] for p in r.pictures], list(range(1, len(r.pictures) + 1)))
                shapes = [c for c in r.children if c["kind"] == "shape"]
                self.assertGreaterEqual(len(shapes), len(r.pictures))
                self.assertEqual(r.children[0]["kind"], "text", "the page text is the first text field")
                self.assertFalse([c for c in r.children if c["kind"] == "placeholder"])
                spans = sorted(r.window(p) for p in r.pictures)
                for (a0, a1), (b0, b1) in zip(spans, spans[1:]):
                    self.assertLess(a1, b0, "picture windows overlap")
                    if unit >= 8 and not (unit == 12 and b0 - a1 in (70, 50)):
                        self.assertGreaterEqual(b0 - a1, 290)

    def test_a_picture_growing_in_a_pause_is_named_in_that_pause(self):
        starts = script_starts()
        for unit in FIGURES:
            with self.subTest(unit=unit):
                said = starts["readingUnit%d" % unit]
                for p in Reading(unit).alone():
                    self.assertIn((p["startTime"], p["endTime"]), said, "picture %d is grown in silence" % p["imageIndex"])

    def test_every_piece_is_in_the_text_at_its_appearance(self):
        for unit in FIGURES:
            with self.subTest(unit=unit):
                r = Reading(unit)
                for t in r.texts:
                    self.assertGreaterEqual(len(appearances(r.text, t["string"])), t.get("occurence", 1), t)
                by_piece = {}
                for t in r.texts:
                    by_piece.setdefault(t["string"], set()).add(t.get("occurence", 1))
                for wanted in SKIPPING.get(unit, []):
                    self.assertIn(wanted, by_piece.values())

    def test_pieces_lit_twice_and_unit_twelves_close_pictures(self):
        for unit, apart in TWICE.items():
            with self.subTest(unit=unit):
                r = Reading(unit)
                seen, twice = {}, []
                for t in r.texts:
                    key = (t["string"], t.get("occurence", 1))
                    if key in seen:
                        twice.append(t["startTime"] - seen[key])
                    seen[key] = t["startTime"]
                self.assertEqual(twice, [apart])
        r = Reading(12)
        p = {i["imageIndex"]: i for i in r.pictures}
        alone = {id(a) for a in r.alone()}
        self.assertTrue(all(id(p[k]) in alone for k in (5, 6, 7)))
        self.assertEqual(p[6]["startTime"] - p[5]["endTime"], 70)
        self.assertEqual(p[8]["startTime"] - p[7]["endTime"], 50)
        self.assertIn(p[8], r.paired())

    def test_unit_three_lights_one_piece_over_its_neighbours(self):
        r = Reading(3)
        first, picture, third, fourth = r.items[:4]
        self.assertEqual(first["$record"], "KaraokeTextProps")
        self.assertIn(picture, r.paired())
        self.assertEqual(fourth["startTime"], third["startTime"] - 110)
        self.assertEqual(fourth["endTime"], third["endTime"] + 520)
        self.assertEqual(first["endTime"] - fourth["startTime"], 60)
        self.assertEqual(third["startTime"] - first["endTime"], 50)
        later = [t["startTime"] for t in r.texts[3:]]
        self.assertEqual(min(later) - fourth["endTime"], 1510)


def sentence_faults(text):
    """Sentences of a text that begin with a small letter: at its start, or after . ! or ?"""
    return [m.group(0).strip() for m in re.finditer(r"(?:^|[.!?]\s+)[a-z]\w*", text)]


def picture_words():
    with open(os.path.join(ROOT, "assets", "pictures.txt"), encoding="utf-8") as f:
        rows = [l.split() for l in f if l.strip() and not l.startswith(("#", "set"))]
    return {r[0]: r[1] for r in rows}


class ReadingTexts(unittest.TestCase):
    """What a teacher reads: every sentence begins with a capital, every picture is a thing the text names,
    drawn as the course draws that word everywhere else."""

    def test_every_sentence_of_a_reading_begins_with_a_capital(self):
        for unit in FIGURES:
            with self.subTest(unit=unit):
                self.assertEqual(sentence_faults(Reading(unit).text), [])

    def test_every_picture_is_named_by_the_text_and_drawn_as_everywhere(self):
        sys.path.insert(0, os.path.join(ROOT, "tools", "karaoke"))
        import readings
        table = picture_words()
        for unit in FIGURES:
            with self.subTest(unit=unit):
                r = readings.reading(unit)
                for p in r.pictures:
                    self.assertRegex(r.text.lower(), r"\b" + re.escape(p.name.lower()), p)
                    # A word of the picture table has one drawing: the table's, never an emoji of its own.
                    self.assertFalse(p.emoji and p.name.lower() in table, p)
                movie = Reading(unit)
                shapes = [c for c in movie.children if c["kind"] == "shape"]
                for p, shape in zip(r.pictures, shapes):
                    look = shape["items"][-1]
                    if p.emoji:
                        self.assertEqual(look.get("glyph"), p.emoji)
                    else:
                        self.assertEqual(look.get("image"), "assets/images/words/%s.png" % p.name)

    def test_a_piece_lit_twice_is_lit_again_beside_what_is_read(self):
        # The second lighting follows the rest within the reading's pace, never alone long after it.
        for unit in TWICE:
            with self.subTest(unit=unit):
                r = Reading(unit)
                seen = set()
                for n, t in enumerate(r.items):
                    key = (t.get("string"), t.get("occurence", 1))
                    if t["$record"] == "KaraokeTextProps" and key in seen:
                        before = max(i["endTime"] for i in r.items[:n])
                        self.assertLess(t["startTime"] - before, 1500, t)
                    seen.add(key)


class SongTexts(unittest.TestCase):
    def test_every_sung_line_is_one_line_of_text_whose_sentences_begin_with_a_capital(self):
        for unit in range(1, 14):
            with self.subTest(unit=unit):
                movie = load(unit, "Lesson 1/Activity 3")
                (song,) = placeholders(movie, "KARAOKE_SONG_CONTROLLER")
                for group in placeholders(song, "KARAOKE_GUIDES_GROUP"):
                    lines = [c for c in group["children"] if c["kind"] == "text" and not c.get("bold")]
                    self.assertEqual(len(lines), 3, "one text field a sung line")
                    for line in lines:
                        self.assertEqual(sentence_faults(line["text"]), [], line["text"])
                        self.assertEqual(line["align"], "center")


class SongTimes(unittest.TestCase):
    def test_every_line_has_its_units_times_and_a_guide_of_as_many_parts(self):
        for unit in range(1, 14):
            with self.subTest(unit=unit):
                movie = load(unit, "Lesson 1/Activity 3")
                (song,) = placeholders(movie, "KARAOKE_SONG_CONTROLLER")
                groups = placeholders(song, "KARAOKE_GUIDES_GROUP")
                self.assertEqual(len(groups), 3)
                lines = [g for group in groups for g in placeholders(group, "KARAOKE_GUIDE")]
                want = [UNIT8.get(i, t) if unit == 8 else t for i, t in enumerate(LINE_TIMES)]
                self.assertEqual([l["setup"]["params"]["times"] for l in lines], want)
                for line in lines:
                    kinds = [c["kind"] for c in line["children"]]
                    self.assertEqual(kinds, ["bitmap", "shape", "placeholder"])
                    parts = len(line["setup"]["params"]["times"])
                    self.assertIn("karaoke-%d-parts" % parts, line["children"][0]["image"])


if __name__ == "__main__":
    unittest.main()
