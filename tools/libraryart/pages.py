"""Symbols of the components that activity pages place: solution, return and sound buttons, their icon,
colour buttons and the karaoke dot."""

from art import *  # noqa: F401,F403

BUTTONS = "vu.tamble.display.components.buttons."
BUTTON_ICON = "orvo.vellix.display.components.buttons.misc.ButtonIcon"

# The colouring exercises' colours, in the order of their frames.
COLOURS = ["#40A50A", "#FEE300", "#FE1200", "#0091FB", "#FE9F00", "#FF83EE"]


def icon_button(colour):
    """A body with the three looks and one icon over all of them (code picks the icon's frame)."""
    r = 38
    body = [c for c in round_button(r, colour, lambda c: []) if c["items"]]
    return body + [instance(BUTTON_ICON, "ButtonIcon", frames=[1, 3], name="icon")]


def sound_button():
    """Three alternative looks of the replay button; the content picks one."""
    kids = []
    for f, colour in enumerate((ORANGE, SKY, PINK), start=1):
        r = 36
        kids += [
            shape([circle(0, 4, r, darker(colour, 0.3))], frames=f),
            shape([circle(0, 0, r, colour, ln=line(4, WHITE))], frames=f),
            shape([ellipse(-r * 0.62, -r * 0.86, r * 1.24, r * 0.7, WHITE, 0.35)], frames=f),
            shape(speaker(WHITE), x=2, sx=1.05, frames=f),
        ]
    return {"class": BUTTONS + "SoundButton", "frames": 3, "script": "stop", "children": kids}


def colour_button():
    """A fat crayon per colour, pointing up; frame n is colour n."""
    kids = []
    for f, c in enumerate(COLOURS, start=1):
        kids += [
            shape([path("M -18 -14 L -6 -40 Q 0 -48 6 -40 L 18 -14 Z", c, ln=line(3, darker(c, 0.25))),
                   rrect(-20, -16, 40, 62, 8, c, ln=line(3, darker(c, 0.25))),
                   rect(-20, 2, 40, 14, WHITE, 0.85),
                   rrect(-12, -12, 7, 56, 3, WHITE, 0.3),
                   # A clear pad takes a finger's tap a little beside the crayon: 64 pixels across.
                   rect(-32, -50, 64, 100, WHITE, 0)], frames=f),
        ]
    return {"class": "vu.tamble.containers.exercises.color.ColorButton", "frames": 6, "script": "stop",
            "children": kids}


def page_symbols():
    return {
        "ButtonIcon": {"class": BUTTON_ICON, "frames": 2, "script": "stop", "children": [
            shape(tick(WHITE, 9), sx=1.3, frames=1),
            shape(return_arrow(WHITE), sx=1.2, frames=2),
        ]},
        "SolutionButton": {"class": BUTTONS + "SolutionButton", "frames": 3, "script": "stop",
                           "children": icon_button(GREEN)},
        "ReturnButton": {"class": BUTTONS + "ReturnButton", "frames": 3, "script": "stop",
                         "children": icon_button(SKY)},
        "SoundButton": sound_button(),
        "ColorButton": colour_button(),
        # Registration at the bottom centre: the dot sits on the guide's path.
        "KaraokeDot": {"class": "vu.tamble.containers.activities.karaokesong.KaraokeDot", "children": [
            shape([circle(0, -13, 13, RED, ln=line(3, WHITE)), ellipse(-7, -22, 8, 6, WHITE, 0.6)]),
        ]},
    }
