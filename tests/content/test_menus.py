#!/usr/bin/env python3
"""Checks of the menu movies in content/: every menu node places the menu its folder needs, holds exactly
the buttons whose folders exist, in the order that gives each its target, and carries the props settings
that decide the bar. The checks expand node.json templates the way moviec does."""

import copy
import json
import os
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CONTENT = os.path.join(ROOT, "content")

MENUS = "vu.tamble.containers.menus."
PAGE = "orvo.vellix.display.components.Page"
PROPS = "vu.tamble.props.SWFProps"

SECTION = {"backDisabled": True, "refreshDisabled": True}
ACTIVITY_MENU = {"refreshDisabled": True}
HOME = {"homeDisabled": True, "backDisabled": True, "refreshDisabled": True}

# Folder, menu identifier, its buttons (identifier of placed buttons, or class of editor-placed ones) and
# how many, and the props settings.
NODES = [
    ("", "HOME_MENU", "home", 17, HOME),
    ("{Extra Check}", "UNIT_MENU", "UNIT_NAVI_BUTTON", 2, SECTION),
    ("{Review}", "REVIEW_MENU", "UNIT_NAVI_BUTTON", 3, SECTION),
    ("{Storytime}", "STORYTIME_MENU", "UNIT_NAVI_BUTTON", 3, SECTION),
    ("{Games}", "GAMES_MENU", MENUS + "games.GamesMenuButton", 19, SECTION),
    ("{Picture Dictionary}", "DICTIONARY_MENU", MENUS + "dictionary.DictionaryMenuButton", 13, SECTION),
    ("{Songs}", "SONGS_MENU", MENUS + "song.SongMenuButton", 14, SECTION),
    ("{Extra Check}/Lesson 1", "LESSON_MENU", "LESSON_NAVI_BUTTON", 2, ACTIVITY_MENU),
    ("{Extra Check}/Lesson 2", "LESSON_MENU", "LESSON_NAVI_BUTTON", 1, ACTIVITY_MENU),
    ("{The Alphabet}", "LESSON_MENU", "LESSON_NAVI_BUTTON", 2, ACTIVITY_MENU),
] + [("{Review}/Review %d" % r, "LESSON_MENU", "LESSON_NAVI_BUTTON", 4, ACTIVITY_MENU) for r in (1, 2, 3)] \
  + [("{Storytime}/Storytime %d" % s, "LESSON_MENU", "LESSON_NAVI_BUTTON", 2, ACTIVITY_MENU) for s in (1, 2, 3)]
for _u in range(1, 14):
    NODES.append(("{Unit %d}" % _u, "UNIT_MENU", "UNIT_NAVI_BUTTON", 3, SECTION))
    for _l, _n in ((1, 3), (2, 2), (3, 2)):
        NODES.append(("{Unit %d}/Lesson %d" % (_u, _l), "LESSON_MENU", "LESSON_NAVI_BUTTON", _n, ACTIVITY_MENU))


def substitute(j, values):
    if isinstance(j, dict):
        return {k: substitute(v, values) for k, v in j.items()}
    if isinstance(j, list):
        return [substitute(v, values) for v in j]
    if not isinstance(j, str) or "${" not in j:
        return j
    if j.startswith("${") and j.endswith("}") and j.count("${") == 1:
        return values[j[2:-1]]
    out, i = "", 0
    while True:
        o = j.find("${", i)
        if o < 0:
            return out + j[i:]
        c = j.find("}", o)
        v = values[j[o + 2:c]]
        out += j[i:o] + (v if isinstance(v, str) else json.dumps(v))
        i = c + 1


def load(folder):
    base = os.path.join(CONTENT, folder)
    movie = os.path.join(base, "root.json")
    if os.path.exists(movie):
        with open(movie, encoding="utf-8") as f:
            return json.load(f)
    with open(os.path.join(base, "node.json"), encoding="utf-8") as f:
        node = json.load(f)
    with open(os.path.join(CONTENT, "_templates", node["template"] + ".json"), encoding="utf-8") as f:
        return substitute(json.load(f), node.get("values", {}))


def children(movie, child):
    if "children" in child:
        return child["children"]
    return movie["symbols"][child["symbol"]].get("children", []) if "symbol" in child else []


def cls(movie, child):
    return child.get("class") or movie["symbols"].get(child.get("symbol"), {}).get("class")


def first_text(movie, child):
    return next((c for c in children(movie, child) if c["kind"] == "text"), None)


