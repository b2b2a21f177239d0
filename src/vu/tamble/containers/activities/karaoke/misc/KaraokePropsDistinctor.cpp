/*
 * Turns the value of a `props` param into karaoke items, and sorts such items into text and the
 * rest. Building and sorting are separate steps: fromValue() makes new objects from records, while
 * analyze() looks at the dynamic type of items that already exist and shares them with its result.
 * Neither keeps state between calls.
 */
#include "vu/tamble/containers/activities/karaoke/misc/KaraokePropsDistinctor.hpp"

#include <string>

#include "platform/core/Error.hpp"
#include "vu/tamble/containers/activities/karaoke/misc/KaraokeImageProps.hpp"
#include "vu/tamble/containers/activities/karaoke/misc/KaraokeTextProps.hpp"

namespace vu::tamble::containers::activities::karaoke::misc {

std::pair<KaraokeItems, KaraokeItems> KaraokePropsDistinctor::analyze(const KaraokeItems& list) {
    std::pair<KaraokeItems, KaraokeItems> out;
    for (const auto& item : list) {
        // A null entry fails the cast and then the check below it, so it lands in neither list.
        if (std::dynamic_pointer_cast<KaraokeTextProps>(item))
            out.first.push_back(item);
        else if (item)
            out.second.push_back(item);
    }
    return out;
}

namespace {

int intField(const platform::Record& r, const std::string& key, int fallback) {
    // A missing field and a null one both take the fallback.
    const platform::Value* v = r.find(key);
    return v && !v->isNull() ? v->asInt() : fallback;
}

}  // namespace

KaraokeItems KaraokePropsDistinctor::fromValue(const platform::Value& list) {
    KaraokeItems out;
    if (list.isNull()) return out;
    const auto& items = list.asList();
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string where = "props item " + std::to_string(i) + ": ";
        if (!items[i].isRecord()) throw platform::ArgumentError(where + "expected a karaoke item record");
        const platform::Record& r = items[i].asRecord();
        const int start = intField(r, "startTime", 0), end = intField(r, "endTime", 0);
        if (r.type() == "KaraokeTextProps") {
            // A missing or non-text `string` gives an empty text, not an error; an unknown record
            // type does throw.
            const platform::Value* text = r.find("string");
            out.push_back(std::make_shared<KaraokeTextProps>(
                start, end, text && text->isText() ? text->asText() : std::string(), intField(r, "occurence", 1)));
        } else if (r.type() == "KaraokeImageProps") {
            // The record counts pictures from 1 and the constructor subtracts 1: 3 is kept as 2,
            // and a missing field as -1, which names no picture.
            out.push_back(std::make_shared<KaraokeImageProps>(start, end, intField(r, "imageIndex", 0)));
        } else {
            throw platform::ArgumentError(where + "expected a KaraokeTextProps or KaraokeImageProps record, not \"" +
                                          r.type() + "\"");
        }
    }
    return out;
}

}  // namespace vu::tamble::containers::activities::karaoke::misc
