#pragma once

#include <memory>
#include <string>

#include "orvo/display/behaviours/interfaces/IAnimatable.hpp"
#include "orvo/display/behaviours/interfaces/IAnimationBehaviour.hpp"
#include "orvo/display/core/CoreMC.hpp"
#include "orvo/vellix/interfaces/ILibraryComponent.hpp"
#include "orvo/vellix/utils/ScreensManager.hpp"

namespace orvo::vellix::display::screens {

// An overlay that the screens manager shows on top of the application, one at a time. It shows and hides
// itself through the behaviour its subclass gives it.
class Screen : public orvo::display::core::CoreMC,
               public interfaces::ILibraryComponent,
               public orvo::display::behaviours::interfaces::IAnimatable {
public:
    Screen();

    void animationInit() override;
    void animationTerminate() override;

    // Makes the screen class of that qualified name through the class registry, so it gets the
    // artwork bound to it; an unknown or unmakeable name is logged and makes nothing.
    static vellix::utils::ScreensManager::ScreenClass classNamed(const std::string& qualifiedName);

protected:
    std::shared_ptr<orvo::display::behaviours::interfaces::IAnimationBehaviour> animation;
};

}  // namespace orvo::vellix::display::screens
