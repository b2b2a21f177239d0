#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vu/tamble/containers/games/misc/GameEnum.hpp"

namespace vu::tamble::containers::games::mazegame::misc {

// Where the maze's walker faces; the value is the walker's frame.
class Direction final : public games::misc::GameEnum<Direction> {
public:
    static std::shared_ptr<Direction> DOWN() { return members()[0]; }
    static std::shared_ptr<Direction> LEFT() { return members()[1]; }
    static std::shared_ptr<Direction> RIGHT() { return members()[2]; }
    static std::shared_ptr<Direction> UP() { return members()[3]; }

private:
    friend class games::misc::GameEnum<Direction>;
    Direction(int value, std::string name, bool blocked) : GameEnum(value, std::move(name), blocked) {}
    static std::vector<std::shared_ptr<Direction>> make() {
        return {build(1, "DOWN"), build(2, "LEFT"), build(3, "RIGHT"), build(4, "UP")};
    }
};

}  // namespace vu::tamble::containers::games::mazegame::misc
