"""The karaoke readings of the thirteen units: little chants to read along with, each piece lighting up
as the voice reads it and the pictures growing as they are named (a picture that grows in a pause of the
text is named in that pause). The marks are explained in
reading_layout.py; the figures each unit's list keeps are in tests/content/test_karaoke.py."""

from reading_layout import layout

EARLY = {"lo": 90, "hi": 990, "picture_gap": 250}     # Units 1 to 7
LATE = {"lo": 190, "hi": 1175, "picture_gap": 300}    # Units 8 to 13

READINGS = {
    1: dict(EARLY, first=3190, last=22780, gap=50, marked=(
        "[Nan has] {p:🐿️}[nuts][!] [nut][!] {P:🪺 nest} {p:🥜}[nuts], [nut][!] [nuts], {p:🌰}[nut][!] {P:🥅 net} "
        "[nuts], [nut][!] {p:👃}[nuts], [nut][!] {P:😋 yum} {p:9️⃣}[Yum]!")),
    2: dict(EARLY, first=4370, last=22480, gap=60, marked=(
        "[Oh][!] {p:🐂}[An ox] [on] {p:📦}[a box][!] {P:🍊 orange} [An ox] [on] {p:🪨}[a rock][!] {P:🫒 olives} "
        "{p:🐙}[An ox] [on] [a box][!]")),
    3: dict(EARLY, first=3700, last=14480, gap=None, marked=(
        "[Pip] {p:🐷}[pops]{~}[!] [Pip] [pops] [a pea][!] [Pip] {p:🫛}[pops] {p:🎈}[a pea]!")),
    4: dict(EARLY, first=3660, last=15000, gap=90, marked=(
        "{p:👸}[The queen] [is quiet][.] {P:❓ what?} {p:🤫}[Quiet], [queen][!] {P:🛏️ bed} [The queen] {P:🦆 quack!} "
        "[is quiet], {P:👑 crown} [queen]!")),
    5: dict(EARLY, first=5520, last=20020, gap=40, again_distance=3240, marked=(
        "{p:🤖}[Red robot] [runs][.] {p:🐰}[Red rabbit] [runs][.] {=5} {P:💍 ring} [Red robot] [runs][.] "
        "{P:🚀 rocket} {p:🏃}[Go], {p:🔴}[run][!]")),
    6: dict(EARLY, first=6760, last=20770, gap=30, spoken={"Sss": "@s"}, marked=(
        "{p:🦭}[Six seals] [sit in] [the sun][.] {P:⭐ star} {p:🐍}[Six snakes] [sit in] {P:6️⃣ six} {p:🌞}[the sun][.] "
        "{P:🐌 slow} [Sss][.]")),
    7: dict(EARLY, first=5380, last=22775, gap=35, marked=(
        "{p:⏰}[Tick], [tock][!] {P:🐯 tiger} {p:🕰️}[Tick], [tock][!] {P:🌳 tree} [Tick], {p:🚕}[tock][!] {P:🍵 tea} "
        "{p:🥁}[tap, tap][!] [tap][!] {P:⛺ tent} {p:👏}[tap]!")),
    8: dict(LATE, first=3815, last=15890, gap=10, marked=(
        "{p:⬆️}[Up], [up], [up][!] {P:🎈 balloon} [Under my] {p:☂️}[umbrella][!] {P:🧸 teddy} {p:🪁}[Up], [up][!] {P:☔ rain}")),
    9: dict(LATE, first=4050, last=21210, gap=50, again_distance=4280, marked=(
        "{p:🚐}[The van] [goes] {p:💨}[vroom][!] {P:🪻 violet} {p:🎻}[The violin] [goes] [la, la][!] {P:🏺 vase} "
        "{p:🚌}[The van] [goes] [vroom][!] {=11}")),
    10: dict(LATE, first=3910, last=24600, gap=15, marked=(
        "{p:🐛}[We wiggle][!] [We] {p:👋}[wave], [wave], {p:🌊}[wave][!] {p:🪱}[We wiggle][!] [We] "
        "{p:🪟}[wave], [wave], [wave][!] {p:🍉}[Wow]!")),
    11: dict(LATE, first=4980, last=22005, gap=55, again_distance=9545, marked=(
        "{p:🦊}[a fox], {p:📦}[a box][.] [fox], [box][!] {P:🐂 ox} {p:6️⃣}[Six][!] {=1} {P:🎁 present} [a fox], "
        "[a box][.] [Six] [foxes], {P:🧸 teddy} {p:✖️}[fox]!")),
    12: dict(LATE, first=6100, last=21270, gap=10, fixed={"before-picture-6": 70, "before-picture-8": 50}, marked=(
        "{p:👍}[Yes][!] {p:🪀}[A yoyo][.] {p:🙌}[Yes][!] {p:⛵}[A yacht][.] {P:☀️ yellow} {P:🍋 yellow} "
        "{P:🐥 yellow} {p:🍦}[Yum], [yum], [yogurt][!]")),
    13: dict(LATE, first=6840, last=19340, gap=25, marked=(
        "{p:⚡}[Zip], [zap][!] {P:0️⃣ zero} {p:🦓}[A zebra] [at the zoo][.] {P:🤐 zip} [Zip], [zap][!] {P:🏞️ park} "
        "{p:💨}[Zoom][.]")),
}


def reading(unit):
    spec = dict(READINGS[unit])
    marked = spec.pop("marked")
    return layout(marked, **spec)
