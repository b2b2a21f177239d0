/*
 * Turns loosely typed round records into typed rounds, and tells the registry which fields such a
 * record has. The registry entry asks only for objects; the class of each is checked when a round
 * is built, and the first wrong one throws, so no half-filled round is returned.
 */
#include "vu/tamble/containers/games/froglakegame/misc/FrogGameRoundProps.hpp"

#include "platform/core/Error.hpp"
#include "vu/tamble/containers/games/misc/RoundRecords.hpp"

namespace vu::tamble::containers::games::froglakegame::misc {

using games::misc::Letter;

namespace {

template <class T>
std::shared_ptr<T> memberOf(const platform::Value& v, const std::string& field, const char* kind) {
    auto member = v.asObjectOf<T>();
    // For list items the field name carries the position, counted from 0: a wrong third letter is
    // reported as "letters item 2", followed by what was found.
    if (!member) throw platform::ArgumentError(field + ": expected a " + kind + ", got " + v.describe());
    return member;
}

std::vector<std::shared_ptr<Letter>> lettersOf(const platform::Value& v, const std::string& field) {
    std::vector<std::shared_ptr<Letter>> out;
    const auto& list = v.asList();
    for (size_t i = 0; i < list.size(); ++i)
        out.push_back(memberOf<Letter>(list[i], field + " item " + std::to_string(i), "Letter"));
    return out;
}

}  // namespace

FrogGameRoundProps FrogGameRoundProps::fromRecord(const platform::Record& record) {
    FrogGameRoundProps props;
    // Read in this order, so a record with several bad fields reports letters first.
    props.letters = lettersOf(record.get("letters"), "letters");
    props.picture = memberOf<LakePicture>(record.get("picture"), "picture", "LakePicture");
    props.correctLetters = lettersOf(record.get("correctLetters"), "correctLetters");
    return props;
}

std::vector<FrogGameRoundProps> FrogGameRoundProps::fromList(const std::vector<platform::Record>& records) {
    return games::misc::roundsFromRecords<FrogGameRoundProps>(records);
}

void FrogGameRoundProps::registerRecordType(platform::ClassRegistry& r) {
    using platform::ValueType;
    // These names must match the ones fromRecord asks for.
    r.addRecordType(RECORD_TYPE, {{"letters", ValueType::listOf(ValueType::object())},
                                  {"picture", ValueType::object()},
                                  {"correctLetters", ValueType::listOf(ValueType::object())}});
}

}  // namespace vu::tamble::containers::games::froglakegame::misc
