"""Symbols of the course shell: border, button bar, audio player, title bar, quit screen."""

import json
import os

from art import *  # noqa: F401,F403

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "lettering.json"), encoding="utf-8") as _f:
    LETTERING = json.load(_f)

BAR = "vu.tamble.display.buttonbar."
BAR_BUTTON = BAR + "buttons.TambleButtonBarButton"
SUB_MENU_BUTTON = BAR + "buttons.SubMenuButton"
NAVI_BUTTON = BAR + "buttons.ButtonBarNaviButton"
PLAYER = "vu.tamble.display.components.audioplayer."
QUIT_BUTTON = "orvo.vellix.display.titlebar.QuitButton"

# Bar geometry (bar coordinates; the bar stands at y 645 and rises 80 pixels to open the sub-menu).
BUTTON_Y = 60
BUTTON_R = 37
STRIP_TOP = 26
NAVI_Y = 163

# (symbol, colour, icon, x) in the bar's button order: home, back, previous, next, refresh, previous page,
# next page, audio player.
BAR_BUTTONS = [
    ("BarHomeButton", ORANGE, lambda c: house(c, ORANGE if c == WHITE else GREY), 60),
    ("BarBackButton", PURPLE, back_arrow, 152),
    ("BarPreviousButton", GREEN, arrow_left, 272),
    ("BarNextButton", GREEN, arrow_right, 364),
    ("BarRefreshButton", TEAL, refresh_arrow, 484),
    ("BarPreviousPageButton", SKY, lambda c: page_turn(c, SKY, False), 632),
    ("BarNextPageButton", SKY, lambda c: page_turn(c, SKY, True), 724),
    ("BarAudioPlayerButton", PINK, headphones, 844),
]
SUB_MENU_X = 958

# The sub-menu's shortcuts, in the order of their folders: Games, Songs, Letter Sounds, Picture Dictionary.
NAVI_BUTTONS = [
    ("BarGamesButton", "Games", "\U0001F3B2", GREEN_DEEP),
    ("BarSongsButton", "Songs", "\U0001F3B5", PINK_DEEP),
    ("BarLetterSoundsButton", "Letter Sounds", "\U0001F524", ORANGE_DEEP),
    ("BarPictureDictionaryButton", "Picture Dictionary", "\U0001F4D6", SKY_DEEP),
]
NAVI_W, NAVI_H, NAVI_GAP = 232, 66, 14


def navi_button(label, emoji, colour):
    """A sub-menu shortcut: picture and name on a plate; 1 up, 2 down, 3 disabled."""
    w, h = NAVI_W, NAVI_H
    kids = []
    kids += pill(w, h, colour, frames=1)
    kids += [
        shape([rrect(-w / 2 + 1, -h / 2 + 4, w - 2, h - 2, h / 2, darker(colour, 0.22),
                     ln=line(4, lighter(colour, 0.75)))], frames=2),
        shape([rrect(-w / 2, -h / 2, w, h, h / 2, GREY, ln=line(4, GREY_LIGHT))], frames=3),
    ]
    for f, dy, col in ((1, 0, WHITE), (2, 4, WHITE), (3, 0, GREY_LIGHT)):
        kids.append(shape([circle(-w / 2 + 33, dy, 25, WHITE if f != 3 else GREY_LIGHT, 0.95)], frames=f))
        kids.append(shape([glyph(emoji, [-w / 2 + 13, dy - 20, 40, 40], 30)], frames=f))
        kids.append(label_text(label, -w / 2 + 62, w - 72, h, 28, col, frames=f, dy=dy, smallest=21))
    return kids


