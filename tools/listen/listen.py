#!/usr/bin/env python3
"""A listener for the course's recordings: a speech recogniser's forced choice and a few measures.

The recogniser is the Debian pocketsphinx command line with its US English model. A sound is scored by
forced choice: a grammar whose only words are the candidates, each spelt in the model's phones, so the
decoder must say which candidate the audio is closest to. The same input always gives the same answer.

The measures work on the decoded samples (44.1 kHz mono, from ffmpeg):
  noise band   energy above 3 kHz against the whole, in dB
  voicing      share of the heard 10 ms frames whose 30 ms window has a clear pitch (autocorrelation)
  after stop   voiced frames after a stop's burst

Usage:
  listen.py report [--assets DIR]       the table of what the recogniser hears, and the measures
  listen.py check-sounds [--assets DIR] fails when too few isolated letter sounds are heard as themselves
  listen.py check-measures [--assets DIR]
  listen.py check-interjections [--assets DIR]   "Sss", "Shh", "Hmm" and the like said as sounds, not spelt
  listen.py check-pace [--assets DIR]   scene bubbles, spots, clues and page audio at most 170 words a minute
  listen.py hear FILE...                 what each file is heard as, among the 26 letter sounds
"""

import argparse
import array
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
# The asset tables as the build put them together (hand-written and generated); --tables names another.
TABLES = ROOT / "build/default/sources/assets"
MODEL = Path("/usr/share/pocketsphinx/model/en-us")
DICT = MODEL / "cmudict-en-us.dict"
DECODER = "pocketsphinx_continuous"

# The sound each letter teaches, in the recogniser's phones. c and k share /k/; a hearing of either is
# right for both.
LETTER_SOUNDS = {
    "a": "AE", "b": "B", "c": "K", "d": "D", "e": "EH", "f": "F", "g": "G", "h": "HH", "i": "IH",
    "j": "JH", "k": "K", "l": "L", "m": "M", "n": "N", "o": "AA", "p": "P", "q": "K W", "r": "R",
    "s": "S", "t": "T", "u": "AH", "v": "V", "w": "W", "x": "K S", "y": "Y", "z": "Z",
}

# The word whose start holds each fricative as the voice says it in a word.
ONSET_WORDS = {"f": "fish", "s": "sun", "v": "van", "z": "zoo"}
VOICELESS = "fhkpst"
VOICELESS_STOPS = "kpt"
NZ = "nopqrstuvwxyz"


