/*
 * Turns loosely typed records into rounds of the toy box and tells whether a toy answers a round.
 * The list reader passes records one by one to the single reader and puts the index in front of
 * its complaint, so a bad entry in a long list can be found.
 */
#include "vu/tamble/containers/games/toysboxgame/misc/ToyBoxRoundProps.hpp"

#include <algorithm>

#include "platform/core/Error.hpp"

namespace vu::tamble::containers::games::toysboxgame::misc {

bool ToyBoxRoundProps::isCorrect(const std::shared_ptr<ToyType>& type) const {
    // Pointers are compared, not names: the toy must be the very object held in the list. Null is
    // never correct.
    return type && std::find(correctToys.begin(), correctToys.end(), type) != correctToys.end();
}

ToyBoxRoundProps ToyBoxRoundProps::fromRecord(const platform::Record& record) {
    ToyBoxRoundProps props;
    props.roundSound = record.get("roundSound").asText();
    for (const auto& toy : record.get("correctToys").asList()) {
        auto type = toy.asObjectOf<ToyType>();
        if (!type) throw platform::ArgumentError("correctToys: expected a ToyType, got " + toy.describe());
        props.correctToys.push_back(type);
    }
    return props;
}

std::vector<ToyBoxRoundProps> ToyBoxRoundProps::fromList(const std::vector<platform::Record>& records) {
    std::vector<ToyBoxRoundProps> out;
    out.reserve(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        try {
            // One bad record discards the whole list. Counting is from zero, so a failure in the
            // third record starts with "item 2: ".
            out.push_back(fromRecord(records[i]));
        } catch (const platform::ArgumentError& e) {
            throw platform::ArgumentError("item " + std::to_string(i) + ": " + e.what());
        }
    }
    return out;
}

void ToyBoxRoundProps::registerRecordType(platform::ClassRegistry& r) {
    using platform::ValueType;
    r.addRecordType(RECORD_TYPE, {{"roundSound", ValueType(ValueType::Kind::Text)},
                                  {"correctToys", ValueType::listOf(ValueType::object())}});
}

}  // namespace vu::tamble::containers::games::toysboxgame::misc
