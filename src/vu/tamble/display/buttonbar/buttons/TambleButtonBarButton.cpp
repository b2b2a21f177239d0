/*
 * Gives each button its look and motion at construction: a scaling behaviour in the inherited
 * animation slot, and one drop shadow tinted from the settings.
 */
#include "vu/tamble/display/buttonbar/buttons/TambleButtonBarButton.hpp"

#include <memory>

#include "orvo/display/behaviours/animation/AnimationScale.hpp"
#include "orvo/vellix/consts/CommonProps.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "platform/display/Filter.hpp"

namespace vu::tamble::display::buttonbar::buttons {

namespace {

// Yields a usable colour in every case: no settings, a value that is not an integer and one out of
// range all end in the fallback.
uint32_t courseColour() {
    using orvo::vellix::utils::AppPropsManager;
    constexpr uint32_t fallback = 0x1A6AA0;
    if (!AppPropsManager::hasPropsObject()) return fallback;
    platform::Value colour = AppPropsManager::getProp(orvo::vellix::consts::CommonProps::COLOR);
    if (!colour.isInteger()) return fallback;
    const int64_t rgb = colour.asInteger();
    // The range is tested before the cast, which would turn -1 into 0xFFFFFFFF; 0x1000000 is
    // refused too, being one above the largest 24-bit colour.
    return rgb >= 0 && rgb <= 0xFFFFFF ? static_cast<uint32_t>(rgb) : fallback;
}

}  // namespace

TambleButtonBarButton::TambleButtonBarButton() {
    animation = std::make_shared<orvo::display::behaviours::animation::AnimationScale>(
        sharedAs<platform::DisplayObject>());
    auto shadow = std::make_shared<platform::DropShadowFilter>();
    shadow->distance = SHADOW_DISTANCE;
    shadow->angle = SHADOW_ANGLE;
    shadow->color = courseColour();
    shadow->alpha = 1;
    shadow->blurX = SHADOW_BLUR;
    shadow->blurY = SHADOW_BLUR;
    setFilters({shadow});
}

}  // namespace vu::tamble::display::buttonbar::buttons
