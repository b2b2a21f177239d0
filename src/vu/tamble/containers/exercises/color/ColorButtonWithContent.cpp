/*
 * Gives a content button the glow of a picked colour and an optional sound of its own. The glow
 * lasts until activate or deactivate clears it; the sound starts on a click and is stopped by
 * refresh and destroy, but not by deactivate.
 */
#include "vu/tamble/containers/exercises/color/ColorButtonWithContent.hpp"

#include "orvo/utils/VisualUtil.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"

namespace vu::tamble::containers::exercises::color {

using orvo::vellix::display::components::buttons::ButtonWithContent;
using orvo::vellix::utils::AudioManager;

ColorButtonWithContent::ColorButtonWithContent() {
    ColorButtonWithContent::deactivate();
}

void ColorButtonWithContent::activate() {
    setFilters({});
    ButtonWithContent::activate();
}

void ColorButtonWithContent::deactivate() {
    setFilters({});
    ButtonWithContent::deactivate();
}

void ColorButtonWithContent::refresh() {
    activate();
    // An empty name means the button has no sound, so there is nothing to stop.
    if (!_sound.empty()) AudioManager::stop(_sound);
}

void ColorButtonWithContent::destroy() {
    if (!_sound.empty()) AudioManager::stop(_sound);
    ButtonWithContent::destroy();
}

void ColorButtonWithContent::mouseClick(platform::Event& event) {
    // The glow goes on before the base handles the click, so if that leads to activate or
    // deactivate, their clearing has the last word.
    setFilters({orvo::utils::VisualUtil::GF});
    if (!_sound.empty()) AudioManager::loadSound(_sound);
    ButtonWithContent::mouseClick(event);
}

}  // namespace vu::tamble::containers::exercises::color