def bar_symbols():
    syms = {}
    for name, colour, icon, _x in BAR_BUTTONS:
        syms[name] = {"frames": 3, "script": "stop", "children": round_button(BUTTON_R, colour, icon)}
    syms["BarSubMenuButton"] = {"class": SUB_MENU_BUTTON, "frames": 3, "script": "stop",
                                "children": square_button(68, YELLOW, four_squares, 0.95)}
    for name, label, emoji, colour in NAVI_BUTTONS:
        syms[name] = {"frames": 3, "script": "stop", "children": navi_button(label, emoji, colour)}

    strip = [
        # The strip: a white band with a wavy blue top edge; the lower part shows only when the bar rises.
        shape([path("M 0 %d C 120 %d 220 %d 340 %d C 460 %d 560 %d 680 %d C 800 %d 900 %d 1024 %d "
                    "L 1024 212 L 0 212 Z" % (STRIP_TOP + 6, STRIP_TOP - 8, STRIP_TOP - 8, STRIP_TOP + 2,
                                              STRIP_TOP + 12, STRIP_TOP + 12, STRIP_TOP + 2, STRIP_TOP - 8,
                                              STRIP_TOP - 8, STRIP_TOP + 6), SKY)]),
        shape([path("M 0 %d C 120 %d 220 %d 340 %d C 460 %d 560 %d 680 %d C 800 %d 900 %d 1024 %d "
                    "L 1024 212 L 0 212 Z" % (STRIP_TOP + 14, STRIP_TOP, STRIP_TOP, STRIP_TOP + 10,
                                              STRIP_TOP + 20, STRIP_TOP + 20, STRIP_TOP + 10, STRIP_TOP,
                                              STRIP_TOP, STRIP_TOP + 14), "#F4FBFF")]),
        shape([rect(0, 122, 1024, 90, "#D8EEFB")]),
        shape([path("M 24 122 H 1000", ln=line(3, lighter(SKY, 0.4)))]),
    ]
    kids = list(strip)
    for name, _c, _i, x in BAR_BUTTONS:
        kids.append(instance(BAR_BUTTON, name, x, BUTTON_Y))
    kids.append(instance(SUB_MENU_BUTTON, "BarSubMenuButton", SUB_MENU_X, BUTTON_Y))
    x0 = (1024 - (4 * NAVI_W + 3 * NAVI_GAP)) / 2 + NAVI_W / 2
    for i, (name, *_rest) in enumerate(NAVI_BUTTONS):
        kids.append(instance(NAVI_BUTTON, name, x0 + i * (NAVI_W + NAVI_GAP), NAVI_Y))
    syms["TambleButtonBar"] = {"class": BAR + "TambleButtonBar", "children": kids}
    return syms


# --- the page audio player ----------------------------------------------------------------------------

PANEL_W, PANEL_H = 400, 78
GUIDE_W = 176
# Play, stop and the handle are targets for a finger: 60 pixels or more both ways.
PLAY_R, STOP_R, HANDLE_PAD = 30, 30, 30
PLAY_X, STOP_X, TRACK_X = 42, 108, 172


