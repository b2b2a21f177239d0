#pragma once

#include <memory>
#include <string>

#include "orvo/vellix/interfaces/IProps.hpp"
#include "platform/core/Value.hpp"

namespace orvo::vellix::utils {

// The one access point to the settings. The first object installed stays for the life of the
// application; later installs (a content movie's own table inside the application) are ignored.
class AppPropsManager {
public:
    AppPropsManager() = delete;

    static void setPropsObject(std::shared_ptr<interfaces::IProps> props);
    // Both throw platform::Error before an object is installed; the object throws for unknown names.
    static platform::Value getProp(const std::string& name);
    static void setProp(const std::string& name, platform::Value value);

    static bool hasPropsObject() { return _props != nullptr; }
    // Back to the empty start state, for tests.
    static void reset() { _props.reset(); }

private:
    static interfaces::IProps& installed();

    static inline std::shared_ptr<interfaces::IProps> _props;
};

}  // namespace orvo::vellix::utils
