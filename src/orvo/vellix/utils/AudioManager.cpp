/*
 * Keeps a registry of sounds, at most one per id, and decides which may be heard together.
 * loadSound adds entries, play restarts them, and a single "complete" listener per sound leads to
 * soundFinished, which drops autoplay sounds and leaves the others for another use. Sounds that
 * belong to the audio player are stopped through the player while one exists. Local ids contain
 * the path of the movie shown, so such a sound can be looked up only while that path is current.
 */
#include "orvo/vellix/utils/AudioManager.hpp"

#include <algorithm>
#include <utility>

#include "orvo/vellix/consts/CommonProps.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "platform/events/Event.hpp"
#include "platform/media/MediaServices.hpp"
#include "platform/media/Mixer.hpp"

namespace orvo::vellix::utils {

using audio::SoundObject;

namespace {

// The identity of the manager's one "complete" listener on each sound.
const char completeKey = 0;

}  // namespace

// With "content/ch1/p1.swf" shown, the local sound "a.mp3" gets the id "content/ch1/p1.swf_a.mp3",
// so movies can use equal names without sharing a sound. A global sound's id is its bare name.
std::string AudioManager::soundID(const std::string& name, bool isGlobal) {
    if (isGlobal) return name;
    platform::Value path = AppPropsManager::getProp(consts::CommonProps::CURRENT_SWF_PATH);
    return (path.isText() ? path.asText() : std::string()) + "_" + name;
}

std::shared_ptr<SoundObject> AudioManager::find(const std::string& id) {
    auto it = std::find_if(_sounds.begin(), _sounds.end(), [&](const auto& s) { return s->ID() == id; });
    return it == _sounds.end() ? nullptr : *it;
}

void AudioManager::loadSound(const std::string& name, bool supressSounds, bool autoPlay, bool isGlobal,
                             bool belongsToPlayer, Callback callbackOnComplete, bool isBackground) {
    // Comes before the lookup, so the others fall silent whether the sound is new or already
    // registered.
    if (autoPlay && supressSounds) stopAll();
    if (!find(soundID(name, isGlobal))) {
        auto sound = SoundObject::create(name, supressSounds, autoPlay, isGlobal, belongsToPlayer,
                                         std::move(callbackOnComplete), isBackground);
        _sounds.push_back(sound);
        _registryMade = true;
        // A sound loaded without autoplay gets its listener later, when play is called.
        if (autoPlay) listenForComplete(sound);
    } else if (autoPlay) {
        play(name, 1, isGlobal, std::move(callbackOnComplete));
    }
}

void AudioManager::play(const std::string& name, double volume, bool isGlobal, Callback callbackOnComplete) {
    std::shared_ptr<SoundObject> sound = find(soundID(name, isGlobal));
    if (!sound) return;
    // The object's own kind decides, whatever the caller's flags were this time.
    if (sound->supressSounds()) stopAll(sound->belongsToPlayer());
    sound->play(-1, std::move(callbackOnComplete));
    sound->setVolume(volume);
    // Has to follow stopAll, which may just have removed this sound's listener.
    listenForComplete(sound);
}

// Looks among the shown movie's local sounds only, like the position, duration and volume
// functions below. An unknown name is ignored, and the getters then answer 0.
void AudioManager::pause(const std::string& name) {
    if (auto sound = find(soundID(name, false))) sound->pause();
}

void AudioManager::stop(const std::string& name, bool isGlobal) {
    if (auto sound = find(soundID(name, isGlobal))) sound->stop();
}

void AudioManager::stopAll(bool ignorePlayer, bool ignoreBackgroundMusic) {
    // Nothing here changes the registry: a sound's listener goes before the sound is stopped. The count
    // is taken at the start, and every step checks it still stands.
    const size_t count = _sounds.size();
    for (size_t i = 0; i < count && i < _sounds.size(); ++i) {
        std::shared_ptr<SoundObject> sound = _sounds[i];
        if (sound->belongsToPlayer()) {
            if (!ignorePlayer) stopPlayerSound(*sound);
        } else if (!(sound->isBackground() && ignoreBackgroundMusic)) {
            stopListening(*sound);
            sound->stop();
        }
    }
    // The mixer silences everything, so it is used only when neither the player nor the background
    // music is to be spared.
    if (!ignorePlayer && !ignoreBackgroundMusic) platform::MediaServices::current().mixer().stopAll();
}

// The player stops its own sound; a player sound without a player is stopped directly.
void AudioManager::stopPlayerSound(SoundObject& sound) {
    if (auto player = audioPlayer.lock()) {
        player->stopAudio();
    } else {
        stopListening(sound);
        sound.stop();
    }
}

void AudioManager::clear() {
    if (!_registryMade) return;
    stopAll();
    // The list is emptied before any sound is destroyed, so whatever runs during destruction finds
    // no half-destroyed entry in the registry.
    std::vector<std::shared_ptr<SoundObject>> cleared = std::move(_sounds);
    _sounds.clear();
    for (const auto& sound : cleared) {
        // Needed again after stopAll, because a sound stopped through the player may still have
        // its listener.
        stopListening(*sound);
        sound->destroy();
    }
}

double AudioManager::getPositionOfSound(const std::string& name) {
    auto sound = find(soundID(name, false));
    return sound ? sound->position() : 0;
}

void AudioManager::setPositionOfSound(const std::string& name, double value) {
    if (auto sound = find(soundID(name, false))) sound->setPosition(value);
}

double AudioManager::getDurationOfSound(const std::string& name) {
    auto sound = find(soundID(name, false));
    return sound ? sound->duration() : 0;
}

void AudioManager::setVolumeOfSound(const std::string& name, double value) {
    if (auto sound = find(soundID(name, false))) sound->setVolume(value);
}

std::shared_ptr<SoundObject> AudioManager::getSound(const std::string& name) {
    return find(soundID(name, false));
}

void AudioManager::listenForComplete(const std::shared_ptr<SoundObject>& sound) {
    sound->addEventListener(
        platform::Event::COMPLETE,
        [weak = std::weak_ptr<SoundObject>(sound)](platform::Event&) {
            if (auto s = weak.lock()) soundFinished(s);
        },
        false, 0, &completeKey);
}

void AudioManager::stopListening(SoundObject& sound) {
    sound.removeEventListener(platform::Event::COMPLETE, &completeKey);
}

void AudioManager::soundFinished(const std::shared_ptr<SoundObject>& sound) {
    // Removed first; a sound that turns out to be playing again gets a new listener below.
    stopListening(*sound);
    if (sound->belongsToPlayer()) {
        if (auto player = audioPlayer.lock()) player->stopAudio();
    } else if (sound->autoPlay()) {
        // Its callback played it again (a sequence that repeats its sound): it stays, heard to its end.
        if (sound->isPlaying()) {
            listenForComplete(sound);
            return;
        }
        // Only autoplay sounds end here. Others stay registered so that play can find them again.
        // The caller's shared pointer keeps the object alive through the removal.
        sound->destroy();
        std::erase(_sounds, sound);
    }
}

void AudioManager::reset() {
    for (const auto& sound : _sounds) sound->destroy();
    _sounds.clear();
    _registryMade = false;
    audioPlayer.reset();
}

}  // namespace orvo::vellix::utils
