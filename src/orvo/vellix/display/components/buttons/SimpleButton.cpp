/*
 * Turns pointer clicks into ButtonEvent::CLICKED while the button is active; activate and
 * deactivate both check `_isActivated` first, so repeated calls change nothing.
 */
#include "orvo/vellix/display/components/buttons/SimpleButton.hpp"

#include "orvo/display/components/buttons/events/ButtonEvent.hpp"
#include "platform/input/PointerEvent.hpp"

namespace orvo::vellix::display::components::buttons {

using orvo::display::components::buttons::events::ButtonEvent;

SimpleButton::SimpleButton() {
    // Children are no pointer targets, so a click on inner artwork has the button itself as its
    // target.
    setPointerChildren(false);
    // Named with its class because an override in a subclass cannot be reached from this
    // constructor.
    SimpleButton::activate();
}

void SimpleButton::activate() {
    if (_isActivated) return;
    // The handler lives in the button's own dispatcher, so it cannot outlive it.
    addEventListener(
        platform::PointerEvent::CLICK, [this](platform::Event& e) { mouseClick(e); }, this);
    setHandCursor(true);
    ComponentWithPH::activate();
}

void SimpleButton::deactivate() {
    if (!_isActivated) return;
    removeEventListener(platform::PointerEvent::CLICK, this);
    setHandCursor(false);
    ComponentWithPH::deactivate();
}

void SimpleButton::mouseClick(platform::Event&) {
    dispatchEvent(ButtonEvent(ButtonEvent::CLICKED));
}

}  // namespace orvo::vellix::display::components::buttons
