/*
 * Runs a screen's show and hide through its behaviour, doing nothing while there is none, and
 * turns a class name into a function that makes the screen on demand.
 */
#include "orvo/vellix/display/screens/Screen.hpp"

#include <exception>

#include "platform/core/Log.hpp"
#include "platform/movie/ClassRegistry.hpp"

namespace orvo::vellix::display::screens {

using orvo::display::core::CoreMC;

Screen::Screen() = default;

void Screen::animationInit() {
    if (animation) animation->animateIn();
}

void Screen::animationTerminate() {
    if (animation) animation->animateOut();
}

vellix::utils::ScreensManager::ScreenClass Screen::classNamed(const std::string& qualifiedName) {
    // The function keeps its own copy of the name and creates nothing until called, so a wrong
    // name shows up in the log only then.
    return [qualifiedName]() -> std::shared_ptr<CoreMC> {
        try {
            auto made =
                std::dynamic_pointer_cast<CoreMC>(platform::ClassRegistry::instance().create(qualifiedName));
            // A class that exists but is no CoreMC ends as null, just like a failed creation
            // below, so the caller has one result to check.
            if (!made) platform::Log::error("\"" + qualifiedName + "\" is no screen");
            return made;
        } catch (const std::exception& e) {
            platform::Log::error("screen \"" + qualifiedName + "\" not made: " + e.what());
            return nullptr;
        }
    };
}

}  // namespace orvo::vellix::display::screens
