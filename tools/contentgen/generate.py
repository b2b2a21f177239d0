#!/usr/bin/env python3
"""Makes the course's sources as the build compiles them: content/ and the tables of assets/ as a person
wrote them, with every generated page and table added.

    generate.py --out DIR [--stamp FILE]

DIR gets content/ and assets/. The generators write into a fresh folder beside it, which joins a copy of
the hand-made sources (a generated file found in the repository too is refused) and is then brought over:
unchanged files keep their time, so what reads them redoes nothing, and a page a generator no longer writes
goes. The build runs this (tools/contentgen/CMakeLists.txt); nothing it writes is committed.
"""

import argparse
import filecmp
import os
import shutil
import subprocess
import sys

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROOT = os.path.dirname(TOOLS)

# Each writes its pages and tables below --out; none reads what another writes.
GENERATORS = [os.path.join("contentgen", name + ".py") for name in (
    "boards", "cubes", "dictionary", "extracheck", "followups", "lesson3", "lettergames", "letters",
    "mazewheel", "pelmanism", "puzzle", "reviews", "scenes", "stories", "toybox")] + [
    os.path.join("karaoke", "make_karaoke.py"), os.path.join("libraryart", "colouring.py")]

TABLE_ENDINGS = (".txt", ".tune", ".script")
# The one file a person and a generator both write: scenes.py fills in the lines between its two markers.
SHARED = {os.path.join("assets", "utterances.txt")}


def copy_sources(new):
    """What a person wrote: all of content/, and the tables of assets/ (not its notes)."""
    shutil.copytree(os.path.join(ROOT, "content"), os.path.join(new, "content"))
    assets = os.path.join(ROOT, "assets")
    shutil.copytree(assets, os.path.join(new, "assets"),
                    ignore=lambda folder, names: [n for n in names if not os.path.isdir(os.path.join(folder, n))
                                                  and not n.endswith(TABLE_ENDINGS)])


def run_generators(new):
    runs = [(g, subprocess.Popen([sys.executable, os.path.join(TOOLS, g), "--out", new],
                                 stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True))
            for g in GENERATORS]
    failed = []
    for g, p in runs:
        out, _ = p.communicate()
        if p.returncode != 0:
            failed.append(g)
            sys.stderr.write("tools/%s failed:\n%s" % (g, out))
    if failed:
        raise SystemExit(1)


def files_below(top):
    out = set()
    for folder, _, names in os.walk(top):
        out.update(os.path.relpath(os.path.join(folder, n), top) for n in names)
    return out


def bring_over(new, out):
    """Makes `out` hold what `new` holds, touching only the files that differ."""
    fresh, old = files_below(new), files_below(out) if os.path.isdir(out) else set()
    for rel in old - fresh:
        os.remove(os.path.join(out, rel))
    for rel in fresh:
        src, dst = os.path.join(new, rel), os.path.join(out, rel)
        if rel in old and filecmp.cmp(src, dst, shallow=False):
            continue
        os.makedirs(os.path.dirname(dst), exist_ok=True)
        shutil.copyfile(src, dst)
    for folder, subfolders, names in os.walk(out, topdown=False):
        if folder != out and not subfolders and not names:
            os.rmdir(folder)


def add_generated(generated, new):
    """Puts the generators' files among the hand-made ones. A generated file that is also in the
    repository is refused: it would hide what the generator writes (a page committed again by mistake)."""
    clashes = sorted((files_below(generated) & files_below(new)) - SHARED)
    if clashes:
        sys.stderr.write("generate.py: these files are written by a generator and must not be in the "
                         "repository; remove them:\n" + "".join("  %s\n" % c for c in clashes))
        raise SystemExit(1)
    for rel in files_below(generated):
        os.makedirs(os.path.dirname(os.path.join(new, rel)), exist_ok=True)
        shutil.copyfile(os.path.join(generated, rel), os.path.join(new, rel))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", required=True)
    ap.add_argument("--stamp")
    args = ap.parse_args()
    out = os.path.abspath(args.out)
    new, generated = out + ".new", out + ".made"
    for folder in (new, generated):
        shutil.rmtree(folder, ignore_errors=True)
    copy_sources(new)
    os.makedirs(generated)
    run_generators(generated)
    add_generated(generated, new)
    bring_over(new, out)
    shutil.rmtree(new)
    shutil.rmtree(generated)
    if args.stamp:
        with open(args.stamp, "w", encoding="utf-8"):
            pass


if __name__ == "__main__":
    main()