def decode(path, rate=44100):
    """The samples of an audio file, mono floats at `rate`."""
    raw = subprocess.run(["ffmpeg", "-loglevel", "error", "-i", str(path), "-ac", "1", "-ar", str(rate),
                          "-f", "s16le", "-"], check=True, capture_output=True).stdout
    a = array.array("h")
    a.frombytes(raw[: len(raw) // 2 * 2])
    return [v / 32768.0 for v in a]


def write_wav16(samples, path):
    """16 kHz mono 16-bit wav, as the recogniser wants it, with 0.3 s of quiet either side."""
    pad = [0.0] * 4800
    data = array.array("h", (max(-32767, min(32767, int(v * 32767))) for v in pad + samples + pad))
    import wave
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(16000)
        w.writeframes(data.tobytes())


class Recogniser:
    """Forced choice among fixed candidates, one decoder run per file. A candidate is its phones, or a list
    of words' phones (a pause may fall between words, never inside one)."""

    count = 0

    def __init__(self, candidates, work):
        if shutil.which(DECODER) is None or not MODEL.is_dir():
            raise SystemExit("the recogniser is missing: install the Debian packages pocketsphinx and "
                             "pocketsphinx-en-us")
        self.work = Path(work)
        self.names = {}
        lines, rules = [], []
        seen = {}
        for name, phones in candidates.items():
            words = [phones] if isinstance(phones, str) else list(phones)
            key = re.sub(r"[^a-z0-9]", "_", name.lower())
            if tuple(words) in seen:  # one entry per sound: c and k are one choice
                self.names[key] = seen[tuple(words)]
                continue
            seen[tuple(words)] = name
            self.names[key] = name
            tokens = [key] + [f"{key}__{i}" for i in range(1, len(words))]
            for t, w in zip(tokens, words):
                lines.append(f"{t} {w}")
            rules.append("( " + " ".join(tokens) + " )")
        Recogniser.count += 1
        tag = str(Recogniser.count)
        self.dict = self.work / f"cand{tag}.dict"
        self.dict.write_text("\n".join(lines) + "\n")
        self.grammar = self.work / f"cand{tag}.jsgf"
        self.grammar.write_text("#JSGF V1.0;\ngrammar cand;\npublic <cand> = " + " | ".join(rules) + ";\n")

    def hear(self, samples16):
        wav = self.work / "in.wav"
        write_wav16(samples16, wav)
        out = subprocess.run([DECODER, "-infile", str(wav), "-hmm", str(MODEL / "en-us"), "-dict",
                              str(self.dict), "-jsgf", str(self.grammar), "-remove_silence", "no",
                              "-cmn", "batch", "-logfn", os.devnull],
                             capture_output=True, text=True).stdout.split()
        return self.names.get(out[0], out[0]) if out else None


def resample16(samples):
    """44.1 kHz to 16 kHz by linear steps after a light low-pass (enough for the recogniser's bands)."""
    lp = lowpass(samples, 7000.0)
    n = int(len(lp) * 16000 / 44100)
    out = []
    for i in range(n):
        x = i * 44100 / 16000
        j = int(x)
        f = x - j
        a = lp[j]
        b = lp[j + 1] if j + 1 < len(lp) else a
        out.append(a + (b - a) * f)
    return out


def biquad(samples, fc, high, rate=44100, passes=2):
    w = math.tan(math.pi * fc / rate)
    q = math.sqrt(0.5)
    n = 1.0 / (1.0 + w / q + w * w)
    if high:
        b0 = n
        b1 = -2 * b0
    else:
        b0 = w * w * n
        b1 = 2 * b0
    b2 = b0
    a1 = 2 * (w * w - 1) * n
    a2 = (1 - w / q + w * w) * n
    out = list(samples)
    for _ in range(passes):
        x1 = x2 = y1 = y2 = 0.0
        for i, x in enumerate(out):
            y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1, y2, y1 = x1, x, y1, y
            out[i] = y
    return out


def lowpass(samples, fc, rate=44100):
    return biquad(samples, fc, False, rate)


def highpass(samples, fc, rate=44100):
    return biquad(samples, fc, True, rate)


def energy(samples, a=0, b=None):
    b = len(samples) if b is None else b
    return sum(v * v for v in samples[a:b]) + 1e-20


def db(x):
    return 10.0 * math.log10(max(x, 1e-20))


def frame_levels(samples, hop):
    return [db(energy(samples, i, i + hop) / hop) for i in range(0, len(samples) - hop + 1, hop)]


def heard_span(samples, hop, drop=30.0):
    """Sample range from the first to the last frame within `drop` dB of the loudest."""
    lv = frame_levels(samples, hop)
    top = max(lv)
    idx = [i for i, v in enumerate(lv) if v >= top - drop]
    return idx[0] * hop, (idx[-1] + 1) * hop


def band_db(samples, a=0, b=None):
    """Energy above 3 kHz against the whole, over [a, b)."""
    b = len(samples) if b is None else b
    seg = samples[max(0, a - 2000):b]  # a little before, so the filter has settled
    hp = highpass(seg, 3000.0)
    off = min(2000, a)
    return db(energy(hp, off) / energy(seg, off))


def voiced_frames(samples, rate=44100):
    """(heard, voiced) per 10 ms frame: heard within 35 dB of the loudest frame, voiced when the 30 ms
    window around it (low-passed, taken at 11 kHz) repeats at a pitch of 75 to 400 Hz."""
    lp = lowpass(samples, 1000.0)[::4]
    r = rate / 4
    hop = int(r / 100)
    win = int(r * 0.03)
    full = frame_levels(samples, hop * 4)
    top = max(full)
    lo, hi = int(r / 400), int(r / 75)
    out = []
    for k, level in enumerate(full):
        heard = level >= top - 35.0
        c = k * hop + hop // 2
        a = max(0, c - win // 2)
        x = lp[a:a + win]
        voiced = False
        if heard and len(x) == win:
            e0 = sum(v * v for v in x)
            # The low band must carry the frame: a hiss has almost nothing below 1 kHz.
            whole = energy(samples, a * 4, a * 4 + win * 4)
            if e0 > 1e-12 and e0 / whole > 0.05:
                best = 0.0
                for lag in range(lo, hi + 1):
                    num = sum(x[i] * x[i + lag] for i in range(win - lag))
                    e1 = sum(v * v for v in x[:win - lag])
                    e2 = sum(v * v for v in x[lag:])
                    s = num / math.sqrt(e1 * e2 + 1e-20)
                    if s > best:
                        best = s
                voiced = best > 0.7
        out.append((heard, voiced))
    return out


def voicing_share(samples):
    frames = voiced_frames(samples)
    heard = [v for h, v in frames if h]
    return sum(heard) / max(1, len(heard))


def vowel_after_burst_ms(samples):
    """Milliseconds of voiced frames after a stop's burst (its loudest 10 ms frame)."""
    frames = voiced_frames(samples)
    lv = frame_levels(samples, 441)
    burst = lv.index(max(lv))
    return 10 * sum(1 for h, v in frames[burst + 1:] if h and v)


def word_onset(samples):
    """The fricative at the start of a word: from the first frame heard (40 dB under the loudest) to the
    vowel, the first frame within 6 dB of the loudest."""
    hop = 441
    lv = frame_levels(samples, hop)
    top = max(lv)
    a = next(i for i, v in enumerate(lv) if v >= top - 40.0)
    b = next(i for i, v in enumerate(lv) if v >= top - 6.0)
    return a * hop, max(b, a + 2) * hop


def pool(assets, name):
    return Path(assets) / "sounds" / "pool" / f"{name}.mp3"


def load_table(path):
    """id -> text of assets/utterances.txt (settings and comments left out)."""
    out = {}
    for line in Path(path).read_text().splitlines():
        line = re.sub(r"(^|\s)#.*", "", line).strip()
        if not line or line.startswith("set "):
            continue
        if ":" in line:
            k, v = line.split(":", 1)
            out[k.strip()] = v.strip()
        else:
            out[line] = line
    return out


def pieces(samples, gap_ms=150):
    """The pieces of a recording between pauses of at least `gap_ms` (level 40 dB under the peak)."""
    hop = 441
    lv = frame_levels(samples, hop)
    top = max(lv)
    loud = [v >= top - 40.0 for v in lv]
    out, start, quiet = [], None, 0
    for i, l in enumerate(loud):
        if l:
            if start is None:
                start = i
            quiet = 0
        elif start is not None:
            quiet += 1
            if quiet * 10 >= gap_ms:
                out.append((start * hop, (i - quiet + 1) * hop))
                start, quiet = None, 0
    if start is not None:
        out.append((start * hop, (len(lv) - quiet) * hop))
    return out


def letter_sound_of(rec, samples):
    return rec.hear(resample16(samples))


def correct(letter, heard):
    return heard is not None and LETTER_SOUNDS.get(heard) == LETTER_SOUNDS[letter]


def score_isolated(rec, assets):
    rows = {}
    for l in LETTER_SOUNDS:
        rows[l] = letter_sound_of(rec, decode(pool(assets, l)))
    return rows


def sound_then_word(table):
    """The recordings that start with a letter's sound then a word: (id, letter)."""
    out = []
    for k, v in table.items():
        m = re.match(r"@([a-z])\s*\|\s*@?[a-zA-Z]", v)
        if m and len(v.split("|")) == 2 and v.split("|")[1].strip() != "@" + m.group(1):
            out.append((k, m.group(1)))
    return out


def score_first_pieces(rec, assets, items):
    res = {}
    for k, l in items:
        s = decode(pool(assets, k))
        p = pieces(s)
        res[k] = (l, letter_sound_of(rec, s[p[0][0]:p[0][1]]) if p else None)
    return res


def score_after_name(rec, assets):
    res = {}
    for l in LETTER_SOUNDS:
        s = decode(pool(assets, l + "LetterSound"))
        p = pieces(s)
        res[l] = letter_sound_of(rec, s[p[-1][0]:p[-1][1]]) if len(p) >= 2 else None
    return res


def dictionary():
    out = {}
    for line in DICT.read_text().splitlines():
        w, *ph = line.split()
        if "(" not in w:
            out.setdefault(w, " ".join(ph))
    return out


def single_words(table):
    """Recordings of one plain word (the pictures' words and the like) with the word it says."""
    words = {}
    for k, v in table.items():
        if re.fullmatch(r"[a-z]+", v) and len(v) > 1:
            words[k] = v
    return words


def score_words(assets, work, table):
    d = dictionary()
    words = {k: w for k, w in single_words(table).items() if w in d}
    rec = Recogniser({w: d[w] for w in set(words.values())}, work)
    return {k: (w, rec.hear(resample16(decode(pool(assets, k))))) for k, w in words.items()}


def measures(assets):
    """Per sound: the measures the tests hold them to."""
    out = {}
    for l, w in ONSET_WORDS.items():
        s = decode(pool(assets, l))
        a, b = heard_span(s, 441)
        ws = decode(pool(assets, w))
        wa, wb = word_onset(ws)
        out.setdefault(l, {})["band"] = band_db(s, a, b)
        out[l]["word band"] = band_db(ws, wa, wb)
    for l in VOICELESS:
        s = decode(pool(assets, l))
        out.setdefault(l, {})["voiced"] = voicing_share(s)
    for l in VOICELESS_STOPS + "qx":
        s = decode(pool(assets, l))
        out.setdefault(l, {})["vowel ms"] = vowel_after_burst_ms(s)
    return out


def espeak_reference(work, rec):
    """The same forced choices over a plain reference synthesiser's sounds and words."""
    if shutil.which("espeak-ng") is None:
        return None
    ipa = {"a": "a", "b": "b", "c": "k", "d": "d", "e": "E", "f": "f:::", "g": "g", "h": "h::", "i": "I",
           "j": "dZ", "k": "k", "l": "l:::", "m": "m:::", "n": "n:::", "o": "0", "p": "p", "q": "kw",
           "r": "r:::", "s": "s:::", "t": "t", "u": "V", "v": "v:::", "w": "w", "x": "ks", "y": "j",
           "z": "z:::"}
    res = {}
    for l, p in ipa.items():
        wav = Path(work) / "es.wav"
        subprocess.run(["espeak-ng", "-v", "en-us", "-w", str(wav), f"[[{p}]]"], check=True)
        res[l] = letter_sound_of(rec, decode(wav))
    return res


# Words written as a sound drawn out, said as that sound (the generator's rule: a word that repeats a
# letter and, with its repeats taken out, is one of these).
DRAWN_OUT = {"s": "S", "z": "Z", "sh": "SH", "m": "M", "hm": "HH M", "mh": "M HH", "brm": "B ER M", "br": "B ER",
             "gr": "G R", "pst": "P S T", "ps": "P S", "f": "F", "v": "V"}


def drawn_out(word):
    w = re.sub(r"[^a-z]", "", word.lower())
    collapsed = re.sub(r"(.)\1+", r"\1", w)
    return DRAWN_OUT.get(collapsed) if collapsed != w else None


def letter_names():
    out = {}
    for line in (TABLES / "letters.txt").read_text().splitlines():
        if line.startswith("#") or "|" not in line:
            continue
        cols = [c.strip() for c in line.split("|")]
        out[cols[0]] = cols[2].upper()
    return out


def script_places():
    """Where each recording a sound table names is installed, by the name its script is known by."""
    places = {}
    for f in (TABLES / "files").glob("*.txt"):
        for line in f.read_text().splitlines():
            if ":" not in line or line.startswith("#"):
                continue
            folder, names = line.split(":", 1)
            for n in names.split():
                name, _, rid = n.partition("=")
                places.setdefault(rid or name, Path("sounds") / folder.strip().lstrip("/") / f"{name}.mp3")
    return places


def interjection_lines():
    """(where, text, start ms, end ms or None, file) of every line whose text has a drawn-out word."""
    out = []
    for k, v in load_table(TABLES / "utterances.txt").items():
        if any(drawn_out(w) for w in v.split()):
            out.append((k, v, 0, None, Path("sounds/pool") / f"{k}.mp3"))
    places = script_places()
    for f in (TABLES / "scripts").glob("*.script"):
        script, items = None, []
        for line in f.read_text().splitlines() + ["script"]:
            m = re.match(r"(\d+)(?:-(\d+))?\s+(.*)", line.strip())
            if line.startswith("script"):
                for i, (a, b, t) in enumerate(items):
                    if any(drawn_out(w) for w in t.split()) and script in places:
                        nxt = items[i + 1][0] if i + 1 < len(items) else None
                        out.append((f"{script}@{a}", t, a, b or nxt, places[script]))
                script, items = (line.split()[1] if len(line.split()) > 1 else None), []
            elif m:
                items.append((int(m.group(1)), int(m.group(2)) if m.group(2) else None, m.group(3)))
    return out


def check_interjections(assets, work):
    """Each line with a drawn-out word, heard by forced choice between saying it as the sound, spelling it
    letter by letter, and naming its letters once ("ess", "zee")."""
    d = dictionary()
    names = letter_names()
    faults = 0
    for where, text, a, b, path in interjection_lines():
        said, spelt, named = [], [], []
        for w in text.split():
            snd = drawn_out(w)
            plain = re.sub(r"[^a-z']", "", w.lower())
            if snd:
                said.append(snd)
                spelt.append(" ".join(names[c] for c in plain))
                named.append(" ".join(names[c] for c in re.sub(r"(.)\1+", r"\1", plain)))
            elif plain in d:
                for v in (said, spelt, named):
                    v.append(d[plain])
        rec = Recogniser({"said": said, "spelt": spelt, "named": named}, work)
        s = decode(Path(assets) / path)
        s = s[int(a * 44.1):int(b * 44.1) if b else None]
        heard = rec.hear(resample16(s))
        print(f"{where}: \"{text}\" heard " + ("as the sound" if heard == "said" else "as letter names"))
        faults += heard != "said"
    return 1 if faults else 0


def spoken_span_s(samples):
    """Seconds from the first to the last frame heard (40 dB under the loudest)."""
    a, b = heard_span(samples, 441, 40.0)
    return (b - a) / 44100


def pace_groups():
    """The recordings said at a child's pace, by group: id -> (group, text)."""
    lines = (TABLES / "utterances.txt").read_text().splitlines()
    table = load_table(TABLES / "utterances.txt")
    scenes, inside = set(), False
    for line in lines:
        if line.startswith("# >>> the picture scenes"):
            inside = True
        elif line.startswith("# <<< the picture scenes"):
            inside = False
        elif inside and ":" in line and not line.startswith("#"):
            scenes.add(line.split(":", 1)[0].strip())
    out = {}
    for k, v in table.items():
        group = ("scene bubbles" if k in scenes else "story spots" if k.startswith("spot_")
                 else "clues" if re.fullmatch(r"r\d\w+", k) else "page audio" if k.startswith("listen")
                 else "letter presentations" if k.startswith("theLetter") else None)
        if group:
            out[k] = (group, v)
    return out


def words_per_minute(assets):
    """id -> (group, words a minute) of the text of each recording said at a child's pace: its words over the
    time it is heard, less the letter sounds and recordings it refers to and their pauses."""
    ref_s = {}
    out = {}
    for k, (group, text) in pace_groups().items():
        pieces_ = [p.strip() for p in text.split("|")]
        words = sum(len(re.findall(r"[A-Za-z']+", p)) for p in pieces_ if not p.startswith(("@", "/")))
        words -= sum(1 for p in pieces_ if not p.startswith("@") for w in p.split() if drawn_out(w))
        if words == 0:
            continue
        seconds = spoken_span_s(decode(pool(assets, k)))
        for p in pieces_:
            if p.startswith("@"):
                r = p[1:]
                if r not in ref_s:
                    ref_s[r] = spoken_span_s(decode(pool(assets, r)))
                seconds -= ref_s[r] + 0.25
        out[k] = (group, words * 60.0 / max(seconds, 0.1))
    return out


def story_items():
    """(file, start ms, end ms or None, text) of every timed story item, where its script is placed."""
    places = script_places()
    out, script, items = [], None, []
    for line in (TABLES / "scripts/stories.script").read_text().splitlines() + ["script"]:
        m = re.match(r"(\d+)(?:-(\d+))?\s+(.*)", line.strip())
        if line.startswith("script"):
            for i, (a, b, t) in enumerate(items):
                nxt = items[i + 1][0] if i + 1 < len(items) else None
                if script in places:
                    out.append((places[script], a, b or nxt, t))
            script, items = (line.split()[1] if len(line.split()) > 1 else None), []
        elif m:
            items.append((int(m.group(1)), int(m.group(2)) if m.group(2) else None, m.group(3)))
    return out


def story_pace(assets):
    """Words a minute of the stories' narration, its pauses left out: words over the time each item is heard."""
    words, seconds, cache = 0, 0.0, {}
    for path, a, b, text in story_items():
        n = sum(1 for p in text.split() if not p.startswith(("@", "/", "~")) and re.search(r"[A-Za-z]", p)
                and not drawn_out(p))
        if n == 0:
            continue
        if path not in cache:
            cache[path] = decode(Path(assets) / path)
        seg = cache[path][int(a * 44.1):int(b * 44.1) if b else None]
        words += n + sum(1 for p in text.split() if p.startswith("@"))
        seconds += spoken_span_s(seg)
    return words * 60.0 / max(seconds, 0.1)


def pace_table(assets):
    print(f"| stories, without their pauses | {story_pace(assets):.0f} words a minute |")
    rows = words_per_minute(assets)
    groups = {}
    for k, (g, w) in rows.items():
        groups.setdefault(g, []).append((w, k))
    for g, v in sorted(groups.items()):
        v.sort()
        med = v[len(v) // 2][0]
        print(f"| {g} | median {med:.0f} words a minute, {v[0][0]:.0f} to {v[-1][0]:.0f} "
              f"(fastest: {v[-1][1]}) |")
    return rows


def check_pace(assets):
    faults = [(k, w) for k, (g, w) in pace_table(assets).items() if w > 170.0]
    for k, w in sorted(faults):
        print(f"FAULT {k}: {w:.0f} words a minute")
    return 1 if faults else 0


def main():
    global TABLES
    ap = argparse.ArgumentParser()
    ap.add_argument("mode", choices=["report", "check-sounds", "check-measures", "check-interjections", "check-pace",
                                     "hear"])
    ap.add_argument("files", nargs="*")
    ap.add_argument("--assets", default=str(ROOT / "build/default/course/assets"))
    ap.add_argument("--tables", default=str(TABLES), help="the build's sources/assets folder")
    ap.add_argument("--espeak", action="store_true", help="also score the reference synthesiser")
    args = ap.parse_args()
    TABLES = Path(args.tables)
    if not (TABLES / "utterances.txt").is_file():
        ap.error(f"no asset tables in {TABLES}")
    with tempfile.TemporaryDirectory() as work:
        rec = Recogniser({l: p for l, p in LETTER_SOUNDS.items()}, work)
        if args.mode == "hear":
            for f in args.files:
                print(f, letter_sound_of(rec, decode(f)))
            return 0
        if args.mode == "check-sounds":
            return check_sounds(rec, args.assets)
        if args.mode == "check-measures":
            return check_measures(args.assets)
        if args.mode == "check-pace":
            return check_pace(args.assets)
        if args.mode == "check-interjections":
            return check_interjections(args.assets, work)
        return report(rec, args.assets, work, args.espeak)


def check_sounds(rec, assets):
    heard = score_isolated(rec, assets)
    right = [l for l in LETTER_SOUNDS if correct(l, heard[l])]
    confused = [l for l in NZ if heard[l] in NZ and not correct(l, heard[l])]
    for l in LETTER_SOUNDS:
        print(f"{l}: heard as {heard[l]}" + ("" if correct(l, heard[l]) else "  <- wrong"))
    print(f"{len(right)} of 26 heard as themselves")
    ok = len(right) >= 18 and not confused
    if confused:
        print("heard as another of n to z: " + " ".join(f"{l}->{heard[l]}" for l in confused))
    return 0 if ok else 1


def check_measures(assets):
    m = measures(assets)
    faults = []
    for l in "vz":
        d = m[l]["band"] - m[l]["word band"]
        if abs(d) > 6.0:
            faults.append(f"{l}: noise band {m[l]['band']:.1f} dB, in its word {m[l]['word band']:.1f} dB")
    for l in VOICELESS:
        if m[l]["voiced"] >= 0.10:
            faults.append(f"{l}: {100 * m[l]['voiced']:.0f}% voiced")
    for l in VOICELESS_STOPS + "qx":
        if m[l]["vowel ms"] > 0 and l in VOICELESS_STOPS:
            faults.append(f"{l}: {m[l]['vowel ms']} ms voiced after the burst")
    for l, d in sorted(m.items()):
        print(l, " ".join(f"{k}={v:.2f}" if isinstance(v, float) else f"{k}={v}" for k, v in d.items()))
    for f in faults:
        print("FAULT " + f)
    return 1 if faults else 0


def report(rec, assets, work, espeak):
    table = load_table(TABLES / "utterances.txt")
    iso = score_isolated(rec, assets)
    stw = score_first_pieces(rec, assets, sound_then_word(table))
    after = score_after_name(rec, assets)
    words = score_words(assets, work, table)
    n_iso = sum(correct(l, h) for l, h in iso.items())
    n_stw = sum(correct(l, h) for l, h in stw.values())
    n_after = sum(correct(l, h) for l, h in after.items())
    n_words = sum(w == h for w, h in words.values())
    print("| measure | this build |")
    print("|---|---|")
    print(f"| isolated letter sounds recognised as their sound | {n_iso} of 26 |")
    print(f"| the sound in the \"sound, then word\" recordings | {n_stw} of {len(stw)} |")
    print(f"| the sound after the letter's name | {n_after} of 26 |")
    print(f"| single words | {n_words} of {len(words)} |")
    pace_table(assets)
    print()
    print("letter: isolated / after its name")
    for l in LETTER_SOUNDS:
        print(f"  {l}: {iso[l]}{'' if correct(l, iso[l]) else ' x'} / {after[l]}"
              f"{'' if correct(l, after[l]) else ' x'}")
    print("sound, then word, wrong: " + " ".join(f"{k}->{h}" for k, (l, h) in sorted(stw.items())
                                                 if not correct(l, h)))
    print("words, wrong: " + " ".join(f"{k}->{h}" for k, (w, h) in sorted(words.items()) if w != h))
    print()
    check_measures(assets)
    print()
    check_interjections(assets, work)
    if espeak:
        es = espeak_reference(work, rec)
        print(f"reference synthesiser, isolated: {sum(correct(l, h) for l, h in es.items())} of 26: " +
              " ".join(f"{l}->{h}" for l, h in es.items()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
