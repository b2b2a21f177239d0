#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vu/tamble/containers/games/misc/GameEnum.hpp"

namespace vu::tamble::containers::games::froglakegame::misc {

// The pictures the lake's sign can show; the value is the sign's frame.
class LakePicture final : public games::misc::GameEnum<LakePicture> {
public:
    // The word in small letters ("taxi"), and its sound ("taxi.mp3").
    std::string word() const;
    std::string audio() const { return word() + ".mp3"; }

private:
    friend class games::misc::GameEnum<LakePicture>;
    LakePicture(int value, std::string name, bool blocked) : GameEnum(value, std::move(name), blocked) {}
    static std::vector<std::shared_ptr<LakePicture>> make();
};

}  // namespace vu::tamble::containers::games::froglakegame::misc
