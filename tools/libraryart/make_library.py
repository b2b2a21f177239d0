#!/usr/bin/env python3
"""Writes the component library movie description, and on request a preview of every symbol.

    make_library.py --out <folder>/library.json [--preview <folder>]

The build runs it (the file is never kept in the repository) and hands the result to the content compiler,
which parses it, checks it against the class registry and what each class looks up in its artwork, and
installs it. The looks of all buttons come from one set of rules (art.py). The preview is a movie of plain
clips (no classes), one page per sheet, with every look of every symbol flattened to its own clip, for
tools/shot.
"""

import argparse
import copy
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import preview  # noqa: E402
from games import game_symbols  # noqa: E402
from lettergames import letter_game_symbols  # noqa: E402
from maze import maze_symbols  # noqa: E402
from wheel import wheel_symbols  # noqa: E402
from menus import menu_symbols  # noqa: E402
from pages import page_symbols  # noqa: E402
from pairs import pairs_symbols  # noqa: E402
from toybox import toy_box_symbols  # noqa: E402
from puzzle import puzzle_symbols  # noqa: E402
from cubes import cubes_symbols  # noqa: E402
from shell import bar_symbols, player_symbols, title_symbols  # noqa: E402


def library():
    """The library movie, every symbol with its class."""
    symbols = {}
    for part in (bar_symbols(), player_symbols(), title_symbols(), menu_symbols(), page_symbols(),
                 game_symbols(), maze_symbols(), letter_game_symbols(), wheel_symbols(),
                 pairs_symbols(), toy_box_symbols(), puzzle_symbols(),
                 cubes_symbols()):
        for name, sym in part.items():
            if name in symbols:
                raise SystemExit("symbol defined twice: " + name)
            symbols[name] = sym
    return {
        "comment": "Written by tools/libraryart/make_library.py at build time; edit the generator.",
        "documentClass": "vu.tamble.library.Library",
        "frameRate": 24,
        "symbols": dict(sorted(symbols.items())),
    }


def write(path, data):
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    text = json.dumps(data, indent=1, ensure_ascii=False) + "\n"
    old = None
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            old = f.read()
    if old != text:
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", required=True)
    ap.add_argument("--preview")
    args = ap.parse_args()
    lib = library()
    write(args.out, lib)
    if args.preview:
        movie = preview.movie(copy.deepcopy(lib["symbols"]))
        write(os.path.join(args.preview, "preview.json"), movie)
        print(movie["frames"])


if __name__ == "__main__":
    main()
