/*
 * Builds the pictures with frames numbered from 1 in the order of the names, and derives the
 * spoken word from the name.
 */
#include "vu/tamble/containers/games/froglakegame/misc/LakePicture.hpp"

#include <cctype>

namespace vu::tamble::containers::games::froglakegame::misc {

std::vector<std::shared_ptr<LakePicture>> LakePicture::make() {
    static const char* const names[] = {"FROG", "DOG",    "BALL",  "FOX",   "CARROT", "FISH",   "OX",
                                        "BOX",  "TAXI",   "WINDOW", "WATCH", "VASE",  "VIOLET", "VAN"};
    std::vector<std::shared_ptr<LakePicture>> list;
    int value = 1;
    // TAXI, ninth in the list, gets frame 9; a name put in before it would shift its frame and
    // those after it.
    for (const char* name : names) list.push_back(build(value++, name));
    return list;
}

std::string LakePicture::word() const {
    std::string w = name();
    // The cast to unsigned char matters because tolower is undefined for negative values other
    // than EOF.
    for (char& c : w) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return w;
}

}  // namespace vu::tamble::containers::games::froglakegame::misc
