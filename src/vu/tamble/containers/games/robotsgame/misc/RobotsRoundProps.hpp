#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Value.hpp"
#include "platform/movie/ClassRegistry.hpp"
#include "vu/tamble/containers/games/robotsgame/ChipPictureType.hpp"

namespace vu::tamble::containers::games::robotsgame::misc {

// One round of the robots: the chip's picture, whose letter picks the right robot, and one capital letter
// per robot, shuffled at each round start.
struct RobotsRoundProps {
    static constexpr const char* RECORD_TYPE = "RobotsRoundProps";

    std::shared_ptr<ChipPictureType> pictureType;
    std::vector<std::string> letters;

    // Throws platform::ArgumentError naming a field that is missing or of the wrong kind.
    static RobotsRoundProps fromRecord(const platform::Record& record);
    static std::vector<RobotsRoundProps> fromList(const std::vector<platform::Record>& records);
    static void registerRecordType(platform::ClassRegistry& r);
};

}  // namespace vu::tamble::containers::games::robotsgame::misc
