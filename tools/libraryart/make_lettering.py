#!/usr/bin/env python3
"""Turns words into SVG path data in Andika, for artwork that must show a word without a text field.

    make_lettering.py            # rewrites lettering.json beside this script (needs pango-view)

The result is kept in the repository, so making the library needs no font tools.
"""

import json
import os
import re
import subprocess
import tempfile

WORDS = [("Storytime", "Andika Bold", 40)]
# The review letters, big enough to colour: one outline per capital and small letter, n to z.
WORDS += [(c, "Andika Bold", 160) for l in "nopqrstuvwxyz" for c in (l.upper(), l, l.upper() + l)]

NUMBER = re.compile(r"-?\d+(?:\.\d+)?")


def outline(word, font, size):
    with tempfile.TemporaryDirectory() as tmp:
        svg = os.path.join(tmp, "word.svg")
        subprocess.run(["pango-view", "--font=%s %dpx" % (font, size), "--text=" + word, "-q", "--margin=0",
                        "--output=" + svg], check=True)
        with open(svg, encoding="utf-8") as f:
            text = f.read()
    glyphs = dict(re.findall(r'<symbol[^>]*id="([^"]+)">\s*<path[^>]*d="([^"]*)"', text))
    uses = re.findall(r'<use xlink:href="#([^"]+)" x="([^"]+)" y="([^"]+)"', text)
    width = float(re.search(r'viewBox="0 0 ([\d.]+) ([\d.]+)"', text).group(1))
    parts = []
    for gid, x, y in uses:
        d = glyphs.get(gid, "")
        # Every command the font writes is absolute (M, L, C, Z), so the numbers come in x, y pairs.
        nums = iter(float(n) for n in NUMBER.findall(d))
        cmds = re.split(r"(" + NUMBER.pattern + r")", d)
        out, toggle = [], 0
        for piece in cmds:
            if NUMBER.fullmatch(piece):
                v = next(nums) + (float(x) if toggle == 0 else float(y))
                toggle ^= 1
                out.append(("%.2f" % v).rstrip("0").rstrip("."))
            else:
                out.append(piece)
        parts.append("".join(out).strip())
    return {"path": " ".join(p for p in parts if p), "width": width, "size": size}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    data = {word: outline(word, font, size) for word, font, size in WORDS}
    with open(os.path.join(here, "lettering.json"), "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
