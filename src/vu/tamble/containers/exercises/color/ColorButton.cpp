/*
 * Shows a palette colour by moving to the frame that matches its place in Colors::ALL, and puts
 * the glow on when clicked. Both activate and deactivate clear the glow, so either one ends a
 * pick.
 */
#include "vu/tamble/containers/exercises/color/ColorButton.hpp"

#include <algorithm>
#include <cstdio>

#include "orvo/utils/VisualUtil.hpp"
#include "platform/core/Log.hpp"
#include "vu/tamble/consts/Colors.hpp"

namespace vu::tamble::containers::exercises::color {

using consts::Colors;
using orvo::vellix::display::components::buttons::SimpleButton;

ColorButton::ColorButton() {
    gotoAndStop(1);
    // Named with its class because a virtual call in a constructor does not reach a subclass
    // anyway.
    ColorButton::deactivate();
}

void ColorButton::setColor(uint32_t color) {
    // Stored before the lookup, so color() reports the new value even when no frame matches.
    _color = color;
    const auto it = std::find(Colors::ALL.begin(), Colors::ALL.end(), color);
    if (it == Colors::ALL.end()) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "0x%06X", static_cast<unsigned>(color));
        platform::Log::error(std::string("ColorButton: no frame for the colour ") + hex);
        return;
    }
    // The third colour lies 2 places from the start and so shows frame 3, as frames count from 1.
    gotoAndStop(static_cast<int>(it - Colors::ALL.begin()) + 1);
}

void ColorButton::activate() {
    setFilters({});
    SimpleButton::activate();
}

void ColorButton::deactivate() {
    setFilters({});
    SimpleButton::deactivate();
}

void ColorButton::refresh() {
    activate();
}

void ColorButton::mouseClick(platform::Event& event) {
    setFilters({orvo::utils::VisualUtil::GF});
    SimpleButton::mouseClick(event);
}

}  // namespace vu::tamble::containers::exercises::color