def player_symbols():
    syms = {}
    syms["PlayerPlayButton"] = {
        "class": PLAYER + "buttons.AudioPlayerPlayButton", "frames": 3, "script": "stop",
        # Up offers play; down (playing) offers pause.
        "children": [c for c in round_button(PLAY_R, GREEN, play_triangle, 1.0) if c["frames"] != 2] +
        [shape([circle(0, 4, PLAY_R, darker(ORANGE, 0.3))], frames=2),
         shape([circle(0, 0, PLAY_R, ORANGE, ln=line(4, WHITE))], frames=2),
         shape([ellipse(-PLAY_R * 0.62, -PLAY_R * 0.86, PLAY_R * 1.24, PLAY_R * 0.7, WHITE, 0.35)], frames=2),
         shape(pause_bars(WHITE), frames=2)]}
    syms["PlayerStopButton"] = {"class": PLAYER + "buttons.AudioPlayerStopButton", "frames": 3,
                                "script": "stop", "children": round_button(STOP_R, RED, stop_square, 1.0, 4)}
    syms["PlayerProgressBar"] = {"class": PLAYER + "progresscontrol.AudioPlayerProgressBar",
                                 "children": [shape([rrect(0, -6, 100, 12, 6, ORANGE)])]}
    syms["PlayerHandle"] = {
        "class": PLAYER + "progresscontrol.AudioPlayerHandle", "frames": 2, "script": "stop",
        "children": [
            # A clear pad around the knob takes the finger; the knob stays small on the track.
            shape([circle(0, 0, HANDLE_PAD, WHITE, 0)], frames=[1, 2]),
            shape([circle(0, 1.5, 12, darker(ORANGE, 0.35))], frames=1),
            shape([circle(0, 0, 12, WHITE, ln=line(4, ORANGE))], frames=1),
            shape([circle(0, 0, 13, ORANGE, 0.25)], frames=2),
            shape([circle(0, 0, 11, YELLOW, ln=line(4, ORANGE))], frames=2),
        ]}
    syms["PlayerProgressControl"] = {
        "class": PLAYER + "progresscontrol.AudioPlayerProgressControl",
        "children": [
            # The guide bar is the control's first plain shape: its width is the whole track.
            shape([rrect(0, -6, GUIDE_W, 12, 6, "#D3E6F3")]),
            instance(PLAYER + "progresscontrol.AudioPlayerProgressBar", "PlayerProgressBar"),
            instance(PLAYER + "progresscontrol.AudioPlayerHandle", "PlayerHandle"),
        ]}
    syms["PlayerVolumeButton"] = {
        "class": PLAYER + "volumecontrol.AudioPlayerVolumeButton", "frames": 3, "script": "stop",
        "children": [
            shape([circle(0, 0, 15, SKY, ln=line(2.5, WHITE))], frames=1),
            shape(speaker(WHITE), sx=0.62, frames=1),
            shape([circle(0, 1, 15, GREY_DARK, ln=line(2.5, WHITE))], frames=2),
            shape(speaker(WHITE, True, YELLOW), sx=0.62, frames=2),
            shape([circle(0, 0, 15, GREY, ln=line(2.5, GREY_LIGHT))], frames=3),
            shape(speaker(GREY_LIGHT), sx=0.62, frames=3),
        ]}
    syms["PlayerVolumeIndicator"] = {
        "class": PLAYER + "volumecontrol.AudioPlayerVolumeIndicator", "frames": 2, "script": "stop",
        # Bottom-left registration: the five steps stand on one line and grow upwards.
        "children": [shape([rrect(0, -22, 13, 22, 4, "#D3E6F3")], frames=1),
                     shape([rrect(0, -22, 13, 22, 4, GREEN)], frames=2)]}
    vol = [instance(PLAYER + "volumecontrol.AudioPlayerVolumeButton", "PlayerVolumeButton", 15, 0)]
    for i in range(5):
        s = 0.4 + 0.15 * i
        vol.append(instance(PLAYER + "volumecontrol.AudioPlayerVolumeIndicator", "PlayerVolumeIndicator",
                            44 + i * 19, 11, 1, s))
    syms["PlayerVolumeControl"] = {"class": PLAYER + "volumecontrol.AudioPlayerVolumeControl",
                                   "children": vol}
    syms["TambleAudioPlayer"] = {
        "class": PLAYER + "TambleAudioPlayer",
        "children": [
            shape([rrect(0, 5, PANEL_W, PANEL_H, 26, darker(SKY, 0.35))]),
            shape([rrect(0, 0, PANEL_W, PANEL_H, 26, WHITE, ln=line(4, SKY))]),
            # A little note at the end of the track, so the panel reads as music at a glance; beneath the
            # controls, so the handle's pad takes the taps over it.
            shape([circle(PANEL_W - 26, 39, 16, lighter(PINK, 0.8)),
                   glyph("\U0001F3B6", [PANEL_W - 40, 25, 28, 28], 19)]),
            instance(PLAYER + "buttons.AudioPlayerPlayButton", "PlayerPlayButton", PLAY_X, 39),
            instance(PLAYER + "buttons.AudioPlayerStopButton", "PlayerStopButton", STOP_X, 39),
            instance(PLAYER + "progresscontrol.AudioPlayerProgressControl", "PlayerProgressControl", TRACK_X,
                     24),
            instance(PLAYER + "volumecontrol.AudioPlayerVolumeControl", "PlayerVolumeControl", TRACK_X, 56),
        ]}
    return syms


# --- title bar, quit button, quit screen, border ------------------------------------------------------

TITLE_W, TITLE_H, TITLE_Y = 540, 80, 8
TITLE_X = (1024 - TITLE_W) / 2
QUIT_X, QUIT_Y = 974, 48


def title_plate(frames):
    x, y, w, h = TITLE_X, TITLE_Y, TITLE_W, TITLE_H
    return [
        shape([rrect(x, y + 5, w, h, 30, darker(YELLOW, 0.28))], frames=frames),
        shape([rrect(x, y, w, h, 30, YELLOW, ln=line(4, WHITE))], frames=frames),
        shape([rrect(x + 26, y + 6, w - 52, 16, 8, WHITE, 0.3)], frames=frames),
    ]


