/*
 * Gives a CoreButton the placement and params steps of a placed component, which it cannot inherit
 * from ComponentWithPH, and picks its icon on arrival at the stage. iconType is read at that
 * moment, so setting it afterwards does not by itself change the frame shown.
 */
#include "orvo/vellix/display/components/buttons/ButtonWithIcon.hpp"

#include "platform/core/Error.hpp"
#include "platform/core/Log.hpp"
#include "platform/movie/ClassRegistry.hpp"

namespace orvo::vellix::display::components::buttons {

void ButtonWithIcon::setBounds(const platform::Rect& bounds) {
    setX(bounds.x);
    setY(bounds.y);
    setWidth(bounds.width);
    setHeight(bounds.height);
}

void ButtonWithIcon::initWithParams(const platform::Value& params) {
    if (params.isNull()) return;
    if (!params.isRecord())
        throw platform::ArgumentError("component params must be an object, got " + params.describe());
    const platform::Record& record = params.asRecord();
    // Only a record with keys is worth a warning here; an empty one loses nothing.
    if (qualifiedClassName().empty()) {
        if (record.size() > 0)
            platform::Log::warning("component params ignored: the button was not made by name");
        return;
    }
    platform::ClassRegistry::instance().setProperties(*this, record);
}

void ButtonWithIcon::initWithStage(platform::Event* event) {
    CoreButton::initWithStage(event);
    // Artwork without a ButtonIcon child leaves `_icon` null, and the button works without an
    // icon.
    _icon = getFirstChildOfType<misc::ButtonIcon>();
    if (_icon) _icon->setType(iconType);
}

}  // namespace orvo::vellix::display::components::buttons
