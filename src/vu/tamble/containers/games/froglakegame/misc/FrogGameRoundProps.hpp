#pragma once

#include <memory>
#include <vector>

#include "platform/core/Value.hpp"
#include "platform/movie/ClassRegistry.hpp"
#include "vu/tamble/containers/games/froglakegame/misc/LakePicture.hpp"
#include "vu/tamble/containers/games/misc/Letter.hpp"

namespace vu::tamble::containers::games::froglakegame::misc {

// One round of the frog lake: one letter per fly in fly order (never shuffled), the picture on the sign,
// whose word is the round's sound, and the letters the frog may catch (only the first two count).
struct FrogGameRoundProps {
    static constexpr const char* RECORD_TYPE = "FrogGameRoundProps";

    std::vector<std::shared_ptr<games::misc::Letter>> letters;
    std::shared_ptr<LakePicture> picture;
    std::vector<std::shared_ptr<games::misc::Letter>> correctLetters;

    // Throws platform::ArgumentError naming a field that is missing or of the wrong kind.
    static FrogGameRoundProps fromRecord(const platform::Record& record);
    static std::vector<FrogGameRoundProps> fromList(const std::vector<platform::Record>& records);
    static void registerRecordType(platform::ClassRegistry& r);
};

}  // namespace vu::tamble::containers::games::froglakegame::misc
