"""Turns a reading written with its items marked into timed karaoke items.

The text marks each text item with brackets, "[nut]", in reading order; the brackets are not part of the
page text. Between the brackets:
  {P:nest}     a stand-alone picture: it grows in a pause, when no text is lit, and the voice names it;
  {P:😋 yum}   the same with a picture that is no word of the picture table: its emoji, then its name;
  {p:nut}      a picture paired with the text item after it: it grows while that piece is lit;
  {p:🐿️ Nan}  the same with an emoji;
Every picture is named: a word of the picture table is drawn as the course draws that word everywhere;
its name must be in the page text (checked by tests/content/test_karaoke.py).
  {=3}     the third bracketed item lit once more, the same characters, later on;
  {~}      (Unit 3) the next bracketed item is lit over the item before it and the pause around it;
  {^}      the pause before the next item is the unit's smallest gap (a word said close after the last).
A bracketed piece of punctuation only ("[!]") is a mark: it lights but is not spoken.

Each item gets a time window from how long it takes to say, then the pauses are stretched so that the
reading starts and ends where the unit's figures say; a few pauses are set exactly (the smallest gap
between two lit pieces, the distance between the two lightings of one piece, pictures close together).
"""

import re
from dataclasses import dataclass, field


@dataclass
class Item:
    kind: str                 # "text" or "picture"
    start: int = 0
    end: int = 0
    string: str = ""
    occurence: int = 1
    picture: int = 0          # from 1
    spoken: str = ""          # what the voice says; empty for a mark


@dataclass
class Picture:
    name: str                 # the word the text names it by
    emoji: str = ""           # empty: the picture table's drawing of the word


@dataclass
class Reading:
    text: str
    pictures: list            # Picture, in picture order
    items: list = field(default_factory=list)


def picture_tag(body):
    first, _, rest = body.partition(" ")
    if rest:
        return Picture(rest, first)
    return Picture(first)


def syllables(words):
    n = 0
    for w in re.findall(r"[A-Za-z']+", words):
        groups = re.findall(r"[aeiouy]+", w.lower())
        k = len(groups)
        if w.lower().endswith("e") and k > 1 and not w.lower().endswith("le"):
            k -= 1
        n += max(1, k)
    return n


def appearances_before(text, s, pos):
    """How many appearances of s start at or before pos, each search one character after the last."""
    count, at = 0, -1
    while True:
        at = text.find(s, at + 1)
        if at < 0 or at > pos:
            return count
        count += 1


def parse(marked):
    """The page text and the tokens in reading order."""
    tokens, plain, i = [], "", 0
    while i < len(marked):
        c = marked[i]
        if c == "[":
            j = marked.index("]", i)
            s = marked[i + 1:j]
            tokens.append(("text", s, len(plain)))
            plain += s
            i = j + 1
        elif c == "{":
            j = marked.index("}", i)
            tag = marked[i + 1:j]
            if tag.startswith("P:"):
                picture = picture_tag(tag[2:])
                tokens.append(("alone", picture, picture.name))
            elif tag.startswith("p:"):
                tokens.append(("paired", picture_tag(tag[2:])))
            elif tag == "^":
                tokens.append(("close",))
            elif tag.startswith("="):
                tokens.append(("again", int(tag[1:])))
            elif tag == "~":
                tokens.append(("over",))
            else:
                raise ValueError("unknown tag {%s}" % tag)
            i = j + 1
            # A tag stands between words: keep the text's spacing as written.
            if plain.endswith(" ") and i < len(marked) and marked[i] == " ":
                i += 1
        else:
            plain += c
            i += 1
    return plain, tokens


def is_mark(s):
    return not re.search(r"[A-Za-z0-9]", s)


def window_for(s, spoken, lo, hi):
    if not spoken:
        return max(lo, 120)
    return max(lo, min(hi, 120 + 330 * syllables(s)))


