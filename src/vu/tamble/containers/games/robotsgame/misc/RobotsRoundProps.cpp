#include "vu/tamble/containers/games/robotsgame/misc/RobotsRoundProps.hpp"

#include "platform/core/Error.hpp"

namespace vu::tamble::containers::games::robotsgame::misc {

RobotsRoundProps RobotsRoundProps::fromRecord(const platform::Record& record) {
    RobotsRoundProps props;
    const platform::Value& picture = record.get("pictureType");
    props.pictureType = picture.asObjectOf<ChipPictureType>();
    if (!props.pictureType)
        throw platform::ArgumentError("pictureType: expected a ChipPictureType, got " + picture.describe());
    for (const auto& letter : record.get("letters").asList()) props.letters.push_back(letter.asText());
    return props;
}

std::vector<RobotsRoundProps> RobotsRoundProps::fromList(const std::vector<platform::Record>& records) {
    std::vector<RobotsRoundProps> out;
    out.reserve(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        try {
            out.push_back(fromRecord(records[i]));
        } catch (const platform::ArgumentError& e) {
            throw platform::ArgumentError("item " + std::to_string(i) + ": " + e.what());
        }
    }
    return out;
}

void RobotsRoundProps::registerRecordType(platform::ClassRegistry& r) {
    using platform::ValueType;
    r.addRecordType(RECORD_TYPE, {{"pictureType", ValueType::object()},
                                  {"letters", ValueType::listOf(ValueType(ValueType::Kind::Text))}});
}

}  // namespace vu::tamble::containers::games::robotsgame::misc
