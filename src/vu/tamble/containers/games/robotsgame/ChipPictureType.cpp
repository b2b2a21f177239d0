/*
 * Builds the chip's pictures and derives their word, letter and sound files from the name alone.
 */
#include "vu/tamble/containers/games/robotsgame/ChipPictureType.hpp"

#include <cctype>

namespace vu::tamble::containers::games::robotsgame {

ChipPictureType::ChipPictureType(int value, std::string name, bool blocked)
    : GameEnum(value, std::move(name), blocked) {
    // The name parameter hides name() and has already been moved from, so the stored name is read
    // through this.
    const std::string& n = this->name();
    // TREE gives "T", while TAXI gives "X".
    _letter = (n == "BOX" || n == "TAXI") ? "X" : n.substr(0, 1);
}

// Numbered from 1 in written order: TREE is 1, BOX is 8, YOYO is 14. Reordering would change the
// frames.
std::vector<std::shared_ptr<ChipPictureType>> ChipPictureType::make() {
    static const char* const names[] = {"TREE",  "RABBIT", "SUN",  "TENT",   "STAR", "ROCKET", "YACHT",
                                        "BOX",   "WATCH",  "YELLOW", "TAXI", "WINDOW", "WELL", "YOYO"};
    std::vector<std::shared_ptr<ChipPictureType>> list;
    int value = 1;
    for (const char* name : names) list.push_back(build(value++, name));
    return list;
}

std::string ChipPictureType::word() const {
    std::string w = name();
    for (char& c : w) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return w;
}

// Follows the letter and not the word, so TAXI gives "x.mp3".
std::string ChipPictureType::letterSound() const {
    return std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(_letter[0])))) + ".mp3";
}

}  // namespace vu::tamble::containers::games::robotsgame
