/*
 * Packs a bar button's identifier and state into an event's data record, and reads the identifier
 * back.
 */
#include "orvo/vellix/events/ButtonBarEvent.hpp"

namespace orvo::vellix::events {

platform::Value ButtonBarEvent::dataFor(int button, bool isDown) {
    platform::Record data;
    data.set("button", button);
    data.set("isDown", isDown);
    return data;
}

int ButtonBarEvent::buttonOf(const platform::Event& event) {
    auto* withData = dynamic_cast<const orvo::events::EventWithData*>(&event);
    if (!withData || !withData->data.isRecord()) return -1;
    const platform::Value* button = withData->data.asRecord().find("button");
    // A missing or non-integer "button" also gives -1, so no other value is converted.
    return button && button->isInteger() ? button->asInt() : -1;
}

}  // namespace orvo::vellix::events
