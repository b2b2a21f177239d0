#pragma once

#include <string>

#include "orvo/display/core/CoreMC.hpp"
#include "orvo/vellix/interfaces/IProps.hpp"
#include "orvo/vellix/utils/PropsFields.hpp"
#include "platform/core/Value.hpp"

namespace vu::tamble::props {

// A content movie's own settings, carried by an invisible clip on the movie's props frame: which bar
// buttons the movie turns off and the page sound of each page. A movie's own props class sets them from its
// frame script; a movie without one keeps the defaults (every button allowed, no page audio).
class SWFProps : public orvo::display::core::CoreMC, public orvo::vellix::interfaces::IProps {
public:
    SWFProps();

    platform::Value getProp(const std::string& name) const final;
    void setProp(const std::string& name, platform::Value value) final;

private:
    orvo::vellix::utils::PropsFields _fields;
};

}  // namespace vu::tamble::props
