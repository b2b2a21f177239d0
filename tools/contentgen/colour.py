"""Colouring pages with a fixed set of areas to colour: outline pictures on the page, a clear area over
each (the colour shows multiplied over the outline), a crayon palette and the tick. Pictures come from the
colouring book of tools/libraryart; letters and the few words it lacks are drawn here."""

from page import SOLUTION_SYMBOL, placeholder, solution_button
from art import GREY, WHITE, circle, ellipse, line, path, rect, rrect, shape

from colouring import area as book_area  # noqa: E402
from colouring import line_art  # noqa: E402
from colouring_pictures import INK, PICTURES, TURNS  # noqa: E402

CRAYON_Y = 574
CRAYON_GAP = 88


def _b(item):
    return (item, "body", WHITE)


def _l(item, thickness=3):
    return (item, "line", thickness)


def _d(item):
    return (item, "dark", None)


def olive():
    return [_b(ellipse(-52, -70, 104, 140)), _b(path("M 8 -68 Q 40 -110 84 -96 Q 54 -60 8 -68 Z")),
            _l(path("M 14 -70 Q 46 -90 76 -94")), _d(ellipse(-22, -44, 16, 26))]


def window():
    return [_b(rrect(-74, -84, 148, 168, 10)), _b(rect(-60, -70, 56, 64)), _b(rect(4, -70, 56, 64)),
            _b(rect(-60, 6, 56, 64)), _b(rect(4, 6, 56, 64)), _b(rect(-86, 80, 172, 14)),
            _l(path("M -52 -60 L -20 -30 M 12 -60 L 44 -30"), 2)]


def zebra():
    stripes = "M -40 -26 Q -34 -4 -42 18 M -16 -30 Q -8 -4 -16 22 M 8 -30 Q 16 -4 8 24 M 30 -26 Q 38 -2 30 20"
    return [_b(path("M -56 10 L -60 78 L -44 78 L -40 24 Z")), _b(path("M 30 16 L 28 78 L 44 78 L 48 12 Z")),
            _b(ellipse(-70, -36, 136, 72)),
            _b(path("M 52 -20 L 70 -78 Q 82 -92 96 -80 L 92 -40 Q 80 -8 60 0 Z")),
            _l(path(stripes), 6), _l(path("M 70 -78 L 62 -96 L 78 -84"), 3),
            _d(circle(84, -66, 4)), _l(path("M -70 -10 Q -90 0 -84 26"), 4)]


def letter_v():
    return [_b(path("M -34 -44 L -14 -44 L 0 14 L 14 -44 L 34 -44 L 10 44 L -10 44 Z"))]


def letter_y():
    return [_b(path("M -36 -44 L -16 -44 L 0 -14 L 16 -44 L 36 -44 L 9 2 L 9 44 L -9 44 L -9 2 Z"))]


def letter_x():
    return [_b(path("M -34 -44 L -14 -44 L 0 -18 L 14 -44 L 34 -44 L 11 0 L 34 44 L 14 44 L 0 18 L -14 44 "
                    "L -34 44 L -11 0 Z"))]


def balloon():
    return [_l(path("M 0 58 Q -12 84 6 108"), 3), _b(path("M -8 56 L 8 56 L 0 66 Z")), _b(ellipse(-50, -62, 100, 120))]


DRAWN = {"olive": olive, "window": window, "zebra": zebra, "letterV": letter_v, "letterY": letter_y,
         "letterX": letter_x, "balloon": balloon}


def parts_of(name):
    return (DRAWN.get(name) or PICTURES[name])()


def _shape(items, x, y, scale, rotation):
    out = {"kind": "shape", "items": items, "x": x, "y": y}
    if scale != 1:
        out["scaleX"] = out["scaleY"] = scale
    if rotation:
        out["rotation"] = rotation
    return out


def outline(name, x, y, scale=1.0, rotation=None):
    """The picture as the child sees it before colouring: white shapes with dark lines."""
    rot = TURNS.get(name, 0) if rotation is None else rotation
    return _shape(line_art(parts_of(name)), x, y, scale, rot)


def area_children(name, scale=1.0, rotation=None, card=0):
    """What a colourable placeholder holds, round its origin: the area first, then a clear card that takes a
    tap anywhere over the picture."""
    rot = TURNS.get(name, 0) if rotation is None else rotation
    kids = [_shape(book_area(parts_of(name)), 0, 0, scale, rot)]
    if card:
        kids.append({"kind": "shape", "items": [rrect(-card / 2, -card / 2, card, card, 20, WHITE, 0)]})
    return kids


def colourable(symbol, x, y, sound=None, children=None):
    """A colourable area; without children it takes its symbol's."""
    return placeholder(symbol, symbol, x, y, "COLORABLE_OBJECT", controller=True,
                       params={"sound": sound} if sound else None, children=children)


def palette(colours, x0=150):
    crayons = [placeholder("PHColorButton", "PHColorButton", x0 + i * CRAYON_GAP, CRAYON_Y, "COLOR_BUTTON")
               for i in range(len(colours))]
    return placeholder("PHColorPalette", "PHColorPalette", 0, 0, "COLOR_PALETTE", controller=True,
                       params={"colorsOrder": [{"$const": "Colors." + c} for c in colours]}, children=crayons)


def tray(count, x0=150, edge=GREY):
    """The white tray under the crayons, so the picked one's glow shows."""
    w = (count - 1) * CRAYON_GAP + 100
    return shape([rrect(x0 - 50, CRAYON_Y - 56, w, 112, 24, WHITE, ln=line(4, edge))])


def exercise(correct, colours, areas, tick_at=(930, 580)):
    """The exercise: the palette first (its crayons are wired before anything asks for them), the areas,
    then the tick."""
    x, y = tick_at
    return placeholder("PHColorExercise", "PHColorExercise", 0, 0, "COLOR_EXERCISE_WITH_SOLUTION",
                       controller=True, params={"correctObjects": correct},
                       children=[palette(colours)] + list(areas) + [solution_button(x, y)])


SYMBOLS = {"PHColorButton": {"bounds": [-32, -50, 64, 100]}, "PHSolutionButton": SOLUTION_SYMBOL}
