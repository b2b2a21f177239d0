#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vu/tamble/containers/games/misc/GameEnum.hpp"
#include "vu/tamble/containers/games/wheelgame/misc/LetterType.hpp"

namespace vu::tamble::containers::games::wheelgame::misc {

// The pictures a wheel label can show; the value is the label's frame.
class WheelPicture final : public games::misc::GameEnum<WheelPicture> {
public:
    // The word heard: the name in small letters, but the crocodile is an alligator and LOLLI a lollipop.
    std::string audio() const;
    // The word without ".mp3".
    std::string word() const;
    // The letter the iguana drops: the word's first letter.
    std::shared_ptr<LetterType> firstLetter() const;

private:
    friend class games::misc::GameEnum<WheelPicture>;
    WheelPicture(int value, std::string name, bool blocked) : GameEnum(value, std::move(name), blocked) {}
    static std::vector<std::shared_ptr<WheelPicture>> make();
};

}  // namespace vu::tamble::containers::games::wheelgame::misc
