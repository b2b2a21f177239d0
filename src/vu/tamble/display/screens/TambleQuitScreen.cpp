#include "vu/tamble/display/screens/TambleQuitScreen.hpp"

#include <memory>

#include "orvo/display/behaviours/animation/AnimationFade.hpp"

namespace vu::tamble::display::screens {

TambleQuitScreen::TambleQuitScreen() {
    animation = std::make_shared<orvo::display::behaviours::animation::AnimationFade>(
        sharedAs<platform::DisplayObject>());
    setAlpha(0);
}

}  // namespace vu::tamble::display::screens
