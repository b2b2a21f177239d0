/*
 * Fills the settings table in the constructor with writable entries, the three button switches
 * starting as false and AUDIO with no value given, and hides the clip; getProp and setProp hand
 * straight over to that table.
 */
#include "vu/tamble/props/SWFProps.hpp"

#include "orvo/vellix/consts/CommonProps.hpp"

namespace vu::tamble::props {

using orvo::vellix::consts::CommonProps;

SWFProps::SWFProps() {
    _fields.addWritable(CommonProps::HOME_DISABLED, false);
    _fields.addWritable(CommonProps::BACK_DISABLED, false);
    _fields.addWritable(CommonProps::REFRESH_DISABLED, false);
    _fields.addWritable(CommonProps::AUDIO);
    setVisible(false);
}

platform::Value SWFProps::getProp(const std::string& name) const {
    return _fields.get(name);
}

void SWFProps::setProp(const std::string& name, platform::Value value) {
    _fields.set(name, std::move(value));
}

}  // namespace vu::tamble::props
