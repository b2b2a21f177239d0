"""Structural checks of the library movie description: what the component classes look up in their artwork.

Each check returns a list of problems ("<symbol>: what is wrong"); an empty list means the artwork holds what
the code finds by type, order, frame and text field.
"""

BAR = "vu.tamble.display.buttonbar."
BAR_BUTTON = BAR + "buttons.TambleButtonBarButton"
SUB_MENU = BAR + "buttons.SubMenuButton"
NAVI = BAR + "buttons.ButtonBarNaviButton"
PLAYER = "vu.tamble.display.components.audioplayer."
QUIT = "orvo.vellix.display.titlebar.QuitButton"


def span(child, frames):
    f = child.get("frames")
    if f is None:
        return (1, frames)
    if isinstance(f, list):
        return (f[0], f[1])
    return (f, f)


def class_of(child, symbols):
    if "class" in child:
        return child["class"]
    s = child.get("symbol")
    return symbols.get(s, {}).get("class") if s else None


def by_class(symbols, name):
    for sname, sym in symbols.items():
        if sym.get("class") == name:
            return sname, sym
    return None, None


def on_frame(sym, frame):
    frames = sym.get("frames", 1)
    return [c for c in sym.get("children", []) if span(c, frames)[0] <= frame <= span(c, frames)[1]]


def extent(sym, symbols, frame=1):
    """Rough bounds of a symbol's drawing on one frame: enough to see where its registration point lies."""
    xs, ys = [], []

    def add(x, y):
        xs.append(x)
        ys.append(y)

    for c in on_frame(sym, frame):
        ox, oy = c.get("x", 0), c.get("y", 0)
        sx, sy = c.get("scaleX", 1), c.get("scaleY", 1)
        if c["kind"] == "shape":
            for it in c["items"]:
                if "circle" in it:
                    cx, cy, r = it["circle"]
                    add(ox + sx * (cx - r), oy + sy * (cy - r))
                    add(ox + sx * (cx + r), oy + sy * (cy + r))
                for k in ("rect", "roundRect", "ellipse"):
                    if k in it:
                        x, y, w, h = it[k][:4]
                        add(ox + sx * x, oy + sy * y)
                        add(ox + sx * (x + w), oy + sy * (y + h))
        elif c["kind"] == "text":
            add(ox, oy)
            add(ox + c["width"], oy + c["height"])
    if not xs:
        return None
    return min(xs), min(ys), max(xs), max(ys)


def centred(sym, symbols, name, tolerance=6):
    e = extent(sym, symbols)
    if not e:
        return [name + ": draws nothing on frame 1"]
    cx, cy = (e[0] + e[2]) / 2, (e[1] + e[3]) / 2
    if abs(cx) > tolerance or abs(cy) > tolerance:
        return ["%s: registration point should be its visual centre, the drawing's centre is at (%.0f, %.0f)"
                % (name, cx, cy)]
    return []


def check_frames(sym, name, count):
    if sym.get("frames", 1) < count:
        return ["%s: needs %d frames, has %d" % (name, count, sym.get("frames", 1))]
    out = []
    for f in range(1, count + 1):
        if not on_frame(sym, f):
            out.append("%s: frame %d shows nothing" % (name, f))
    return out


def check_bar(symbols):
    name, bar = by_class(symbols, BAR + "TambleButtonBar")
    if not bar:
        return ["TambleButtonBar: no symbol carries the bar class"]
    out = []
    kids = bar["children"]
    buttons = [c for c in kids if class_of(c, symbols) == BAR_BUTTON]
    if len(buttons) != 8:
        out.append("%s: needs 8 bar buttons, has %d" % (name, len(buttons)))
    xs = [b.get("x", 0) for b in buttons]
    if xs != sorted(xs):
        out.append("%s: bar buttons should stand left to right in their display order" % name)
    if len([c for c in kids if class_of(c, symbols) == SUB_MENU]) != 1:
        out.append("%s: needs exactly one sub-menu button" % name)
    navi = [c for c in kids if class_of(c, symbols) == NAVI]
    if len(navi) != 4:
        out.append("%s: needs 4 shortcut buttons, has %d" % (name, len(navi)))
    for c in navi:
        if not 123 <= c.get("y", 0) <= 203:
            out.append("%s: shortcut %s should sit in the strip the rise uncovers (y 123 to 203)"
                       % (name, c["symbol"]))
    for c in buttons + navi + [c for c in kids if class_of(c, symbols) == SUB_MENU]:
        sym = symbols[c["symbol"]]
        out += check_frames(sym, c["symbol"], 3)
        out += centred(sym, symbols, c["symbol"])
    return out


