#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Value.hpp"
#include "platform/movie/ClassRegistry.hpp"
#include "vu/tamble/containers/games/toysboxgame/misc/ToyType.hpp"

namespace vu::tamble::containers::games::toysboxgame::misc {

// One round of the toy box: the clue that says what to find, and the toys that answer it.
struct ToyBoxRoundProps {
    static constexpr const char* RECORD_TYPE = "ToyBoxRoundProps";

    std::string roundSound;
    std::vector<std::shared_ptr<ToyType>> correctToys;

    bool isCorrect(const std::shared_ptr<ToyType>& type) const;
    // Throws platform::ArgumentError naming a field that is missing or of the wrong kind.
    static ToyBoxRoundProps fromRecord(const platform::Record& record);
    static std::vector<ToyBoxRoundProps> fromList(const std::vector<platform::Record>& records);
    static void registerRecordType(platform::ClassRegistry& r);
};

}  // namespace vu::tamble::containers::games::toysboxgame::misc