def title_symbols():
    syms = {}
    syms["QuitButton"] = {"class": QUIT_BUTTON, "frames": 3, "script": "stop",
                          "children": round_button(31, RED, lambda c: cross(c, 11, 8))}
    kids = []
    kids += title_plate(2) + title_plate(4)
    kids += [
        # Two lines: the first field is the main title, the last the line below it.
        text("", TITLE_X + 20, TITLE_Y + 4, TITLE_W - 40, 44, 32, NAVY, frames=2, name="title"),
        text("", TITLE_X + 20, TITLE_Y + 44, TITLE_W - 40, 34, 23, COURSE, frames=2, name="subtitle"),
        text("", TITLE_X + 16, TITLE_Y + 16, TITLE_W - 32, 48, 33, NAVY, frames=4, name="title"),
    ]
    # Storytime: its own look, a book and stars around the word.
    sx, sw = TITLE_X + 60, TITLE_W - 120
    kids += [
        shape([rrect(sx, TITLE_Y + 5, sw, TITLE_H, 30, darker(PURPLE, 0.3))], frames=3),
        shape([rrect(sx, TITLE_Y, sw, TITLE_H, 30, PURPLE, ln=line(4, WHITE))], frames=3),
        shape([rrect(sx + 26, TITLE_Y + 6, sw - 52, 20, 10, WHITE, 0.3)], frames=3),
        shape([glyph("\U0001F4DA", [sx + 14, TITLE_Y + 12, 56, 56], 44),
               glyph("\u2B50", [sx + sw - 62, TITLE_Y + 8, 30, 30], 24),
               glyph("\u2B50", [sx + sw - 40, TITLE_Y + 40, 24, 24], 18)], frames=3),
        # Drawn lettering, not a text field: no mode writes on this look.
        shape([path(LETTERING["Storytime"]["path"], darker(PURPLE, 0.45))],
              x=512 - LETTERING["Storytime"]["width"] / 2 + 2, y=TITLE_Y + 12, frames=3),
        shape([path(LETTERING["Storytime"]["path"], WHITE)],
              x=512 - LETTERING["Storytime"]["width"] / 2, y=TITLE_Y + 10, frames=3),
        # The quit button is one instance over every look.
        instance(QUIT_BUTTON, "QuitButton", QUIT_X, QUIT_Y, frames=[1, 4]),
    ]
    syms["TambleTitlebar"] = {"class": "vu.tamble.display.titlebar.TambleTitlebar", "frames": 4,
                              "script": "stop", "children": kids}

    def answer(label, colour, icon):
        kids = round_button(50, colour, icon, 1.6, 5)
        kids += [text(label, -70, 58, 140, 44, 32, NAVY, frames=[1, 2]),
                 text(label, -70, 58, 140, 44, 32, GREY_DARK, frames=3)]
        return {"frames": 3, "script": "stop", "children": kids}

    syms["QuitYesButton"] = answer("Yes", GREEN, lambda c: tick(c, 8))
    # "No" goes back to playing: a blue return arrow, nothing like the red cross of the quit button.
    syms["QuitNoButton"] = answer("No", SKY_DEEP, return_arrow)
    cx, cy, cw, ch = 232, 170, 560, 390
    syms["TambleQuitScreen"] = {
        "class": "vu.tamble.display.screens.TambleQuitScreen",
        "children": [
            shape([rect(0, 0, 1024, 768, "#0B2740", 0.62)]),
            shape([rrect(cx, cy + 8, cw, ch, 44, darker(SKY, 0.4))]),
            shape([rrect(cx, cy, cw, ch, 44, WHITE, ln=line(6, SKY))]),
            shape([circle(512, cy, 46, YELLOW, ln=line(6, WHITE)),
                   glyph("\U0001F44B", [472, cy - 40, 80, 80], 52)]),
            text("Do you want to stop?", cx + 30, cy + 66, cw - 60, 60, 42, NAVY),
            text("You can come back and play again.", cx + 30, cy + 124, cw - 60, 40, 24, COURSE,
                 bold=False),
            # Yes is the first button, no the last.
            instance(QUIT_BUTTON, "QuitYesButton", 392, cy + 230),
            instance(QUIT_BUTTON, "QuitNoButton", 632, cy + 230),
        ]}

    syms["Border"] = {
        "class": "vu.tamble.display.components.misc.Border",
        "children": [
            # Hollow: the page inside stays tappable.
            shape([path(hollow_frame(1024, 768, 12, 30), COURSE)]),
            shape([path(hollow_frame(1024, 768, 12, 30), ln=line(3, WHITE, 0.9))]),
            shape([path(hollow_frame(1024, 768, 7, 24), ln=line(1.5, lighter(COURSE, 0.5)))]),
        ]}
    return syms
