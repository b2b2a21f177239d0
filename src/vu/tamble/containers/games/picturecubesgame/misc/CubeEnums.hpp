#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vu/tamble/containers/games/misc/GameEnum.hpp"

namespace vu::tamble::containers::games::picturecubesgame::misc {

// The pictures a cube can show; the value is the cube's frame. Each names its word file (the crocodile
// says "alligator").
class CubePicture final : public games::misc::GameEnum<CubePicture> {
public:
    std::string audio() const;

private:
    friend class games::misc::GameEnum<CubePicture>;
    CubePicture(int value, std::string name, bool blocked) : GameEnum(value, std::move(name), blocked) {}
    static std::vector<std::shared_ptr<CubePicture>> make();
};

// The letters the indicator can show; the value is its frame. Each names its sound file.
class CubesLetter final : public games::misc::GameEnum<CubesLetter> {
public:
    std::string audio() const;

private:
    friend class games::misc::GameEnum<CubesLetter>;
    CubesLetter(int value, std::string name, bool blocked) : GameEnum(value, std::move(name), blocked) {}
    static std::vector<std::shared_ptr<CubesLetter>> make();
};

}  // namespace vu::tamble::containers::games::picturecubesgame::misc
