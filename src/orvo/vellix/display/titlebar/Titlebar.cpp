/*
 * Connects the quit button to the quit screen and picks the title bar's look. The constructor
 * finds the button among the children and calls activate, which either hides it or listens for its
 * clicks; a click then passes through quitButtonClicked to the overridable quitClicked.
 * Separately, initWithStage asks the resolver for a mode and hands it to setMode.
 */
#include "orvo/vellix/display/titlebar/Titlebar.hpp"

#include "orvo/display/components/buttons/events/ButtonEvent.hpp"
#include "orvo/vellix/consts/CommonProps.hpp"
#include "orvo/vellix/interfaces/IExternalSWF.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "platform/core/Log.hpp"

namespace orvo::vellix::display::titlebar {

using orvo::display::components::buttons::events::ButtonEvent;
using vellix::utils::AppPropsManager;

namespace {

bool hasTouchscreen() {
    // Without a props object the device counts as having no touch screen, so the quit button stays
    // usable.
    if (!AppPropsManager::hasPropsObject()) return false;
    platform::Value touch = AppPropsManager::getProp(consts::CommonProps::HAS_TOUCHSCREEN);
    return touch.isBool() && touch.asBool();
}

}  // namespace

Titlebar::Titlebar() {
    quitButton = getFirstChildOfType<QuitButton>();
    activate();
}

void Titlebar::activate() {
    CoreMC::activate();
    if (!quitButton) return;
    if (hasTouchscreen()) {
        quitButton->setVisible(false);
        return;
    }
    quitButton->addEventListener(ButtonEvent::CLICKED, sharedAs<Titlebar>(), &Titlebar::quitButtonClicked);
}

void Titlebar::quitButtonClicked(platform::Event& event) {
    quitClicked(&event);
}

void Titlebar::quitClicked(platform::Event*) {
    vellix::utils::ScreensManager::addScreen(quitScreenClass);
}

void Titlebar::initWithStage(platform::Event* event) {
    CoreMC::initWithStage(event);
    if (!modeResolver) {
        platform::Log::error("Titlebar: no mode resolver, so the title bar keeps its first look");
        return;
    }
    setMode(modeResolver->resolveModeFromData(platform::Value(moviePath())));
}

void Titlebar::setMode(
    const std::shared_ptr<orvo::display::behaviours::interfaces::IModeBehaviour>& newMode) {
    // Stored before the null check, so a null mode clears currentMode but applies nothing.
    mode = newMode;
    if (!mode) return;
    mode->setOwner(sharedAs<platform::DisplayObject>());
    mode->apply();
}

std::string Titlebar::moviePath() const {
    auto movie = std::dynamic_pointer_cast<interfaces::IExternalSWF>(root());
    return movie ? movie->path() : std::string();
}

}  // namespace orvo::vellix::display::titlebar
