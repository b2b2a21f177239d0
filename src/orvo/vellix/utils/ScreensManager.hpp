#pragma once

#include <functional>
#include <memory>

#include "orvo/display/core/CoreMC.hpp"
#include "platform/display/Container.hpp"

namespace orvo::vellix::utils {

// Shows one full-window screen at a time on top of the whole application, and takes it away once its
// hide animation has ended (the screen sends "deactivate"). A screen is a base clip that shows and hides
// itself through IAnimatable.
class ScreensManager {
public:
    ScreensManager() = delete;

    static constexpr const char* SCREEN_HIDDEN = "deactivate";

    // Makes a screen; stands for the screen's class.
    using ScreenClass = std::function<std::shared_ptr<orvo::display::core::CoreMC>()>;

    // Ignored while a screen is shown or still hiding. Otherwise the screen goes on top of the application
    // ("main"), then gets activate and its show animation.
    static void addScreen(const ScreenClass& screenClass);
    template <class T>
    static void addScreen() {
        addScreen([] { return orvo::display::core::CoreMC::make<T>(); });
    }
    // Starts the shown screen's hide animation; the screen is taken off and destroyed when it reports the
    // end of it. Asked again while hiding, the animation starts once more.
    static void removeScreen();

    static std::shared_ptr<orvo::display::core::CoreMC> activeScreen() { return _activeScreen; }
    // Back to no screen and no known application, for tests.
    static void reset();

private:
    static void screenHidden(const std::shared_ptr<orvo::display::core::CoreMC>& screen);

    static inline std::shared_ptr<orvo::display::core::CoreMC> _activeScreen;
    static inline std::shared_ptr<platform::Container> main;
    static inline const int listenerKey = 0;  // the manager's identity as a listener
};

}  // namespace orvo::vellix::utils