def fields(sym, frame):
    return [c for c in on_frame(sym, frame) if c["kind"] == "text"]


def check_titlebar(symbols):
    name, tb = by_class(symbols, "vu.tamble.display.titlebar.TambleTitlebar")
    if not tb:
        return ["TambleTitlebar: no symbol carries the title bar class"]
    out = check_frames(tb, name, 4)
    quits = [c for c in tb["children"] if class_of(c, symbols) == QUIT]
    if len(quits) != 1 or span(quits[0], tb.get("frames", 1)) != (1, 4):
        out.append("%s: needs one quit button standing on frames 1 to 4" % name)
    if len(fields(tb, 2)) != 2:
        out.append("%s: frame 2 needs two text fields" % name)
    if len(fields(tb, 4)) != 1:
        out.append("%s: frame 4 needs one text field" % name)
    for f in (1, 3):
        if fields(tb, f):
            out.append("%s: frame %d holds no text field (no mode writes there)" % (name, f))
    return out


def check_player(symbols):
    out = []
    name, pl = by_class(symbols, PLAYER + "TambleAudioPlayer")
    if not pl:
        return ["TambleAudioPlayer: no symbol carries the player class"]
    need = ["buttons.AudioPlayerPlayButton", "buttons.AudioPlayerStopButton",
            "progresscontrol.AudioPlayerProgressControl", "volumecontrol.AudioPlayerVolumeControl"]
    got = [class_of(c, symbols) for c in pl["children"]]
    for n in need:
        if PLAYER + n not in got:
            out.append("%s: has no %s" % (name, n.split(".")[-1]))
    pname, pc = by_class(symbols, PLAYER + "progresscontrol.AudioPlayerProgressControl")
    if pc:
        shapes = [c for c in pc["children"] if c["kind"] == "shape"]
        if not shapes or extent({"children": [shapes[0]]}, symbols)[0] != 0:
            out.append("%s: the first plain shape is the guide bar and starts at x 0" % pname)
        kinds = [class_of(c, symbols) for c in pc["children"]]
        for n in ("AudioPlayerHandle", "AudioPlayerProgressBar"):
            if PLAYER + "progresscontrol." + n not in kinds:
                out.append("%s: has no %s" % (pname, n))
    bname, bar = by_class(symbols, PLAYER + "progresscontrol.AudioPlayerProgressBar")
    if bar and extent(bar, symbols)[0] != 0:
        out.append("%s: is drawn from x 0, so its width shows the played part" % bname)
    hname, handle = by_class(symbols, PLAYER + "progresscontrol.AudioPlayerHandle")
    if handle:
        out += check_frames(handle, hname, 2) + centred(handle, symbols, hname)
    vname, vc = by_class(symbols, PLAYER + "volumecontrol.AudioPlayerVolumeControl")
    if vc:
        kinds = [class_of(c, symbols) for c in vc["children"]]
        steps = [k for k in kinds if k == PLAYER + "volumecontrol.AudioPlayerVolumeIndicator"]
        if len(steps) != 5:
            out.append("%s: needs five volume steps, has %d" % (vname, len(steps)))
        if PLAYER + "volumecontrol.AudioPlayerVolumeButton" not in kinds:
            out.append("%s: has no volume button" % vname)
    for cls, count in (("buttons.AudioPlayerPlayButton", 3), ("buttons.AudioPlayerStopButton", 3),
                       ("volumecontrol.AudioPlayerVolumeButton", 3),
                       ("volumecontrol.AudioPlayerVolumeIndicator", 2)):
        sname, sym = by_class(symbols, PLAYER + cls)
        if sym:
            out += check_frames(sym, sname, count)
    return out


