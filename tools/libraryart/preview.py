"""A preview movie of the library artwork: every look of every symbol as a plain one-frame clip.

Classes are left out, so the preview renders whatever code exists; each page is one sheet for tools/shot.
"""

import copy

from art import STAGE, rect, shape, text, NAVY, circle, YELLOW, rrect, glyph, path
import shell

PLACEMENT_KEYS = ("name", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible")


def _on(child, frame):
    f = child.get("frames")
    if f is None:
        return True
    if isinstance(f, list):
        return f[0] <= frame <= f[1]
    return f == frame


class Flattener:
    def __init__(self, symbols):
        self.src = symbols
        self.out = {}

    def flat(self, name, frame=1, texts=None, drop=()):
        """The name of a one-frame copy of `name` on `frame`, texts set by field name, symbols dropped."""
        texts = texts or {}
        key = "%s@%d" % (name, frame)
        if texts:
            key += "[" + ",".join("%s=%s" % kv for kv in sorted(texts.items())) + "]"
        if drop:
            key += "-" + "-".join(sorted(drop))
        if key in self.out:
            return key
        sym = self.src[name]
        kids = []
        for c in sym.get("children", []):
            if not _on(c, frame):
                continue
            c = copy.deepcopy(c)
            c.pop("frames", None)
            if c["kind"] in ("clip", "instance", "placeholder"):
                if c.get("symbol") in drop:
                    continue
                placed = {k: c[k] for k in PLACEMENT_KEYS if k in c}
                c = dict(kind="clip", symbol=self.flat(c["symbol"], 1), **placed)
            elif c["kind"] == "text" and c.get("name") in texts:
                c["text"] = texts[c["name"]]
            kids.append(c)
        self.out[key] = {"children": kids}
        return key


def movie(symbols):
    fl = Flattener(symbols)
    pages = []

    def place(name, x=0, y=0, frame=1, texts=None, drop=(), scale=1):
        child = {"kind": "clip", "symbol": fl.flat(name, frame, texts, drop), "x": x, "y": y}
        if scale != 1:
            child["scaleX"] = child["scaleY"] = scale
        return child

    def caption(t, x, y, w=200):
        return text(t, x - w / 2, y, w, 30, 18, NAVY, bold=False)

    def mock_page():
        # Something page-like under the shell: sky, hills and a sun.
        return [
            shape([rect(0, 0, 1024, 768, STAGE)]),
            shape([circle(880, 190, 60, YELLOW)]),
            shape([rrect(-100, 470, 700, 500, 250, "#9BE07A"), rrect(420, 500, 800, 500, 260, "#7ED35C")]),
            shape([glyph("\U0001F431", [150, 260, 200, 200], 150), glyph("\U0001F333", [560, 230, 230, 230],
                                                                           190)]),
        ]

    # 1: a lesson page with the whole shell, the player open.
    pages.append(mock_page() + [
        place("Border"),
        place("TambleTitlebar", frame=2, texts={"title": "Unit 3", "subtitle": "Lesson 2"}),
        place("TambleButtonBar", 0, 645),
        place("TambleAudioPlayer", 605, 580),
    ])
    # 2: the sub-menu open: the bar risen by 80, its buttons hidden.
    bar_buttons = tuple(n for n, *_ in shell.BAR_BUTTONS)
    pages.append(mock_page() + [
        place("Border"),
        place("TambleTitlebar", frame=4, texts={"title": "Songs"}),
        place("TambleButtonBar", 0, 565, drop=bar_buttons),
    ])
    # 3: every round button in its three looks (rows: up, down, disabled).
    sheet = [shape([rect(0, 0, 1024, 768, STAGE)])]
    buttons = list(bar_buttons) + ["BarSubMenuButton", "QuitButton"]
    for col, name in enumerate(buttons):
        x = 62 + col * 90
        sheet.append(caption(name.replace("Bar", "").replace("Button", ""), x, 40, 90))
        for row in range(3):
            sheet.append(place(name, x, 130 + row * 110, row + 1))
    player = ["PlayerPlayButton", "PlayerStopButton", "PlayerVolumeButton"]
    for col, name in enumerate(player):
        for row in range(3):
            sheet.append(place(name, 80 + row * 70 + col * 260, 520, row + 1, scale=1.0))
    for f in (1, 2):
        sheet.append(place("PlayerHandle", 820 + f * 50, 520, f))
        sheet.append(place("PlayerVolumeIndicator", 820 + f * 50, 600, f))
    for row in range(3):
        sheet.append(place("QuitYesButton", 200 + row * 150, 650, row + 1, scale=0.7))
        sheet.append(place("QuitNoButton", 650 + row * 120, 650, row + 1, scale=0.7))
    pages.append(sheet)
    # 4: the shortcuts in three looks, and the player panel.
    sheet = [shape([rect(0, 0, 1024, 768, STAGE)])]
    for col, (name, *_r) in enumerate(shell.NAVI_BUTTONS):
        for row in range(3):
            sheet.append(place(name, 135 + col * 250, 80 + row * 90, row + 1))
    sheet.append(place("TambleAudioPlayer", 60, 380))
    sheet.append(place("TambleAudioPlayer", 540, 380))
    sheet.append(place("PlayerProgressBar", 540 + 136, 380 + 24, scale=1))
    pages.append(sheet)
    # 5: the title bar's looks.
    sheet = [shape([rect(0, 0, 1024, 768, STAGE)])]
    looks = [(1, {}), (2, {"title": "Unit 3", "subtitle": "Lesson 2"}),
             (2, {"title": "Zz", "subtitle": "Picture Dictionary"}), (3, {}),
             (4, {"title": "Review 3 (Vv, Ww, Xx, Yy, Zz)"}), (4, {"title": "Extra Check"})]
    for i, (f, texts) in enumerate(looks):
        sheet.append(place("TambleTitlebar", 0, i * 124, f, texts))
    pages.append(sheet)
    # 6: the quit screen over a page.
    pages.append(mock_page() + [
        place("Border"),
        place("TambleTitlebar", frame=3),
        place("TambleButtonBar", 0, 645),
        place("TambleQuitScreen"),
    ])
    # 7: a home page: thirteen units and the sections.
    sheet = [shape([rect(0, 0, 1024, 768, STAGE)]), place("Border"), place("TambleTitlebar", frame=1)]
    for i in range(13):
        row, col = divmod(i, 7)
        x = 110 + col * 134 + (67 if row else 0)
        sheet.append(place("HomeUnitButton", x, 170 + row * 150, i + 1, {"number": str(i + 1)}))
    for i in range(4):
        sheet.append(place("HomeNaviButton", 150 + i * 240, 500, i + 1))
    sheet.append(place("TambleButtonBar", 0, 645, drop=bar_buttons))
    pages.append(sheet)
    # 8: the other menu buttons.
    sheet = [shape([rect(0, 0, 1024, 768, STAGE)])]
    for i in range(8):
        sheet.append(place("HomeNaviButton", 140 + (i % 4) * 245, 80 + (i // 4) * 110, i + 1))
    row = 320
    for i, label in enumerate(("Unit 13", " Game 1")):
        sheet.append(place("GamesMenuButton", 130 + i * 220, row, texts={"label": label}))
    for i, label in enumerate(("Nn", "The Alphabet")):
        sheet.append(place("SongMenuButton", 580 + i * 250, row, texts={"label": label}))
    sheet.append(place("DictionaryMenuButton", 120, row + 110, texts={"label": "Zz"}))
    sheet.append(place("ActivityMenuButton", 340, row + 110, texts={"label": "Review 3"}))
    sheet.append(place("LessonNaviButton", 560, row + 110))
    sheet.append(place("LessonNaviButton", 680, row + 110, scale=0.8))
    pages.append(sheet)

    # 9: the page components: solution and return buttons, replay looks, crayons, the karaoke dot.
    sheet = [shape([rect(0, 0, 1024, 768, STAGE)])]
    for row, name in enumerate(("SolutionButton", "ReturnButton")):
        for f in range(3):
            sheet.append(place(name, 100 + f * 110, 100 + row * 120, f + 1))
    for name, frame, x, y in (("ButtonIcon", 1, 520, 100), ("ButtonIcon", 2, 620, 100)):
        sheet.append(shape([circle(x, y, 36, "#1A6AA0")]))
        sheet.append(place(name, x, y, frame))
    for f in range(3):
        sheet.append(place("SoundButton", 100 + f * 110, 380, f + 1))
    for f in range(6):
        sheet.append(place("ColorButton", 480 + f * 80, 400, f + 1))
    sheet.append(shape([path("M 100 600 Q 250 520 400 600 T 700 600", ln={"thickness": 4,
                                                                           "color": "#0000FF"})]))
    sheet.append(place("KaraokeDot", 250, 560))
    pages.append(sheet)

    children = []
    for p, kids in enumerate(pages):
        children.append({"kind": "clip", "frames": p + 1, "children": kids})
    return {"frames": len(pages), "symbols": dict(sorted(fl.out.items())), "children": children}
