/*
 * Names the three frames of the frog as shared objects, so that states can be compared by pointer.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vu/tamble/containers/games/misc/GameEnum.hpp"

namespace vu::tamble::containers::games::froglakegame::misc {

// What the frog is doing; the value is the frog's frame.
class FrogState final : public games::misc::GameEnum<FrogState> {
public:
    static std::shared_ptr<FrogState> DEFAULT() { return members()[0]; }
    static std::shared_ptr<FrogState> WRONG() { return members()[1]; }
    static std::shared_ptr<FrogState> CORRECT() { return members()[2]; }

private:
    friend class games::misc::GameEnum<FrogState>;
    FrogState(int value, std::string name, bool blocked) : GameEnum(value, std::move(name), blocked) {}
    static std::vector<std::shared_ptr<FrogState>> make() {
        // The accessors above pick by position in this list, so its order must stay; position and
        // frame differ by one, as CORRECT sits at index 2 and shows frame 3.
        return {build(1, "DEFAULT"), build(2, "WRONG"), build(3, "CORRECT")};
    }
};

}  // namespace vu::tamble::containers::games::froglakegame::misc
