/*
 * Runs a button's press and release cycle by swapping pointer listeners: one for the press while
 * it waits, two for the release while it is held. setState ties the shown frame to this arming,
 * and the first arrival on the stage enters UP, which arms the button. The pointer handlers swap
 * the listeners first and then change the state.
 */
#include "orvo/display/components/buttons/CoreButton.hpp"

#include <typeinfo>

#include "orvo/display/components/buttons/events/ButtonEvent.hpp"
#include "orvo/utils/AbstractClassEnforcer.hpp"
#include "platform/input/PointerEvent.hpp"

namespace orvo::display::components::buttons {

using events::ButtonEvent;
using platform::PointerEvent;

CoreButton::CoreButton() {
    setPointerChildren(false);
}

void CoreButton::enforceAbstractClasses() const {
    CoreMC::enforceAbstractClasses();
    utils::AbstractClassEnforcer::checkInstanciation(*this, typeid(CoreButton));
}

void CoreButton::initWithStage(platform::Event* event) {
    CoreMC::initWithStage(event);
    setState(ButtonState::UP);
}

void CoreButton::setState(const std::shared_ptr<ButtonState>& state) {
    if (!state || state == _state) return;
    _state = state;
    gotoAndStop(state->value);
    if (state == ButtonState::DISABLED)
        deactivate();
    else
        activate();
}

// The handlers live in the button's own dispatcher, so they cannot outlive it.
void CoreButton::listenForPress() {
    addEventListener(
        PointerEvent::MOUSE_DOWN, [this](platform::Event& e) { mousePressed(e); }, this);
}

void CoreButton::listenForRelease() {
    addEventListener(
        PointerEvent::MOUSE_UP, [this](platform::Event& e) { mouseReleased(e); }, this);
    addEventListener(
        PointerEvent::RELEASE_OUTSIDE, [this](platform::Event& e) { mouseReleased(e); }, this);
}

void CoreButton::stopListeningForPress() {
    removeEventListener(PointerEvent::MOUSE_DOWN, this);
}

void CoreButton::stopListeningForRelease() {
    removeEventListener(PointerEvent::MOUSE_UP, this);
    removeEventListener(PointerEvent::RELEASE_OUTSIDE, this);
}

void CoreButton::activate() {
    // A state change in mid-press also ends up here. Without this return, the DOWN set by
    // mousePressed would drop the release listeners just added, and the release would go unheard.
    if (_isActivated) return;
    stopListeningForRelease();
    listenForPress();
    CoreMC::activate();
    setHandCursor(true);
}

void CoreButton::deactivate() {
    if (!_isActivated) return;
    // Both sets go, because a button disabled in mid-press holds the release listeners, not the
    // press one.
    stopListeningForPress();
    stopListeningForRelease();
    CoreMC::deactivate();
    setHandCursor(false);
}

void CoreButton::mousePressed(platform::Event&) {
    stopListeningForPress();
    listenForRelease();
    if (_isToggle)
        setState(_state == ButtonState::DOWN ? ButtonState::UP : ButtonState::DOWN);
    else
        setState(ButtonState::DOWN);
}

void CoreButton::mouseReleased(platform::Event&) {
    listenForPress();
    stopListeningForRelease();
    // A toggle's state already flipped at the press: UP to DOWN the first time, back to UP the
    // next. Both releases send the same event, so state() tells them apart.
    if (_isToggle) {
        dispatchEvent(ButtonEvent(ButtonEvent::PRESSED));
    } else {
        setState(ButtonState::UP);
        // Sent last, so a listener finds the button UP and can disable it without a later step
        // arming it again.
        dispatchEvent(ButtonEvent(ButtonEvent::CLICKED));
    }
}

}  // namespace orvo::display::components::buttons
