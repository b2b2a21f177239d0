/*
 * Builds the fixed sets of pictures and letters and derives each one's sound file from its name.
 * Both make() lists number their entries from 1 in written order, and that number is the frame
 * shown.
 */
#include "vu/tamble/containers/games/picturecubesgame/misc/CubeEnums.hpp"

#include <cctype>

namespace vu::tamble::containers::games::picturecubesgame::misc {

namespace {

std::string lower(std::string s) {
    // The cast to unsigned char matters, because tolower is undefined for a negative char.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

// Order is data here: BEE is 1, DOLL is 2 and NET is 27, so an insertion shifts every later
// picture's frame.
std::vector<std::shared_ptr<CubePicture>> CubePicture::make() {
    static const char* const names[] = {"BEE",   "DOLL",   "CROC",    "APPLE",  "BALL",   "DOG",   "CAR",
                                        "BED",   "DRAGON", "CAT",     "CLOCK",  "DRUM",   "ANT",   "BEAR",
                                        "CARROT", "ACROBAT", "OCTOPUS", "PANDA", "PARROT", "PEN",  "PONY",
                                        "ORANGE", "NUT",   "NEST",    "OMELETTE", "OLIVE", "NET"};
    std::vector<std::shared_ptr<CubePicture>> list;
    int value = 1;
    for (const char* name : names) list.push_back(build(value++, name));
    return list;
}

std::string CubePicture::audio() const {
    return name() == "CROC" ? "alligator.mp3" : lower(name()) + ".mp3";
}

// Values follow this list and not the alphabet: D is 4 and N is 5.
std::vector<std::shared_ptr<CubesLetter>> CubesLetter::make() {
    std::vector<std::shared_ptr<CubesLetter>> list;
    int value = 1;
    for (const char* name : {"A", "B", "C", "D", "N", "O", "P"}) list.push_back(build(value++, name));
    return list;
}

std::string CubesLetter::audio() const {
    return lower(name()) + ".mp3";
}

}  // namespace vu::tamble::containers::games::picturecubesgame::misc
