#pragma once

#include <memory>
#include <vector>

#include "platform/core/Value.hpp"
#include "platform/movie/ClassRegistry.hpp"
#include "vu/tamble/containers/games/picturecubesgame/misc/CubeEnums.hpp"

namespace vu::tamble::containers::games::picturecubesgame::misc {

// One round of the cubes: a picture per cube (shuffled at each round start), the letter heard and the two
// pictures that go with it.
struct PictureCubeRoundProps {
    static constexpr const char* RECORD_TYPE = "PictureCubeRoundProps";

    std::vector<std::shared_ptr<CubePicture>> cubesPictures;
    std::shared_ptr<CubesLetter> letter;
    std::vector<std::shared_ptr<CubePicture>> correctPair;

    bool isCorrect(const std::shared_ptr<CubePicture>& picture) const;
    static PictureCubeRoundProps fromRecord(const platform::Record& record);
    static std::vector<PictureCubeRoundProps> fromList(const std::vector<platform::Record>& records);
    static void registerRecordType(platform::ClassRegistry& r);
};

}  // namespace vu::tamble::containers::games::picturecubesgame::misc
