#include "vu/tamble/containers/games/mazegame/misc/MazePicture.hpp"

#include <cctype>

namespace vu::tamble::containers::games::mazegame::misc {

std::vector<std::shared_ptr<MazePicture>> MazePicture::make() {
    static const char* const names[] = {
        "FOX",   "JELLY",    "CAR",    "ELF",    "GOAT",   "INK",     "JAM",       "JUICE",  "GARDEN", "FROG",
        "ALLIGATOR", "ELEPHANT", "GORILLA", "HEN", "HORSE", "IGUANA",  "KANGAROO",  "KITE",   "KITTEN", "KOALA",
        "QUEEN", "RABBIT",   "ROBOT",  "PARROT", "OCTOPUS", "ROCKET", "NEST",      "VIOLET", "WINDOW", "WATCH",
        "UGLY",  "VASE",     "VAN",    "UMBRELLA", "VIOLIN", "WATERMELON", "WELL"};
    std::vector<std::shared_ptr<MazePicture>> list;
    int value = 1;
    for (const char* name : names) list.push_back(build(value++, name));
    return list;
}

std::string MazePicture::word() const {
    std::string w = name();
    for (char& c : w) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return w;
}

std::string MazePicture::audio() const {
    return word() + ".mp3";
}

}  // namespace vu::tamble::containers::games::mazegame::misc
