#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Value.hpp"
#include "platform/movie/ClassRegistry.hpp"
#include "vu/tamble/containers/games/misc/Letter.hpp"

namespace vu::tamble::containers::games::misc {

// One round of a game of letters (balloons, letter bubbles): the clue heard at the start and on replay,
// the right letter, one letter per piece in display order (shuffled at each round start) and the sound
// played after the right choice.
struct LettersGameRoundProps {
    static constexpr const char* RECORD_TYPE = "LettersGameRoundProps";

    std::string sound;
    std::shared_ptr<Letter> correctLetter;
    std::vector<std::shared_ptr<Letter>> letters;
    std::string letterSound;

    // From the record content writes; throws platform::ArgumentError naming a field that is missing or of
    // the wrong kind.
    static LettersGameRoundProps fromRecord(const platform::Record& record);
    static std::vector<LettersGameRoundProps> fromList(const std::vector<platform::Record>& records);
    static void registerRecordType(platform::ClassRegistry& r);
};

}  // namespace vu::tamble::containers::games::misc
