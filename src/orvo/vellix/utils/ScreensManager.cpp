/*
 * Shows one screen at a time on the application's main container. Adding puts the screen on the
 * stage, activates it and starts its animation; removing starts the closing animation and waits
 * for SCREEN_HIDDEN before the screen is taken down. Until then the screen still counts as active
 * and addScreen does nothing.
 */
#include "orvo/vellix/utils/ScreensManager.hpp"

#include "orvo/display/behaviours/interfaces/IAnimatable.hpp"
#include "orvo/vellix/consts/CommonProps.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "platform/core/Error.hpp"

namespace orvo::vellix::utils {

using orvo::display::behaviours::interfaces::IAnimatable;
using orvo::display::core::CoreMC;

void ScreensManager::addScreen(const ScreenClass& screenClass) {
    if (_activeScreen || !screenClass) return;
    if (!main) {
        main = AppPropsManager::getProp(consts::CommonProps::MAIN).asObjectOf<platform::Container>();
        if (!main) throw platform::Error("ScreensManager: the setting \"main\" holds no application");
    }
    auto screen = screenClass();
    if (!screen) return;
    // Recorded before activate, so a request for another screen made during activation is ignored.
    _activeScreen = screen;
    main->addChild(screen);
    screen->activate();
    if (auto animatable = std::dynamic_pointer_cast<IAnimatable>(screen)) animatable->animationInit();
}

void ScreensManager::removeScreen() {
    if (!_activeScreen) return;
    auto screen = _activeScreen;
    if (auto animatable = std::dynamic_pointer_cast<IAnimatable>(screen)) animatable->animationTerminate();
    screen->addEventListener(
        SCREEN_HIDDEN,
        [weak = std::weak_ptr<CoreMC>(screen)](platform::Event&) {
            if (auto hidden = weak.lock()) screenHidden(hidden);
        },
        &listenerKey);
}

void ScreensManager::screenHidden(const std::shared_ptr<CoreMC>& screen) {
    // Removed first, so a repeated event cannot take the screen down twice.
    screen->removeEventListener(SCREEN_HIDDEN, &listenerKey);
    if (main && screen->parent() == main) main->removeChild(screen);
    screen->destroy();
    // Compared first, because another screen may have become active since, for example after
    // reset.
    if (_activeScreen == screen) _activeScreen.reset();
}

// Only lets go of the references; a shown screen is neither destroyed nor taken off its container.
void ScreensManager::reset() {
    _activeScreen.reset();
    main.reset();
}

}  // namespace orvo::vellix::utils
