"""The karaoke songs of the thirteen units: three verses of three sung lines, each part a word or two sung
on one note of the tune. A part is "shown text" or ("shown text", "what the voice says")."""

# Line times in ms of "song.mp3", shared by every unit but Unit 8, which has its own lines 4 to 6.
TIMES = [
    [[5370, 5750], [6400, 7200]],
    [[7700, 8200], [8300, 8800], [8900, 9400], [10000, 10900]],
    [[11200, 12000], [12500, 12900], [13100, 13500], [13600, 14200]],
    [[19700, 20300], [20900, 21800]],
    [[22150, 22600], [22700, 23100], [23200, 23700], [24400, 25300]],
    [[25600, 26600], [26900, 27300], [27500, 27900], [28000, 28500]],
    [[34130, 34530], [35280, 36000]],
    [[36550, 36940], [37160, 37600], [37700, 38100], [38880, 39650]],
    [[40000, 40800], [41200, 41700], [41900, 42300], [42500, 43000]],
]
UNIT8_LINES_4_TO_6 = [
    [[19700, 20300], [20600, 21500]],
    [[22150, 22600], [22700, 23100], [23200, 23700], [24200, 25000]],
    [[25400, 26200], [26900, 27300], [27500, 27900], [28000, 28500]],
]


def times(unit):
    if unit == 8:
        return TIMES[:3] + UNIT8_LINES_4_TO_6 + TIMES[6:]
    return TIMES


def song(letter, lines):
    """The nine lines: the unit's own lines 2 to 6 and 8, with the refrain lines 1, 7 and 9 every song shares."""
    big = letter.upper()
    name = big
    own = lines
    return [
        ["Hey,", "little %s!" % big],
        own[0], own[1],
        own[2], own[3], own[4],
        ["Sing", "with me"],
        own[5],
        ["We love", "the", (big, name), "song!"],
    ]


def letter_part(letter):
    return letter.upper()


SONGS = {
    1: song("n", [
        [letter_part("n"), "is", "for", "nut"],
        ["a nut", "in", "a", "nest"],
        ["Look!", "A net"],
        [letter_part("n"), "is", "for", "net"],
        ["touch your", "nose", "and", "nod"],
        ["nut", "net", "nest", "and nose"],
    ]),
    2: song("o", [
        [letter_part("o"), "is", "for", "orange"],
        ["olives", "on", "a", "plate"],
        ["Look!", "An ox"],
        [letter_part("o"), "is", "for", "olive"],
        ["an orange", "on", "the", "ox"],
        ["on", "and", "off", "and on"],
    ]),
    3: song("p", [
        [letter_part("p"), "is", "for", "panda"],
        ["parrots", "and", "a", "pen"],
        ["Look!", "A pony"],
        [letter_part("p"), "is", "for", "parrot"],
        ["purple pigs", "pop", "pop", "pop!"],
        ["pat", "pat", "pat", "pony"],
    ]),
    4: song("q", [
        [letter_part("q"), "is", "for", "queen"],
        ["a quilt", "for", "the", "queen"],
        ["Look!", "A quiz"],
        [letter_part("q"), "is", "for", "question"],
        ["quick, quick", "be", "so", "quiet"],
        ["quack", "quack", "quack", "the duck"],
    ]),
    5: song("r", [
        [letter_part("r"), "is", "for", "robot"],
        ["rabbits", "can", "run", "so fast"],
        ["Look!", "A rocket"],
        [letter_part("r"), "is", "for", "ring"],
        ["red rocket", "rise", "and", "roar!"],
        ["run", "run", "run", "rabbit"],
    ]),
    6: song("s", [
        [letter_part("s"), "is", "for", "sun"],
        ["a snake", "says", ("sss", "@s"), ("sss!", "@s")],
        ["Look!", "A star"],
        [letter_part("s"), "is", "for", "seal"],
        ["silly seals", "sit", "and", "swim"],
        ["sun", "star", "and", "sea"],
    ]),
    7: song("t", [
        [letter_part("t"), "is", "for", "tent"],
        ["tigers", "in", "a", "tree"],
        ["Look!", "A taxi"],
        [letter_part("t"), "is", "for", "tea"],
        ["ten tigers", "tap", "tap", "tap!"],
        ["tick", "tock", "tick", "tock, tock"],
    ]),
    8: song("u", [
        [letter_part("u"), "is", "for", "up"],
        ["jump up", "up", "up", "up!"],
        ["Look!", "Under here"],
        [letter_part("u"), "is", "for", "under"],
        ["up, up", "we", "go", "up!"],
        ["up", "up", "up", "under"],
    ]),
    9: song("v", [
        [letter_part("v"), "is", "for", "van"],
        ["a vase", "and", "a", "van"],
        ["Look!", "A violet"],
        [letter_part("v"), "is", "for", "violin"],
        ["a big van", "vroom", "vroom", "vroom!"],
        ["vroom", "vroom", "goes", "the van"],
    ]),
    # The name of W is long to sing: it goes where the tune holds a note.
    10: [
        ["Hey!", "It's W!"],
        ["Wave", "to", "the", "W"],
        ["windows", "and", "a", "well"],
        ["Look!", "A watch"],
        ["Wow,", "a", "big", "W"],
        ["wiggle, wave", "we", "wave", "hi!"],
        ["Sing", "with me"],
        ["wave", "wave", "wave", "to me"],
        ["W song,", "we", "love", "it!"],
    ],
    11: song("x", [
        [letter_part("x"), "is", "in", "fox"],
        ["a fox", "in", "a", "box"],
        ["Look!", "An ox"],
        [letter_part("x"), "is", "in", "six"],
        ["six foxes", "in", "a", "box"],
        ["fox", "box", "ox", "and six"],
    ]),
    12: song("y", [
        [letter_part("y"), "is", "for", "yoyo"],
        ["a yacht", "on", "the", "sea"],
        ["Look!", "A yoyo"],
        [letter_part("y"), "is", "for", "yogurt"],
        ["yum, yogurt", "yes", "yes", "yes!"],
        ["yes", "yes", "yes", "yellow"],
    ]),
    13: song("z", [
        [letter_part("z"), "is", "for", "zoo"],
        ["zebras", "at", "the", "zoo"],
        ["Look!", "A zip"],
        [letter_part("z"), "is", "for", "zero"],
        ["zig zag", "zip", "zip", "zoom"],
        ["zip", "zap", "zoom", "zebra"],
    ]),
}
