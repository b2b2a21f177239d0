/*
 * Stores the owner and data for derived modes to use when applied; setting either one does not
 * apply the mode.
 */
#include "orvo/display/behaviours/mode/Mode.hpp"

#include "platform/display/DisplayObject.hpp"

namespace orvo::display::behaviours::mode {

Mode::Mode(const std::shared_ptr<platform::DisplayObject>& owner) : _owner(owner) {}

void Mode::apply() {}

void Mode::setOwner(const std::shared_ptr<platform::DisplayObject>& owner) {
    _owner = owner;
}

void Mode::setData(const platform::Value& data) {
    _data = data;
}

}  // namespace orvo::display::behaviours::mode
