#include "vu/tamble/containers/games/misc/LettersGameRoundProps.hpp"

#include "platform/core/Error.hpp"
#include "vu/tamble/containers/games/misc/RoundRecords.hpp"

namespace vu::tamble::containers::games::misc {

namespace {

std::shared_ptr<Letter> letterOf(const platform::Value& v, const std::string& field) {
    auto letter = v.asObjectOf<Letter>();
    if (!letter) throw platform::ArgumentError(field + ": expected a Letter, got " + v.describe());
    return letter;
}

}  // namespace

LettersGameRoundProps LettersGameRoundProps::fromRecord(const platform::Record& record) {
    LettersGameRoundProps props;
    props.sound = record.get("sound").asText();
    props.correctLetter = letterOf(record.get("correctLetter"), "correctLetter");
    const auto& letters = record.get("letters").asList();
    for (size_t i = 0; i < letters.size(); ++i)
        props.letters.push_back(letterOf(letters[i], "letters item " + std::to_string(i)));
    props.letterSound = record.get("letterSound").asText();
    return props;
}

std::vector<LettersGameRoundProps> LettersGameRoundProps::fromList(const std::vector<platform::Record>& records) {
    return roundsFromRecords<LettersGameRoundProps>(records);
}

void LettersGameRoundProps::registerRecordType(platform::ClassRegistry& r) {
    using platform::ValueType;
    const ValueType text(ValueType::Kind::Text);
    r.addRecordType(RECORD_TYPE, {{"sound", text},
                                  {"correctLetter", ValueType::object()},
                                  {"letters", ValueType::listOf(ValueType::object())},
                                  {"letterSound", text}});
}

}  // namespace vu::tamble::containers::games::misc
