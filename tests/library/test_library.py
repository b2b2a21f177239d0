#!/usr/bin/env python3
"""Checks of the component library artwork: the installed description is the generator's, holds what the
component classes look up, and the checks notice the faults that would break those look-ups."""

import json
import os
import sys
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "libraryart"))

import check  # noqa: E402
import make_library  # noqa: E402


def committed():
    with open(os.path.join(ROOT, "library", "library.json"), encoding="utf-8") as f:
        return json.load(f)


def generated_library():
    # With every class, including those whose code is not in yet: the checks look up by class.
    return json.loads(json.dumps(make_library.library(), ensure_ascii=False))


class LibraryArtwork(unittest.TestCase):
    def test_committed_description_is_the_generated_one(self):
        generated = make_library.without_pending(make_library.library())
        self.assertEqual(committed(), json.loads(json.dumps(generated, ensure_ascii=False)),
                         "library/library.json is stale: run tools/libraryart/make_library.py")

    def test_artwork_holds_what_the_classes_look_up(self):
        self.assertEqual(check.check(generated_library()), [])

    def test_faults_are_noticed(self):
        def drop_bar_button(s):
            kids = s["TambleButtonBar"]["children"]
            kids.remove(next(c for c in kids if c.get("class") == check.BAR_BUTTON))

        def shortcut_out_of_view(s):
            next(c for c in s["TambleButtonBar"]["children"] if c.get("class") == check.NAVI)["y"] = 60

        def quit_button_on_one_frame(s):
            next(c for c in s["TambleTitlebar"]["children"] if c.get("class") == check.QUIT)["frames"] = 1

        def second_line_missing(s):
            kids = s["TambleTitlebar"]["children"]
            kids.remove([c for c in kids if c["kind"] == "text" and c.get("frames") == 2][-1])

        def guide_bar_moved(s):
            s["PlayerProgressControl"]["children"][0]["x"] = 10

        def four_volume_steps(s):
            kids = s["PlayerVolumeControl"]["children"]
            kids.pop()

        def unit_number_per_frame(s):
            next(c for c in s["HomeUnitButton"]["children"] if c["kind"] == "text")["frames"] = 1

        def bar_button_from_corner(s):
            for c in s["BarHomeButton"]["children"]:
                c["x"] = c.get("x", 0) + 40

        def quit_screen_partial(s):
            s["TambleQuitScreen"]["children"][0]["items"][0]["rect"] = [100, 100, 800, 500]

        def dot_on_its_centre(s):
            s["KaraokeDot"]["children"][0]["y"] = 13

        def icon_per_frame(s):
            next(c for c in s["SolutionButton"]["children"] if c["kind"] == "instance")["frames"] = 1

        faults = [dot_on_its_centre, icon_per_frame, drop_bar_button, shortcut_out_of_view, quit_button_on_one_frame, second_line_missing,
                  guide_bar_moved, four_volume_steps, unit_number_per_frame, bar_button_from_corner,
                  quit_screen_partial]
        for fault in faults:
            with self.subTest(fault=fault.__name__):
                lib = generated_library()
                fault(lib["symbols"])
                self.assertNotEqual(check.check(lib), [])


if __name__ == "__main__":
    unittest.main()
