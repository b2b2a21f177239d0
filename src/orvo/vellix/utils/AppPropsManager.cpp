/*
 * Passes settings reads and writes to one shared settings object and throws while none is
 * installed.
 */
#include "orvo/vellix/utils/AppPropsManager.hpp"

#include "platform/core/Error.hpp"

namespace orvo::vellix::utils {

void AppPropsManager::setPropsObject(std::shared_ptr<interfaces::IProps> props) {
    // A null argument leaves the slot empty, so a later install still counts.
    if (!_props) _props = std::move(props);
}

platform::Value AppPropsManager::getProp(const std::string& name) {
    return installed().getProp(name);
}

void AppPropsManager::setProp(const std::string& name, platform::Value value) {
    installed().setProp(name, std::move(value));
}

interfaces::IProps& AppPropsManager::installed() {
    if (!_props) throw platform::Error("No settings object installed");
    return *_props;
}

}  // namespace orvo::vellix::utils
