#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vu/tamble/containers/games/misc/GameEnum.hpp"

namespace vu::tamble::containers::games::misc {

// The kinds of success burst; the value is the frame of GamesAnimation that holds the burst.
class SuccessAnimationType final : public GameEnum<SuccessAnimationType> {
public:
    static std::shared_ptr<SuccessAnimationType> STARS() { return members()[0]; }
    static std::shared_ptr<SuccessAnimationType> STARS_ALTER() { return members()[1]; }
    static std::shared_ptr<SuccessAnimationType> MUSHROOMS() { return members()[2]; }
    static std::shared_ptr<SuccessAnimationType> FLOWERS() { return members()[3]; }
    static std::shared_ptr<SuccessAnimationType> BALLOONS() { return members()[4]; }

private:
    friend class GameEnum<SuccessAnimationType>;
    SuccessAnimationType(int value, std::string name, bool blocked)
        : GameEnum(value, std::move(name), blocked) {}
    static std::vector<std::shared_ptr<SuccessAnimationType>> make() {
        return {build(1, "STARS"), build(2, "STARS_ALTER"), build(3, "MUSHROOMS"), build(4, "FLOWERS"),
                build(5, "BALLOONS")};
    }
};

}  // namespace vu::tamble::containers::games::misc
