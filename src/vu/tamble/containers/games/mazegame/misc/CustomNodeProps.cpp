#include "vu/tamble/containers/games/mazegame/misc/CustomNodeProps.hpp"

#include <string>

#include "platform/core/Error.hpp"

namespace vu::tamble::containers::games::mazegame::misc {

std::vector<CustomNodeProps> CustomNodeProps::fromList(const std::vector<platform::Record>& records) {
    std::vector<CustomNodeProps> out;
    out.reserve(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        try {
            CustomNodeProps props;
            for (const auto& index : records[i].get("neighboringNodesIndexes").asList())
                props.neighboringNodesIndexes.push_back(static_cast<int>(index.asInteger()));
            out.push_back(std::move(props));
        } catch (const platform::ArgumentError& e) {
            throw platform::ArgumentError("item " + std::to_string(i) + ": " + e.what());
        }
    }
    return out;
}

void CustomNodeProps::registerRecordType(platform::ClassRegistry& r) {
    using platform::ValueType;
    r.addRecordType(RECORD_TYPE, {{"neighboringNodesIndexes", ValueType::listOf(ValueType(ValueType::Kind::Int))}});
}

}  // namespace vu::tamble::containers::games::mazegame::misc
