"""Building blocks of activity pages in the movie description format: the movie frame, placeholders,
word and letter pictures, cards, markers and the solution button, and where a generator writes.

Importing this module puts the drawing rules (tools/libraryart) on the path, so a generator imports it
before it imports `art` or another drawing module."""

import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "libraryart"))

from art import ORANGE, STAGE, WHITE, circle, darker, ellipse, line, rect, rrect, shape, speaker  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# What an activity page may use: below the title bar and clear of the button bar (it stands at y 645).
TOP, BOTTOM = 96, 632


def word_picture(word, x, y, size):
    """The generated picture of a word, filling a square box."""
    folder = "assets/images/words/" if size > 128 else "assets/images/words/128/"
    return {"image": folder + word + ".png", "box": [x, y, size, size]}


def letter_picture(letter, x, y, size, upper=False):
    name = ("upper" if upper else "lower") + letter.upper() + ".png"
    folder = "assets/images/letters/" if size > 128 else "assets/images/letters/128/"
    return {"image": folder + name, "box": [x, y, size, size]}


def card(x, y, w, h, fill=WHITE, edge="#BFD9EA", r=18):
    """A picture card with a soft lower edge."""
    return shape([rrect(x, y + 4, w, h, r, darker(edge, 0.15), 0.55), rrect(x, y, w, h, r, fill, ln=line(3, edge))])


def placeholder(symbol, name, x, y, kind, controller=False, params=None, children=None):
    """A placeholder named after its symbol; one with children of its own holds them inline, one without
    takes its symbol's (its extent, for a plain placeholder)."""
    out = {"kind": "placeholder", "name": name, "x": x, "y": y, "setup": {"type": kind}}
    if children is None:
        out["symbol"] = symbol
    if controller:
        out["setup"]["controller"] = True
    if params:
        out["setup"]["params"] = params
    if children is not None:
        out["children"] = children
    return out


def solution_button(x, y, size=84):
    """The tick, placed by a plain placeholder: the component takes this box and brings its own look."""
    return placeholder("PHSolutionButton", "PHSolutionButton", x, y, "SOLUTION_BUTTON")


SOLUTION_SYMBOL = {"bounds": [-42, -42, 84, 84]}


def sound_button_art(r=30, colour=ORANGE):
    """A round speaker a child taps to hear a word; drawn around its origin."""
    return [shape([circle(0, 4, r, darker(colour, 0.3))]),
            shape([circle(0, 0, r, colour, ln=line(4, WHITE))]),
            shape(speaker(WHITE), x=2, sx=r / 30)]


def background(band):
    """The stage colour, a sky band and grass, like the menus."""
    return shape([rect(0, 0, 1024, 768, STAGE), rect(0, 0, 1024, 300, "#9FD7F9", 0.5),
                  ellipse(-200, 610, 760, 300, "#88D06A"), ellipse(420, 630, 860, 300, "#A3DB8C"),
                  rrect(30, TOP, 964, BOTTOM - TOP, 28, WHITE, 0.92, ln=line(4, band))])


def movie(comment, symbols, page_children, audio=None):
    props = {"class": "vu.tamble.props.SWFProps"}
    if audio:
        props["script"] = {"setProp": {"audio": [audio]}}
    symbols = dict(symbols)
    symbols["Props"] = props
    return {
        "comment": comment,
        "documentClass": "vu.tamble.swf.SWF",
        "frames": 2,
        "symbols": dict(sorted(symbols.items())),
        "children": [
            {"kind": "instance", "symbol": "Props", "name": "props", "frames": 1},
            {"kind": "instance", "class": "orvo.vellix.display.components.Page", "frames": 2,
             "children": [{"kind": "clip", "name": "hidden"}] + page_children},
            # The page comes in under the border and the title bar the movie adds when it is shown.
            {"kind": "clip", "name": "above", "frames": [1, 2]},
        ],
    }


def out_path(*parts):
    """Where a generated file goes: below the folder named by --out (the build's sources folder, see
    generate.py), under the same path as in the repository."""
    if "--out" not in sys.argv[:-1]:
        raise SystemExit("usage: %s --out DIR (the build runs it through tools/contentgen/generate.py)"
                         % os.path.basename(sys.argv[0]))
    return os.path.join(sys.argv[sys.argv.index("--out") + 1], *parts)


def write_file(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def write(folder, data):
    write_file(out_path("content", folder, "root.json"), json.dumps(data, indent=1, ensure_ascii=False) + "\n")
