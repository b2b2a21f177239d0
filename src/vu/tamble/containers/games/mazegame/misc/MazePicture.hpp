#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vu/tamble/containers/games/misc/GameEnum.hpp"

namespace vu::tamble::containers::games::mazegame::misc {

// The pictures a maze label can show; the value is the label's frame.
class MazePicture final : public games::misc::GameEnum<MazePicture> {
public:
    // The word's sound: the name in small letters, ".mp3".
    std::string audio() const;
    // The word itself, in small letters.
    std::string word() const;

private:
    friend class games::misc::GameEnum<MazePicture>;
    MazePicture(int value, std::string name, bool blocked) : GameEnum(value, std::move(name), blocked) {}
    static std::vector<std::shared_ptr<MazePicture>> make();
};

}  // namespace vu::tamble::containers::games::mazegame::misc
