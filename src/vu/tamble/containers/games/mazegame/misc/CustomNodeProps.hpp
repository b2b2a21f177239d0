#pragma once

#include <vector>

#include "platform/core/Value.hpp"
#include "platform/movie/ClassRegistry.hpp"

namespace vu::tamble::containers::games::mazegame::misc {

// The links of one custom node: the numbers of the nodes one step away, in the order a route search
// tries them.
struct CustomNodeProps {
    static constexpr const char* RECORD_TYPE = "CustomNodeProps";

    std::vector<int> neighboringNodesIndexes;

    // Throws platform::ArgumentError naming the record whose field is missing or of the wrong kind.
    static std::vector<CustomNodeProps> fromList(const std::vector<platform::Record>& records);
    static void registerRecordType(platform::ClassRegistry& r);
};

}  // namespace vu::tamble::containers::games::mazegame::misc
