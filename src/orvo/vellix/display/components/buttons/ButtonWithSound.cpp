/*
 * Starts the sound on a click before the base handles that click, and stops it by the same
 * `_sound` name on deactivation, refresh and destruction, so it does not play on after its button.
 */
#include "orvo/vellix/display/components/buttons/ButtonWithSound.hpp"

#include "orvo/vellix/utils/AudioManager.hpp"

namespace orvo::vellix::display::components::buttons {

using utils::AudioManager;

void ButtonWithSound::mouseClick(platform::Event& event) {
    AudioManager::loadSound(_sound);
    ButtonWithContent::mouseClick(event);
}

void ButtonWithSound::deactivate() {
    ButtonWithContent::deactivate();
    AudioManager::stop(_sound);
}

void ButtonWithSound::refresh() {
    AudioManager::stop(_sound);
}

void ButtonWithSound::destroy() {
    AudioManager::stop(_sound);
    ButtonWithContent::destroy();
}

}  // namespace orvo::vellix::display::components::buttons
