/*
 * Collects the menu's buttons and reveals them in order, one per timer tick. initWithComponents
 * fills the list and calls setButtonPaths, from which the subclass starts the timer; animateButton
 * then moves _revealIndex along the list until it ends. A click hands the button's stored path to
 * NavigationManager.
 */
#include "orvo/vellix/containers/menus/NavigationMenu.hpp"

#include "orvo/display/components/buttons/events/ButtonEvent.hpp"
#include "orvo/vellix/utils/NavigationManager.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Weak.hpp"

namespace orvo::vellix::containers::menus {

using orvo::display::components::buttons::events::ButtonEvent;

void NavigationMenu::initWithComponents() {
    buttons.clear();
    collectChildrenToVector(buttons);
    setButtonPaths();
}

void NavigationMenu::startButtonsAnimation() {
    // Two timers would reveal at double pace. The index is kept, so a restart goes on with the
    // first button not yet shown.
    stopReveal();
    if (_revealIndex >= buttons.size()) return;
    _revealTimer = platform::Runtime::current().scheduler().every(
        REVEAL_INTERVAL_MS,
        platform::guardedBy(sharedAs<NavigationMenu>(), [](NavigationMenu& menu) { menu.animateButton(); }));
}

void NavigationMenu::animateButton() {
    if (_revealIndex < buttons.size()) {
        const auto& button = buttons[_revealIndex];
        if (auto clip = std::dynamic_pointer_cast<orvo::display::core::CoreMC>(button))
            clip->addEventListener(ButtonEvent::CLICKED, sharedAs<NavigationMenu>(),
                                   &NavigationMenu::buttonClicked);
        button->animationInit();
        ++_revealIndex;
    }
    // Checked after the step as well, so with 3 buttons the third tick cancels the timer.
    if (_revealIndex >= buttons.size()) stopReveal();
}

void NavigationMenu::buttonClicked(platform::Event& event) {
    auto button = std::dynamic_pointer_cast<interfaces::INavigationButton>(event.currentTarget());
    // Falls back to the object that sent the event when the one listened to is no navigation
    // button.
    if (!button) button = std::dynamic_pointer_cast<interfaces::INavigationButton>(event.target());
    if (button) utils::NavigationManager::loadSWFWithPath(button->pathToNavigate());
}

void NavigationMenu::stopReveal() {
    // An id of 0 means no timer is running.
    if (_revealTimer != 0 && platform::Runtime::exists())
        platform::Runtime::current().scheduler().cancel(_revealTimer);
    _revealTimer = 0;
}

void NavigationMenu::destroy() {
    stopReveal();
    ControllerWithPH::destroy();
}

}  // namespace orvo::vellix::containers::menus
