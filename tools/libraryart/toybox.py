"""Symbols of the toy box: the toy, whose picture the content brings and whose own art is the stars it
bursts with, and the magnifying glass, a ring around its origin where the lens shows the page enlarged,
with a handle. The glass takes no taps."""

from art import *  # noqa: F401,F403
from games import GAMES

TOY_BOX = GAMES + "toysboxgame."
LENS_RADIUS = 110


def toy():
    return {"class": TOY_BOX + "Toy", "children": [instance(GAMES + "GamesAnimation", "GamesAnimation")]}


def magnifying_glass():
    r = LENS_RADIUS
    handle = "M %s %s L %s %s L %s %s L %s %s Z" % tuple(map(num, (r * 0.62, r * 0.86, r * 0.86, r * 0.62,
                                                                   r * 1.9, r * 1.66, r * 1.66, r * 1.9)))
    return {"class": TOY_BOX + "MagnifyingGlass", "children": [
        shape([path(handle, "#8A4B1F", ln=line(4, "#5A2E10")),
               rrect(r * 0.7, r * 0.7, 34, 24, 8, "#C9CED6", ln=line(3, "#7D8794"))]),
        # The ring: a thick gold rim around the lens, with a shine on its upper left.
        shape([circle(0, 0, r + 8, ln=line(18, "#F2B632")), circle(0, 0, r + 8, ln=line(4, "#B07A12")),
               circle(0, 0, r + 17, ln=line(3, "#B07A12")), circle(0, 0, r - 1, ln=line(3, "#B07A12"))]),
        shape([path("M %s %s Q %s %s %s %s" % tuple(map(num, (-r * 0.7, -r * 0.35, -r * 0.62, -r * 0.62,
                                                             -r * 0.35, -r * 0.72))),
                    ln=line(7, WHITE, 0.7))]),
    ]}


def toy_box_symbols():
    return {"Toy": toy(), "MagnifyingGlass": magnifying_glass()}