def check_node(folder, movie, identifier, buttons, count, settings):
    """The problems of one menu movie, one line each."""
    out = []
    say = out.append
    if movie.get("documentClass") != "vu.tamble.swf.SWF" or movie.get("frames") != 2:
        say("a content movie of one page")
    props, page = (movie["children"] + [None, None])[:2]
    if not props or props.get("frames") != 1 or cls(movie, props) != PROPS:
        return out + ["a props clip alone on the props frame"]
    script = props.get("script") or movie["symbols"].get(props.get("symbol"), {}).get("script") or {}
    if (script.get("setProp") if isinstance(script, dict) else None) != (settings or None):
        say("props settings %s" % settings)
    if not page or cls(movie, page) != PAGE or not children(movie, page) or \
            children(movie, page)[0]["kind"] != "clip":
        return out + ["a page clip whose first child is the clip it hides"]
    menus = [c for c in children(movie, page) if c["kind"] == "placeholder"]
    if len(menus) != 1 or menus[0]["setup"] != {"type": identifier, "controller": True}:
        return out + ["one %s placeholder, a controller, on the page" % identifier]
    menu = menus[0]
    inside = children(movie, menu)
    if identifier == "HOME_MENU":
        found = [cls(movie, c) for c in inside if c["kind"] == "instance"]
        want = [MENUS + "home.HomeUnitButton"] * 13 + [MENUS + "home.HomeNaviButton"] * 4
        if found != want:
            say("thirteen unit buttons, then the four section buttons")
        for c in inside:
            if c["kind"] == "instance" and c.get("symbol"):
                sym = movie["symbols"][c["symbol"]]
                unit = sym.get("class") == MENUS + "home.HomeUnitButton"
                if sym.get("frames") != (13 if unit else 5) or sym.get("script") != "stop":
                    say("%s: one stopped frame per index" % c["symbol"])
                field = first_text(movie, c)
                if unit and (not field or field.get("frames") != [1, 13]):
                    say("%s: a first text field on all thirteen frames" % c["symbol"])
        return out
    if buttons.endswith("NAVI_BUTTON"):
        placed = [c for c in inside if c["kind"] == "placeholder"]
        if len(placed) != count or any(c["setup"]["type"] != buttons for c in placed):
            say("%d %s placeholders directly in the menu" % (count, buttons))
        if identifier == "LESSON_MENU":
            # The outline takes the lowest child's size from the menu's origin: the panel under the buttons.
            panel = inside[0] if inside else {}
            box = panel["items"][0].get("rect", [None] * 4) if panel.get("kind") == "shape" else [None] * 4
            if box[:2] != [0, 0] or any(not (0 <= c.get("x", 0) <= box[2] and 0 <= c.get("y", 0) <= box[3])
                                        for c in placed):
                say("the panel under the buttons, drawn from the menu's origin, as the menu's lowest child")
            for c in placed:
                if c["setup"].get("controller") or not movie["symbols"][c["symbol"]].get("bounds"):
                    say("lesson buttons: plain placements with a size of their own")
        else:
            for c in placed:
                face = (children(movie, c) or [{}])[0]
                if face.get("kind") != "shape" or face["items"][0].get("rect", [None])[:2] != [0, 0]:
                    say("%s: its card face, drawn from its origin, as its lowest child" % c["symbol"])
        return out
    found = [c for c in inside if c["kind"] == "instance"]
    if len(found) != count or any(cls(movie, c) != buttons for c in found):
        say("%d editor-placed %s" % (count, buttons.rsplit(".", 1)[-1]))
    if any(first_text(movie, c) is None for c in found):
        say("every button with a text field for its label")
    return out


def problems():
    out = []
    for folder, identifier, buttons, count, settings in NODES:
        try:
            movie = load(folder)
        except (OSError, KeyError, ValueError) as e:
            out.append("%s: %s" % (folder or "(home)", e))
            continue
        out += ["%s: %s" % (folder or "(home)", p)
                for p in check_node(folder, movie, identifier, buttons, count, settings)]
    return out


class MenuContent(unittest.TestCase):
    def test_every_menu_node_holds_its_menu_buttons_and_settings(self):
        self.assertEqual(problems(), [])

    def test_faults_are_noticed(self):
        def drop_last(kind):
            def f(movie):
                menu = next(c for c in movie["children"][1]["children"] if c["kind"] == "placeholder")
                kids = movie["symbols"][menu["symbol"]]["children"]
                kids.remove([c for c in kids if c["kind"] == kind][-1])
            return f

        def swap_home_buttons(movie):
            kids = movie["symbols"]["PHHomeMenu"]["children"]
            i = [k for k, c in enumerate(kids) if c["kind"] == "instance"]
            kids[i[12]], kids[i[13]] = kids[i[13]], kids[i[12]]

        def panel_on_top(movie):
            kids = movie["symbols"]["PHLessonMenu"]["children"]
            kids.append(kids.pop(0))

        def refresh_on(movie):
            del movie["symbols"]["Props"]["script"]["setProp"]["refreshDisabled"]

        cases = [("", "HOME_MENU", "home", 17, HOME, swap_home_buttons),
                 ("", "HOME_MENU", "home", 17, HOME, drop_last("instance")),
                 ("{Unit 2}", "UNIT_MENU", "UNIT_NAVI_BUTTON", 3, SECTION, drop_last("placeholder")),
                 ("{Unit 2}/Lesson 1", "LESSON_MENU", "LESSON_NAVI_BUTTON", 3, ACTIVITY_MENU, panel_on_top),
                 ("{Unit 2}/Lesson 1", "LESSON_MENU", "LESSON_NAVI_BUTTON", 3, ACTIVITY_MENU, refresh_on),
                 ("{Games}", "GAMES_MENU", MENUS + "games.GamesMenuButton", 19, SECTION, drop_last("instance"))]
        for folder, identifier, buttons, count, settings, damage in cases:
            movie = copy.deepcopy(load(folder))
            damage(movie)
            with self.subTest(folder=folder, damage=damage.__name__):
                self.assertNotEqual(check_node(folder, movie, identifier, buttons, count, settings), [])


if __name__ == "__main__":
    unittest.main()
