/*
 * Builds a loader request by moving its arguments into place; failed starts out empty, so it has
 * to be set afterwards.
 */
#include "orvo/vellix/utils/misc/AssetRequest.hpp"

#include <utility>

namespace orvo::vellix::utils::misc {

AssetRequest::AssetRequest(std::string name, std::shared_ptr<enum_::types::AssetType> type,
                           AssetCallback callback, bool isGlobal)
    : name(std::move(name)), type(std::move(type)), callback(std::move(callback)), isGlobal(isGlobal) {}

}  // namespace orvo::vellix::utils::misc