def check_quit_screen(symbols):
    name, qs = by_class(symbols, "vu.tamble.display.screens.TambleQuitScreen")
    if not qs:
        return ["TambleQuitScreen: no symbol carries the quit screen class"]
    out = []
    buttons = [c for c in qs["children"] if c["kind"] == "instance"]
    if len(buttons) != 2:
        out.append("%s: needs a yes and a no button, has %d buttons" % (name, len(buttons)))
    e = extent(qs, symbols)
    if e[:2] != (0, 0) or e[2] < 1024 or e[3] < 768:
        out.append("%s: should cover the whole 1024 by 768 window" % name)
    return out


def check_menus(symbols):
    menus = "vu.tamble.containers.menus."
    out = []
    name, unit = by_class(symbols, menus + "home.HomeUnitButton")
    if unit:
        out += check_frames(unit, name, 13) + centred(unit, symbols, name)
        first = [c for c in unit["children"] if c["kind"] == "text"][:1]
        if not first or span(first[0], unit["frames"]) != (1, 13):
            out.append("%s: the first text field must stand on all 13 frames" % name)
    name, navi = by_class(symbols, menus + "home.HomeNaviButton")
    if navi:
        out += check_frames(navi, name, 8)
    for cls in ("games.GamesMenuButton", "song.SongMenuButton", "dictionary.DictionaryMenuButton",
                "activitybook.ActivityMenuButton"):
        sname, sym = by_class(symbols, menus + cls)
        if not sym:
            out.append("%s: no symbol" % cls)
            continue
        if not [c for c in sym["children"] if c["kind"] == "text"]:
            out.append("%s: needs a text field for its label" % sname)
        out += centred(sym, symbols, sname)
    name, lesson = by_class(symbols, menus + "lesson.LessonNaviButton")
    if lesson:
        out += centred(lesson, symbols, name)
    return out


def check_page_components(symbols):
    out = []
    icon = "orvo.vellix.display.components.buttons.misc.ButtonIcon"
    iname, isym = by_class(symbols, icon)
    if isym:
        out += check_frames(isym, iname, 2)
    for cls in ("SolutionButton", "ReturnButton"):
        name, sym = by_class(symbols, "vu.tamble.display.components.buttons." + cls)
        if not sym:
            continue
        out += check_frames(sym, name, 3)
        icons = [c for c in sym["children"] if class_of(c, symbols) == icon]
        if len(icons) != 1 or span(icons[0], sym.get("frames", 1)) != (1, 3):
            out.append("%s: needs one icon standing on frames 1 to 3" % name)
    for cls, count in (("vu.tamble.display.components.buttons.SoundButton", 3),
                       ("vu.tamble.containers.exercises.color.ColorButton", 6)):
        name, sym = by_class(symbols, cls)
        if sym:
            out += check_frames(sym, name, count)
    name, dot = by_class(symbols, "vu.tamble.containers.activities.karaokesong.KaraokeDot")
    if dot:
        e = extent(dot, symbols)
        if abs(e[0] + e[2]) > 2 or abs(e[3]) > 2:
            out.append("%s: registration point should be its bottom centre" % name)
    return out


def check_references(symbols):
    out = []

    def walk(kids, owner):
        for c in kids:
            if "symbol" in c and c["symbol"] not in symbols:
                out.append("%s: places unknown symbol %s" % (owner, c["symbol"]))
            if "children" in c:
                walk(c["children"], owner)

    for n, s in symbols.items():
        walk(s.get("children", []), n)
    return out


def check(library):
    symbols = library["symbols"]
    out = []
    if library.get("documentClass") != "vu.tamble.library.Library":
        out.append("library: the document class must be vu.tamble.library.Library")
    for fn in (check_references, check_bar, check_titlebar, check_player, check_quit_screen, check_menus,
               check_page_components):
        out += fn(symbols)
    return out
