#include "vu/tamble/containers/games/misc/Letter.hpp"

namespace vu::tamble::containers::games::misc {

std::vector<std::shared_ptr<Letter>> Letter::make() {
    std::vector<std::shared_ptr<Letter>> list;
    for (int k = 0; k < 26; ++k) {
        const std::string letter(1, static_cast<char>('A' + k));
        list.push_back(build(2 * k + 1, "UPPER_" + letter));
        list.push_back(build(2 * k + 2, "LOWER_" + letter));
    }
    return list;
}

std::string Letter::audio() const {
    return std::string(1, static_cast<char>('a' + (value - 1) / 2)) + ".mp3";
}

std::string Letter::glyph() const {
    const char base = isUpper() ? 'A' : 'a';
    return std::string(1, static_cast<char>(base + (value - 1) / 2));
}

}  // namespace vu::tamble::containers::games::misc
