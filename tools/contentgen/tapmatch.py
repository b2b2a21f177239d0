"""Tap-to-match pages: answer pictures the child taps, then slots where their copies land. A copy lands
at its slot's origin, so an answer's picture stands at its placeholder's origin and a slot's landing box at
its own."""

from page import letter_picture, placeholder, solution_button
from art import WHITE, darker, lighter, line, rrect, shape


def letter_tile(letter, size, colour):
    """An answer picture: a letter on a coloured tile, its top-left corner at the origin."""
    return {"frames": 1, "children": [
        shape([rrect(0, 4, size, size, 18, darker(colour, 0.25)),
               rrect(0, 0, size, size, 18, lighter(colour, 0.85), ln=line(5, colour))]),
        shape([letter_picture(letter, 8, 6, size - 16)]),
    ]}


def landing_box(size):
    """A slot: a dashed-looking empty box where the copy lands."""
    return [shape([rrect(-4, -4, size + 8, size + 8, 22, "#EAF4FB", ln=line(4, "#7FB6DA"))]),
            shape([rrect(6, 6, size - 12, size - 12, 14, WHITE, 0.7)])]


def answer_placeholder(n, symbol, kind="TAP_ANSWER_WITH_SOUND", x=0, y=0):
    return placeholder("PHTapAnswer%d" % n, "PHTapAnswer%d" % n, x, y, kind, controller=True,
                       children=[{"kind": "clip", "symbol": symbol, "name": "picture"}])


def slot_placeholder(x, y):
    return placeholder("PHTapSlot", "PHTapSlot", x, y, "TAP_SLOT", controller=True)


def exercise(params, art, answers, slots, tick_at):
    x, y = tick_at
    return placeholder("PHTapTap", "PHTapTap", 0, 0, "TAP_TAP", controller=True, params=params,
                       children=list(art) + list(answers) + list(slots) + [solution_button(x, y)])
