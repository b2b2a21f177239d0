/*
 * Ties a button's visibility to its active state and plays a sound on a click. Activating shows
 * the spot, while deactivating hides it and silences its sound, so the constructor and refresh
 * both lead back to the hidden state through deactivate.
 */
#include "vu/tamble/containers/activities/story/ImageWithSound.hpp"

#include "orvo/vellix/utils/AudioManager.hpp"

namespace vu::tamble::containers::activities::story {

using orvo::vellix::utils::AudioManager;

namespace {
std::shared_ptr<const platform::GlowFilter> makeFilter() {
    auto glow = std::make_shared<platform::GlowFilter>();
    glow->color = 0x66BD55;
    glow->alpha = 1;
    glow->blurX = glow->blurY = 32;
    glow->strength = 2;
    glow->quality = 1;
    glow->inner = false;
    glow->knockout = true;
    return glow;
}
}  // namespace

// Built once and shared by all spots, hence const.
const std::shared_ptr<const platform::GlowFilter> ImageWithSound::FILTER = makeFilter();

ImageWithSound::ImageWithSound() {
    setFilters({FILTER});
    // The qualified name spells out that a constructor runs this class's version; _sound is still
    // empty here, so no stop is requested.
    ImageWithSound::deactivate();
}

void ImageWithSound::activate() {
    ButtonWithContent::activate();
    setVisible(true);
}

void ImageWithSound::deactivate() {
    ButtonWithContent::deactivate();
    setVisible(false);
    if (!_sound.empty()) AudioManager::stop(_sound);
}

void ImageWithSound::mouseClick(platform::Event& event) {
    // Requested before the base handles the click.
    AudioManager::loadSound(_sound);
    ButtonWithContent::mouseClick(event);
}

void ImageWithSound::refresh() {
    ButtonWithContent::refresh();
    deactivate();
}

void ImageWithSound::destroy() {
    if (!_sound.empty()) AudioManager::stop(_sound);
    ButtonWithContent::destroy();
}

}  // namespace vu::tamble::containers::activities::story
