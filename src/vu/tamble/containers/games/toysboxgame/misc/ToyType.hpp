#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vu/tamble/containers/games/misc/GameEnum.hpp"

namespace vu::tamble::containers::games::toysboxgame::misc {

// The kinds of toy in the box. Each names its word file: its name in lower case, but the crocodile says
// "alligator". The toy's picture is its own artwork, whatever its kind.
class ToyType final : public games::misc::GameEnum<ToyType> {
public:
    std::string audio() const;

private:
    friend class games::misc::GameEnum<ToyType>;
    ToyType(int value, std::string name, bool blocked) : GameEnum(value, std::move(name), blocked) {}
    static std::vector<std::shared_ptr<ToyType>> make();
};

}  // namespace vu::tamble::containers::games::toysboxgame::misc
