"""Symbols of the pairs game by ear: the speaking card, with its back, its plain front, the picture of every
card identifier and the mushrooms burst of a found pair. The card turns about its vertical axis through its
origin at its centre, so a face-up card stands mirrored: the front is the same either way round and every
picture is drawn mirrored, so that it reads the right way round on the turned card."""

from art import *  # noqa: F401,F403
from games import GAMES

PELMANISM = GAMES + "audiopelmanism."

# The word each card identifier says and shows; the assets table places the same words under the same ids.
CARD_WORDS = {
    19: "nest", 20: "nut", 21: "net",
    22: "olive", 23: "octopus", 24: "pen", 25: "queen", 26: "quilt",
    27: "rabbit", 28: "snake", 29: "tent", 30: "umbrella", 31: "taxi",
    32: "van", 33: "window", 34: "box", 35: "yoyo", 36: "zebra",
}
CARD_FRAMES = 36
CARD = 140  # the card's side; its placeholders repeat these bounds
CARD_BOUNDS = [-CARD / 2, -CARD / 2, CARD, CARD]
# The face pictures are 256 px squares whose drawing fills 92% of them.
FACE_SCALE = CARD / (256 * 0.92)


def face(name, mirrored=False):
    """A face of the card, a drawn picture of 256 px, centred on the origin and filling the card."""
    half = 128 * FACE_SCALE
    return {"kind": "bitmap", "image": "assets/images/words/%s.png" % name, "smoothing": True,
            "x": half if mirrored else -half, "y": -half, "scaleX": -FACE_SCALE if mirrored else FACE_SCALE,
            "scaleY": FACE_SCALE}


def card_pictures():
    """Frame n shows the picture of identifier n on a bright plate (frames below 19 stay empty, no game uses
    them); the picture is mirrored, as the open card is."""
    r = CARD / 2
    kids = [shape([rrect(-r + 2, -r + 2, CARD - 4, CARD - 4, 18, "#FFFDF4", ln=line(5, "#52B848"))],
                  frames=[19, CARD_FRAMES])]
    for frame, word in sorted(CARD_WORDS.items()):
        kids.append(shape([{"image": "assets/images/words/" + word + ".png", "box": [-56, -56, 112, 112]}],
                          sx=-1, frames=frame))
    return {"frames": CARD_FRAMES, "script": "stop", "children": kids}


def audio_card():
    kids = [face("cardBack"), clip("AudioCardPictures", frames=None), instance(GAMES + "GamesAnimation",
                                                                              "GamesAnimation"),
            face("cardFront", mirrored=True)]
    return {"class": PELMANISM + "AudioCard", "bounds": CARD_BOUNDS, "children": kids}


def pairs_symbols():
    return {"AudioCard": audio_card(), "AudioCardPictures": card_pictures()}
