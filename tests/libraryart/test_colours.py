#!/usr/bin/env python3
"""The drawing rules read the shared colours table: the stage colour as the course has it, and a faulty
line stops them, naming the file and line."""

import os
import sys
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "libraryart"))

import art  # noqa: E402


class Colours(unittest.TestCase):
    def test_the_stage_colour_is_the_tables(self):
        self.assertEqual(art.read_colours(art.COLOURS_TABLE)["stage"], art.STAGE)
        self.assertRegex(art.STAGE, "^#[0-9A-F]{6}$")

    def test_a_faulty_line_is_named(self):
        table = os.path.join(ROOT, "tests", "fixtures", "colours", "colours.txt")
        with self.assertRaises(SystemExit) as stop:
            art.read_colours(table)
        self.assertEqual(str(stop.exception), "%s:3: write '<name> <RRGGBB>', not 'sky 9FD7F'" % table)


if __name__ == "__main__":
    unittest.main()
