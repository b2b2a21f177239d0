"""Multiple-choice pages: pictures on cards in the exercise's artwork, a marker over each card (the
choice: its outline plain on frame 1, a green ring and tick on frame 2), rows of markers, and the tick."""

from page import placeholder, solution_button
from art import WHITE, circle, line, rrect, shape, tick

MARK_GREEN = "#40A50A"
EDGE = "#9CC7E4"


def marker(w, h, r=18):
    """A choice's clip: frame 1 the card's outline over a clear area that takes the taps, frame 2 the same
    card ringed in green with a tick badge at its corner."""
    hit = rrect(0, 0, w, h, r, WHITE, 0)
    return {"frames": 2, "script": "stop", "children": [
        shape([dict(hit, line=line(4, EDGE))], frames=1),
        shape([dict(hit, line=line(8, MARK_GREEN))], frames=2),
        shape([circle(0, 0, 22, MARK_GREEN, ln=line(3, WHITE))] + tick(WHITE, 7), x=w - 8, y=8, sx=0.85,
              frames=2),
    ]}


def choice_placeholder(symbol, x, y):
    return placeholder(symbol, symbol, x, y, "MCHOICE", controller=True,
                       children=[{"kind": "clip", "symbol": "Mark", "name": "mark"}])


def row_placeholder(symbol, name, x, y, choices):
    """A row of choices; `choices` are (choice symbol, x, y) inside the row."""
    return placeholder(symbol, name, x, y, "MCHOICE_SENTENCE", controller=True,
                       children=[choice_placeholder(s, cx, cy) for s, cx, cy in choices])


def exercise(params, art, rows, tick_at, extra=()):
    """The exercise: its pictures lowest, then its rows, then anything else (sound buttons), then the tick."""
    x, y = tick_at
    return placeholder("PHMChoiceExercise", "PHMChoiceExercise", 0, 0, "MCHOICE_EXERCISE", controller=True,
                       params=params, children=list(art) + list(rows) + list(extra) + [solution_button(x, y)])
