/*
 * Builds the fixed table of toys and derives the sound file of a toy from its name.
 */
#include "vu/tamble/containers/games/toysboxgame/misc/ToyType.hpp"

#include <cctype>

namespace vu::tamble::containers::games::toysboxgame::misc {

std::vector<std::shared_ptr<ToyType>> ToyType::make() {
    static const char* const names[] = {
        "CROC",    "ANT",   "CLOCK",  "CAR",    "DRAGON",  "DOG",    "BEAR",     "BEE",    "APPLE",  "BALL",
        "HIPPO",   "HEN",   "HORSE",  "EGG",    "FOX",     "FISH",   "GORILLA",  "GOAT",   "CARROT", "MONKEY",
        "MOUSE",   "KITTEN", "KANGAROO", "KOALA", "MOON",  "MILK",   "LION",     "OCTOPUS", "PANDA", "PEN",
        "QUEEN",   "OLIVE", "ORANGE", "NET",    "RABBIT",  "SNAKE",  "ROCKET",   "NUT",    "PARROT", "STAR",
        "UMBRELLA", "TENT", "TIGER",  "VAN",    "PONY",    "YACHT",  "YOYO",     "ROBOT",  "SEAL",   "ZIP",
        "ZEBRA",   "ZERO"};
    std::vector<std::shared_ptr<ToyType>> list;
    // Values follow the table's order from 1, so CROC is 1, ANT 2 and CLOCK 3. A name put in the
    // middle would shift the value of each toy after it.
    int value = 1;
    for (const char* name : names) list.push_back(build(value++, name));
    return list;
}

std::string ToyType::audio() const {
    if (name() == "CROC") return "alligator.mp3";
    std::string w = name();
    // tolower is undefined for negative char values, hence the cast to unsigned char first. BEAR
    // ends as "bear.mp3".
    for (char& c : w) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return w + ".mp3";
}

}  // namespace vu::tamble::containers::games::toysboxgame::misc
