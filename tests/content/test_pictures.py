#!/usr/bin/env python3
"""One drawing for each word: wherever the content shows an emoji that stands for a word of the picture
table (by the emoji's own name), it is that word's picture, or a variant listed here with the reason it may
look different."""

import json
import os
import re
import unicodedata
import sys
import unittest

# The content and tables the build put together: hand-written and generated, side by side.
if len(sys.argv) < 2:
    sys.exit("usage: test_pictures.py <build sources folder>")
ROOT = sys.argv.pop(1)

# Emoji that name a word of the table but are not its picture, and why that is no second look of the word.
VARIANTS = {
    "☀️": "the sun in the sky of the home menu, scenery",
    "🌲": "a fir among the trees of a picture scene, scenery",
    "🌴": "a palm among the trees of a picture scene, scenery",
    "🎋": "a bamboo among the trees of a picture scene, scenery",
    "🎪": "the circus of Unit 13's scene: a big top, not a tent to sleep in",
    "🏡": "a house with its garden: a house",
    "🐠": "the little fish of the octopus's sea, scenery",
    "👍": "thumbs up: yes",
    "👦🏽": "a boy of a scene, in another skin",
    "👧🏾": "a girl of a scene, in another skin",
    "🤩": "a face that says wow",
}


def table():
    out = {}
    with open(os.path.join(ROOT, "assets", "pictures.txt"), encoding="utf-8") as f:
        for line in f:
            row = line.split()
            if len(row) >= 2 and not line.startswith(("#", "set")):
                out[row[0]] = row[1]
    return out


def glyphs():
    """Every emoji the content draws, with the movies that draw it."""
    out = {}

    def walk(node, path):
        if isinstance(node, dict):
            if isinstance(node.get("glyph"), str):
                out.setdefault(node["glyph"], set()).add(path)
            for v in node.values():
                walk(v, path)
        elif isinstance(node, list):
            for v in node:
                walk(v, path)

    for root, _, files in os.walk(os.path.join(ROOT, "content")):
        for name in files:
            if name.endswith(".json"):
                path = os.path.join(root, name)
                with open(path, encoding="utf-8") as f:
                    walk(json.load(f), os.path.relpath(path, ROOT))
    return out


def words_named(emoji, words):
    try:
        name = unicodedata.name(emoji[0]).replace("-", "")
    except ValueError:
        return []
    said = set(re.findall(r"[A-Z]+", name))
    return [w for w in words if w.upper() in said or w.upper() + "S" in said]


class OneDrawingForEachWord(unittest.TestCase):
    def test_an_emoji_that_names_a_word_is_that_words_picture_or_a_listed_variant(self):
        pictures = table()
        own = set(pictures.values())
        for emoji, movies in sorted(glyphs().items()):
            if emoji in own or emoji in VARIANTS:
                continue
            with self.subTest(emoji=emoji):
                self.assertEqual(words_named(emoji, pictures), [], "%s is drawn in %s" % (emoji, sorted(movies)[0]))

    def test_every_listed_variant_is_still_drawn(self):
        drawn = glyphs()
        self.assertEqual([e for e in VARIANTS if e not in drawn], [])


if __name__ == "__main__":
    unittest.main()
