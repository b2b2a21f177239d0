"""The karaoke readings of the thirteen units: little chants to read along with, each piece lighting up
as the voice reads it and the pictures growing as they are named (a picture that grows in a pause of the
text is named in that pause). The marks are explained in
reading_layout.py; the figures each unit's list keeps are in tests/content/test_karaoke.py."""

import re

from reading_layout import layout

EARLY = {"lo": 90, "hi": 990, "picture_gap": 250}     # Units 1 to 7
LATE = {"lo": 190, "hi": 1175, "picture_gap": 300}    # Units 8 to 13

READINGS = {
    # Nan the squirrel cracks her nuts one by one.
    1: dict(EARLY, first=3190, last=22780, gap=50, spoken={"Crack! A": "Crack! | /ah/"}, marked=(
        "{p:🐿️ Nan}[Nan has nuts]. [Crack! A] {^}{p:nut}[nut]!\n[Nan has nuts]. [Crack! A] {^}{p:nut}[nut]! "
        "[Yum]!\n{P:🐿️ Nan}[Nan has nuts]. [Crack! A] {^}{p:nut}[nut]!\n[Nan has nuts]. [Crack! A] "
        "{^}[nut]!\n{P:nut}[Nan has nuts]. [Crack! A] {^}{p:nut}[nut]! {P:😋 yum} [Yum], [yum]!")),
    2: dict(EARLY, breaks=[2, 3], first=4370, last=22480, gap=60, marked=(
        "[Oh][!] {p:ox}[An ox] [on] {p:box}[a box][!] {P:ox} [An ox] [on] {p:🪨 rock}[a rock][!] {P:box} "
        "{p:ox}[An ox] [on] [a box][!]")),
    # Pip is a pig: the picture of the pig grows as "pig" is read.
    3: dict(EARLY, breaks=[1, 2], first=3700, last=14480, gap=None, marked=(
        "[Pip the] {p:🐷 pig}[pig]{~}[!] [Pip the] [pig] [pops a pea][!] [Pip the] {p:🐷 pig}[pig] "
        "{p:🫛 pea}[pops a pea]!")),
    4: dict(EARLY, breaks=[1, 2], first=3660, last=15000, gap=90, marked=(
        "{p:queen}[The queen] [is quiet][.] {P:🤫 quiet} {p:🤫 quiet}[Quiet], [queen][!] {P:queen} [The queen] "
        "{P:🤫 quiet} [is quiet], {P:queen} [queen]!")),
    5: dict(EARLY, breaks=[1, 2, 3], first=5520, last=20020, gap=40, again_distance=3240, marked=(
        "{p:robot}[Red robot] [runs][.] {p:rabbit}[Red rabbit] [runs][.] {P:rabbit} {=5} {p:robot}[Red robot] "
        "[runs][.] {P:robot} [Go], {p:🏃 run}[run][!]")),
    6: dict(EARLY, breaks=[1, 2], first=6760, last=20770, gap=30, spoken={"Sss": "@s"}, marked=(
        "{p:seal}[Six seals] [sit in] [the sun][.] {P:seal} {p:snake}[Six snakes] [sit in] {P:six} {p:sun}[the sun][.] "
        "{P:snake} [Sss][.]")),
    # A clock ticks, then someone taps on the drum.
    7: dict(EARLY, first=5380, last=22775, gap=35, marked=(
        "{p:⏰ tick}[Tick], [tock][!] {P:⏰ tick} {p:⏰ tick}[Tick], [tock][!] {P:⏰ tock} {p:⏰ tick}[Tick][!]\n"
        "{P:🥁 tap}{p:🥁 tap}[Tap, tap][!] [Tap, tap], [tap], {P:👏 tap} {p:🥁 tap}[tap][!]")),
    8: dict(LATE, breaks=[1, 2], first=3815, last=15890, gap=10, marked=(
        "{p:up}[Up], [up], [up][!] {P:up} [Under my] {p:umbrella}[umbrella][!] {P:umbrella} {p:up}[Up], [up][!] "
        "{P:umbrella}")),
    # The van goes by and comes back; the voice names the pictures, then the van goes once more.
    9: dict(LATE, breaks=[1, 2], first=4050, last=21210, gap=50, again_distance=4280, marked=(
        "{p:van}[The van] [goes] [vroom][!] {p:violin}[The violin] [goes] {p:🎶 la}[la, la][!] "
        "{p:van}[The van] [goes] [vroom][!] {P:van} {P:violin} {=11}")),
    10: dict(LATE, first=3910, last=24600, gap=15, marked=(
        "{p:💃 wiggle}[We wiggle][!] [We] {p:👋 wave}[wave], [wave], {p:👋 wave}[wave][!]\n{p:💃 wiggle}[We wiggle][!] "
        "[We] {p:👋 wave}[wave], [wave], [wave][!]\n{p:🤩 Wow}[Wow]!")),
    11: dict(LATE, first=4980, last=22005, gap=55, again_distance=9545, marked=(
        "{p:fox}[A fox] {p:box}[in a box][:] [fox], [box][!] {P:fox} {p:six}[Six][!]\n{=1}{P:box}[A fox] "
        "[in a box][:] {P:fox} [Six] [foxes], {p:fox}[fox]!")),
    12: dict(LATE, breaks=[2, 4], first=6100, last=21270, gap=10, fixed={"before-picture-6": 70, "before-picture-8": 50}, marked=(
        "{p:👍 Yes}[Yes][!] {p:yoyo}[A yoyo][.] {p:🙌 Yes}[Yes][!] {p:yacht}[A yacht][.] {P:yoyo} {P:yacht} "
        "{P:yogurt} {p:😋 yum}[Yum], [yum], [yogurt][!]")),
    13: dict(LATE, breaks=[2], first=6840, last=19340, gap=25, marked=(
        "{p:⚡ zap}[Zip], [zap][!] {p:zebra}[A zebra] [at the zoo][.] {P:zoo} [Zip], [zap][!] {P:⚡ zap} "
        "{p:💨 zoom}[Zoom][.] {P:💨 zoom}")),
}


def reading(unit):
    spec = dict(READINGS[unit])
    marked = spec.pop("marked")
    breaks = spec.pop("breaks", ())
    r = layout(marked, **spec)
    # A new line after the sentences named: a space becomes a line break, so no piece moves.
    ends = [m.end() for m in re.finditer(r"[.!?] ", r.text)]
    for n in breaks:
        at = ends[n - 1] - 1
        r.text = r.text[:at] + "\n" + r.text[at + 1:]
    return r
