/*
 * Turns loosely typed records into checked rounds and answers whether a picture belongs to a
 * round's right pair. fromList converts record by record through fromRecord, which uses pictures()
 * for both lists, so a value of the wrong type stops the loading with an error that names its
 * place.
 */
#include "vu/tamble/containers/games/picturecubesgame/misc/PictureCubeRoundProps.hpp"

#include <algorithm>

#include "platform/core/Error.hpp"

namespace vu::tamble::containers::games::picturecubesgame::misc {

namespace {

// Keeps the order and any duplicates of the list; an empty list gives an empty result. The field
// name serves only the error text.
std::vector<std::shared_ptr<CubePicture>> pictures(const platform::Value& list, const char* field) {
    std::vector<std::shared_ptr<CubePicture>> out;
    for (const auto& v : list.asList()) {
        auto p = v.asObjectOf<CubePicture>();
        if (!p) throw platform::ArgumentError(std::string(field) + ": expected a CubePicture, got " + v.describe());
        out.push_back(p);
    }
    return out;
}

}  // namespace

// Compares pointers and not names, so the picture has to be the same shared instance that the
// record held. Null is never correct.
bool PictureCubeRoundProps::isCorrect(const std::shared_ptr<CubePicture>& picture) const {
    return picture && std::find(correctPair.begin(), correctPair.end(), picture) != correctPair.end();
}

PictureCubeRoundProps PictureCubeRoundProps::fromRecord(const platform::Record& record) {
    PictureCubeRoundProps props;
    props.cubesPictures = pictures(record.get("cubesPictures"), "cubesPictures");
    props.correctPair = pictures(record.get("correctPair"), "correctPair");
    const platform::Value& letter = record.get("letter");
    props.letter = letter.asObjectOf<CubesLetter>();
    if (!props.letter) throw platform::ArgumentError("letter: expected a CubesLetter, got " + letter.describe());
    return props;
}

std::vector<PictureCubeRoundProps> PictureCubeRoundProps::fromList(const std::vector<platform::Record>& records) {
    std::vector<PictureCubeRoundProps> out;
    for (size_t i = 0; i < records.size(); ++i) {
        try {
            out.push_back(fromRecord(records[i]));
        } catch (const platform::ArgumentError& e) {
            // Puts the zero-based index in front, so a bad letter in the third record reads "item
            // 2: letter: ...". The rounds converted before it are discarded with the exception.
            throw platform::ArgumentError("item " + std::to_string(i) + ": " + e.what());
        }
    }
    return out;
}

void PictureCubeRoundProps::registerRecordType(platform::ClassRegistry& r) {
    using platform::ValueType;
    r.addRecordType(RECORD_TYPE, {{"cubesPictures", ValueType::listOf(ValueType::object())},
                                  {"letter", ValueType::object()},
                                  {"correctPair", ValueType::listOf(ValueType::object())}});
}

}  // namespace vu::tamble::containers::games::picturecubesgame::misc
