#include "orvo/enum/types/AssetType.hpp"

namespace orvo::enum_::types {

const std::shared_ptr<AssetType> AssetType::SOUND = std::make_shared<AssetType>(1);
const std::shared_ptr<AssetType> AssetType::IMAGE = std::make_shared<AssetType>(2);
const std::shared_ptr<AssetType> AssetType::SVIDEO = std::make_shared<AssetType>(3);

// Defined after the members (same unit, declaration order), so only their construction passes.
bool AssetType::instantiationBlocker = false;
const bool AssetType::sealed = (instantiationBlocker = true);

AssetType::AssetType(int value) : Enum(value, instantiationBlocker) {}

}  // namespace orvo::enum_::types
