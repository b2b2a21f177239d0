#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vu/tamble/containers/games/misc/GameEnum.hpp"

namespace vu::tamble::containers::games::wheelgame::misc {

// The letters the iguana can drop, A to V; the value is the frame of the bouncing letter.
class LetterType final : public games::misc::GameEnum<LetterType> {
public:
    static std::shared_ptr<LetterType> of(char letter) { return byName(std::string(1, letter)); }

private:
    friend class games::misc::GameEnum<LetterType>;
    LetterType(int value, std::string name, bool blocked) : GameEnum(value, std::move(name), blocked) {}
    static std::vector<std::shared_ptr<LetterType>> make() {
        std::vector<std::shared_ptr<LetterType>> list;
        for (int k = 0; k < 22; ++k) list.push_back(build(k + 1, std::string(1, static_cast<char>('A' + k))));
        return list;
    }
};

}  // namespace vu::tamble::containers::games::wheelgame::misc