def layout(marked, first, last, gap, lo, hi, picture_gap=250, fixed=None, again_distance=None, spoken=None):
    """The reading's items. `fixed` sets pauses by slot number (the pause before slot k, from 1);
    `again_distance` is the distance in ms between the two lightings of the piece lit twice."""
    plain, tokens = parse(marked)
    spoken = spoken or {}
    # Text items in reading order, with their occurrence numbers.
    texts = []
    for t in tokens:
        if t[0] == "text":
            s, pos = t[1], t[2]
            texts.append((s, appearances_before(plain, s, pos)))
    # Slots: one time window each, holding a text item (with its paired picture) or a stand-alone picture.
    slots, pictures, pending, over, close, ti = [], [], None, False, [], 0
    for t in tokens:
        if t[0] == "close":
            close.append(len(slots))
            continue
        if t[0] == "paired":
            pictures.append(t[1])
            pending = len(pictures)
        elif t[0] == "alone":
            pictures.append(t[1])
            slots.append({"items": [Item("picture", picture=len(pictures), spoken=t[2])], "w": 520, "kind": "alone"})
        elif t[0] == "over":
            over = True
        elif t[0] in ("text", "again"):
            if t[0] == "text":
                s, occ = texts[ti]
                ti += 1
            else:
                s, occ = texts[t[1] - 1]
            say = "" if is_mark(s) else spoken.get(s, s)
            item = Item("text", string=s, occurence=occ, spoken=say)
            slot = {"items": [], "w": window_for(s, say, lo, hi), "kind": "mark" if not say else "text",
                    "again": t[0] == "again", "over": over}
            if pending:
                slot["items"].append(Item("picture", picture=pending))
                pending = None
            slot["items"].append(item)
            slots.append(slot)
            over = False
    # Pauses before each slot.
    fixed_gaps = {}
    for key, ms in (fixed or {}).items():
        # "before-picture-6": the pause before the slot that holds picture 6.
        number = int(key.split("-")[-1])
        k = next(k for k, s in enumerate(slots) if any(i.kind == "picture" and i.picture == number for i in s["items"]))
        fixed_gaps[k] = ms
    for k in close:
        fixed_gaps[k] = gap
    marks = [k for k, s in enumerate(slots) if s["kind"] == "mark" and k > 0 and slots[k - 1]["kind"] != "alone"]
    if marks and gap is not None and marks[0] not in fixed_gaps:
        fixed_gaps[marks[0]] = gap
    overs = [k for k, s in enumerate(slots) if s.get("over")]
    if overs:
        # The piece before it, then 50 ms, then the paired piece; it reaches 520 ms past that one and the
        # next piece comes 1510 ms after it; it is itself no slot of the row.
        k = overs[0]
        slots[k - 1]["w"] = min(slots[k - 1]["w"], hi - 630)
        fixed_gaps[k - 1] = 50
        fixed_gaps[k] = 0
        fixed_gaps[k + 1] = 520 + 1510
    has_picture = [any(i.kind == "picture" for i in s["items"]) for s in slots]
    gaps = [0.0] * len(slots)
    for k in range(1, len(slots)):
        s = slots[k]
        if k in fixed_gaps:
            gaps[k] = fixed_gaps[k]
        elif s["kind"] == "alone" or slots[k - 1]["kind"] == "alone" or (has_picture[k] and has_picture[k - 1]):
            gaps[k] = picture_gap
        elif s["kind"] == "mark":
            gaps[k] = max(80, (gap or 0) + 40)
        else:
            gaps[k] = 240
    widths = [0 if k in overs else s["w"] for k, s in enumerate(slots)]
    free = [k for k in range(1, len(slots)) if k not in fixed_gaps]
    span = last - first

    def used(ks):
        return sum(gaps[k] for k in ks)

    againk = [k for k, s in enumerate(slots) if s.get("again")]
    if again_distance and againk:
        j = againk[0]
        target = slots[j]["items"][-1]
        i = next(k for k, s in enumerate(slots) if k < j and s["items"][-1].string == target.string
                 and s["items"][-1].occurence == target.occurence)
        inside = [k for k in free if i < k <= j]
        outside = [k for k in free if k not in inside]
        fixed_inside = sum(widths[i:j]) + sum(gaps[k] for k in range(i + 1, j + 1) if k not in inside)
        a = (again_distance - fixed_inside) / used(inside)
        budget = span - sum(widths) - sum(gaps[k] for k in range(1, len(slots)) if k not in free) - a * used(inside)
        b = budget / used(outside)
        for k in inside:
            gaps[k] *= a
        for k in outside:
            gaps[k] *= b
    else:
        budget = span - sum(widths) - sum(gaps[k] for k in range(1, len(slots)) if k not in free)
        scale = budget / used(free)
        for k in free:
            gaps[k] *= scale
    # Times: each start rounded from the exact layout, so rounding never piles up.
    t = float(first)
    items = []
    for k, s in enumerate(slots):
        if s.get("over"):
            prev = slots[k - 1]
            s["start"], s["end"] = prev["start"] - 110, prev["end"] + 520
        else:
            t += gaps[k]
            s["start"] = round(t)
            s["end"] = s["start"] + s["w"]
            t += s["w"]
        for it in s["items"]:
            it.start, it.end = s["start"], s["end"]
            items.append(it)
    last_slot = [s for s in slots if not s.get("over")][-1]
    shift = last - last_slot["end"]
    for it in last_slot["items"]:
        it.start += shift
        it.end += shift
    return Reading(plain.strip(), pictures, items)


def figures(r):
    texts = [i for i in r.items if i.kind == "text"]
    pics = [i for i in r.items if i.kind == "picture"]
    paired = alone = 0
    for n, it in enumerate(r.items):
        if it.kind != "picture":
            continue
        nxt = r.items[n + 1] if n + 1 < len(r.items) else None
        if nxt and nxt.kind == "text" and (nxt.start, nxt.end) == (it.start, it.end):
            paired += 1
        elif not any(t.start <= it.end and it.start <= t.end for t in texts):
            alone += 1
    by_time = sorted(texts, key=lambda i: i.start)
    gaps = [b.start - a.end for a, b in zip(by_time, by_time[1:])]
    return {
        "items": len(r.items), "texts": len(texts), "pictures": len(pics), "paired": paired, "alone": alone,
        "distinct": len({t.string for t in texts}), "occurrences": sorted({t.occurence for t in texts}),
        "first": min(i.start for i in r.items), "last": max(i.end for i in r.items),
        "smallest gap": min(gaps), "windows": (min(i.end - i.start for i in r.items), max(i.end - i.start for i in r.items)),
    }
