/*
 * Turns content records into typed rounds, refusing a picture of the wrong kind while loading so
 * that the game can use pictureType without checking it.
 */
#include "vu/tamble/containers/games/robotsgame/misc/RobotsRoundProps.hpp"

#include "platform/core/Error.hpp"
#include "vu/tamble/containers/games/misc/RoundRecords.hpp"

namespace vu::tamble::containers::games::robotsgame::misc {

RobotsRoundProps RobotsRoundProps::fromRecord(const platform::Record& record) {
    RobotsRoundProps props;
    const platform::Value& picture = record.get("pictureType");
    // The result is null when the value holds no ChipPictureType; the error then describes what
    // was found instead.
    props.pictureType = picture.asObjectOf<ChipPictureType>();
    if (!props.pictureType)
        throw platform::ArgumentError("pictureType: expected a ChipPictureType, got " + picture.describe());
    for (const auto& letter : record.get("letters").asList()) props.letters.push_back(letter.asText());
    return props;
}

std::vector<RobotsRoundProps> RobotsRoundProps::fromList(const std::vector<platform::Record>& records) {
    return games::misc::roundsFromRecords<RobotsRoundProps>(records);
}

void RobotsRoundProps::registerRecordType(platform::ClassRegistry& r) {
    using platform::ValueType;
    // These field names and kinds must match what fromRecord() reads: one object, and a list of
    // texts.
    r.addRecordType(RECORD_TYPE, {{"pictureType", ValueType::object()},
                                  {"letters", ValueType::listOf(ValueType(ValueType::Kind::Text))}});
}

}  // namespace vu::tamble::containers::games::robotsgame::misc
