#pragma once

#include <string>
#include <vector>

#include "platform/core/Error.hpp"
#include "platform/core/Value.hpp"

namespace vu::tamble::containers::games::misc {

// A game's rounds from the records content writes, each made by Props::fromRecord; an error in one names
// its place in the list, so a mistake in a long round list is found at once.
template <class Props>
std::vector<Props> roundsFromRecords(const std::vector<platform::Record>& records) {
    std::vector<Props> out;
    out.reserve(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        try {
            out.push_back(Props::fromRecord(records[i]));
        } catch (const platform::ArgumentError& e) {
            throw platform::ArgumentError("item " + std::to_string(i) + ": " + e.what());
        }
    }
    return out;
}

}  // namespace vu::tamble::containers::games::misc
