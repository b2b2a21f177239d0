/*
 * Adds speech to selection: a tap reaches select through the virtual call in the base's
 * mouseClick, and refresh cuts the sound off.
 */
#include "vu/tamble/containers/exercises/tap/TapAnswerWithSound.hpp"

#include "orvo/vellix/utils/AudioManager.hpp"

namespace vu::tamble::containers::exercises::tap {

using orvo::vellix::utils::AudioManager;

void TapAnswerWithSound::setSettings(const platform::Record& settings) {
    TapAnswer::setSettings(settings);
    // A missing field keeps the present sound, while a null one clears it and leaves the answer
    // silent.
    if (const auto* s = settings.find("sound")) sound = s->isNull() ? std::string() : s->asText();
}

void TapAnswerWithSound::select() {
    TapAnswer::select();
    if (!sound.empty()) AudioManager::loadSound(sound);
}

void TapAnswerWithSound::refresh() {
    TapAnswer::refresh();
    // Deselecting lets the sound play on; it is stopped here.
    if (!sound.empty()) AudioManager::stop(sound);
}

}  // namespace vu::tamble::containers::exercises::tap
