/*
 * Takes the first and last buttons among its children as yes and no and listens to both from each
 * arrival on the stage. Yes looks up the running application and quits it. No asks ScreensManager
 * to remove the screen, waits for the behaviour's COMPLETE and then sends SCREEN_HIDDEN.
 */
#include "orvo/vellix/display/screens/QuitScreen.hpp"

#include "orvo/display/components/buttons/events/ButtonEvent.hpp"
#include "orvo/vellix/consts/CommonProps.hpp"
#include "orvo/vellix/interfaces/IMainApplication.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "platform/core/Log.hpp"

namespace orvo::vellix::display::screens {

using orvo::display::components::buttons::events::ButtonEvent;
using orvo::display::core::CoreMC;

namespace {

// Listeners are added through CoreMC, not IButton. A missing button or one that is no CoreMC gives
// null, and the callers skip it.
std::shared_ptr<CoreMC> clipOf(const std::shared_ptr<orvo::interfaces::IButton>& button) {
    return std::dynamic_pointer_cast<CoreMC>(button);
}

}  // namespace

QuitScreen::QuitScreen() {
    // With a single button in the artwork, both members hold it and it acts as yes, since
    // buttonClicked tests yes first.
    yesButton = getFirstChildOfType<orvo::interfaces::IButton>();
    noButton = getLastChildOfType<orvo::interfaces::IButton>();
}

void QuitScreen::initWithStage(platform::Event*) {
    // The buttons are wired before the show animation starts, so a click during it already counts.
    activate();
    animationInit();
}

void QuitScreen::activate() {
    CoreMC::activate();
    auto self = sharedAs<QuitScreen>();
    for (const auto& button : {yesButton, noButton})
        if (auto clip = clipOf(button))
            clip->addEventListener(ButtonEvent::CLICKED, self, &QuitScreen::buttonClicked);
}

void QuitScreen::deactivate() {
    CoreMC::deactivate();
    for (const auto& button : {yesButton, noButton})
        if (auto clip = clipOf(button)) clip->removeEventListener(ButtonEvent::CLICKED, this);
}

void QuitScreen::buttonClicked(platform::Event& event) {
    // The current target is the button the listener sits on, even if the event began at something
    // inside it.
    auto clicked = event.currentTarget();
    if (clicked && clicked == std::dynamic_pointer_cast<platform::EventDispatcher>(yesButton)) {
        auto main = vellix::utils::AppPropsManager::getProp(consts::CommonProps::MAIN)
                        .asObjectOf<interfaces::IMainApplication>();
        if (main)
            main->quit();
        else
            platform::Log::error("QuitScreen: the setting \"main\" holds no application to quit");
        return;
    }
    vellix::utils::ScreensManager::removeScreen();
    // Keyed by the screen, so a second "no" while hiding adds no second listener.
    if (auto behaviour = std::dynamic_pointer_cast<platform::EventDispatcher>(animation)) {
        // The screen holds the behaviour, so a strong pointer in the behaviour's listener would
        // keep both alive in a cycle.
        std::weak_ptr<QuitScreen> weak = sharedAs<QuitScreen>();
        behaviour->addEventListener(
            platform::Event::COMPLETE,
            [weak](platform::Event& e) {
                if (auto self = weak.lock()) self->hideComplete(e);
            },
            false, 0, this);
    }
}

void QuitScreen::hideComplete(platform::Event&) {
    dispatchEvent(platform::Event(vellix::utils::ScreensManager::SCREEN_HIDDEN));
}

}  // namespace orvo::vellix::display::screens
