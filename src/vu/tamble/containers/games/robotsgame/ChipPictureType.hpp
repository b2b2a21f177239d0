#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vu/tamble/containers/games/misc/GameEnum.hpp"

namespace vu::tamble::containers::games::robotsgame {

// The pictures the chip can show; the value is the chip's frame. Each names its word and the letter the
// right robot shows: the word's first letter, but "X" for the box and the taxi, whose x is heard.
class ChipPictureType final : public games::misc::GameEnum<ChipPictureType> {
public:
    std::string word() const;
    std::string audio() const { return word() + ".mp3"; }
    // The capital letter ("T").
    const std::string& letter() const { return _letter; }
    std::string letterSound() const;

private:
    friend class games::misc::GameEnum<ChipPictureType>;
    ChipPictureType(int value, std::string name, bool blocked);
    static std::vector<std::shared_ptr<ChipPictureType>> make();

    std::string _letter;
};

}  // namespace vu::tamble::containers::games::robotsgame
