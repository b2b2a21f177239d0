/*
 * Plays one named sound whose file is fetched through the assets manager and may arrive after play
 * was asked for. Until then the wanted start waits in _pendingStart, and fileArrived hands it to
 * startPlayback, which opens a mixer channel. The state field decides which calls take effect, and
 * pausePosition carries the place to resume from. When a channel ends by itself, playbackEnded
 * either reloads background music or reports completion.
 */
#include "orvo/vellix/audio/SoundObject.hpp"

#include <cmath>
#include <utility>

#include "orvo/enum/types/AssetType.hpp"
#include "orvo/vellix/utils/AssetsManager.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "orvo/vellix/utils/misc/AssetRequest.hpp"
#include "platform/core/Weak.hpp"
#include "platform/media/MediaServices.hpp"
#include "platform/media/Mixer.hpp"

namespace orvo::vellix::audio {

using utils::AudioManager;

namespace {

// Whole milliseconds, the fraction dropped; what no int can hold gives 0.
int wholeMs(double value) {
    // Converting a double outside the range of int is undefined, so such values are caught before
    // the cast: 1234.9 gives 1234, while NaN and 3e9 give 0.
    if (!std::isfinite(value) || value <= -2147483648.0 || value >= 2147483648.0) return 0;
    return static_cast<int>(value);
}

}  // namespace

// _ID is computed from name and _name then moves it away. Members are initialised in the order the
// class declares them, so _ID must stay declared before _name.
SoundObject::SoundObject(std::string name, bool supress, bool autoPlay, bool isGlobal, bool belongsToPlayer,
                         Callback callbackOnComplete, bool isBackground)
    : _supress(supress),
      _autoPlay(autoPlay),
      _belongsToPlayer(belongsToPlayer),
      _callbackOnComplete(std::move(callbackOnComplete)),
      _isBackground(isBackground),
      _ID(AudioManager::soundID(name, isGlobal)),
      _name(std::move(name)),
      _isGlobal(isGlobal) {}

std::shared_ptr<SoundObject> SoundObject::create(std::string name, bool supress, bool autoPlay, bool isGlobal,
                                                 bool belongsToPlayer, Callback callbackOnComplete,
                                                 bool isBackground) {
    auto sound = std::make_shared<SoundObject>(name, supress, autoPlay, isGlobal, belongsToPlayer,
                                               std::move(callbackOnComplete), isBackground);
    // The request needs a shared pointer to this object, which does not exist yet inside the
    // constructor.
    sound->requestFile(name, isGlobal, true);
    return sound;
}

// firstLoad travels with the request, so that auto-play applies to the file asked for at creation
// and not to a reload.
void SoundObject::requestFile(const std::string& name, bool isGlobal, bool firstLoad) {
    auto arrived = platform::guardedBy(
        sharedAs<SoundObject>(), [firstLoad](SoundObject& self, const utils::misc::AssetResult& r) {
            if (auto* sound = std::get_if<std::shared_ptr<const platform::Sound>>(&r))
                self.fileArrived(*sound, firstLoad);
        });
    utils::AssetsManager::assetRequest(
        utils::misc::AssetRequest(name, enum_::types::AssetType::SOUND, std::move(arrived), isGlobal));
}

void SoundObject::fileArrived(std::shared_ptr<const platform::Sound> sound, bool firstLoad) {
    // A cleared sound's file still arrives; it has nothing left to do with it.
    if (_destroyed || !sound) return;
    _sound = std::move(sound);
    // A play that is already waiting wins over auto-play and keeps its own start position.
    if (_pendingStart) {
        double start = *_pendingStart;
        _pendingStart.reset();
        startPlayback(start);
    } else if (firstLoad && _autoPlay) {
        play(0);
    }
}

void SoundObject::play(int startPosition, Callback callbackOnComplete) {
    // A call during playback changes nothing, and its callback is dropped too.
    if (state == IS_PLAYING) return;
    if (callbackOnComplete) _callbackOnComplete = std::move(callbackOnComplete);
    state = IS_PLAYING;
    // -1 means resume: after a pause at 3200 ms it starts at 3200, after a stop at 0.
    double start = startPosition == -1 ? pausePosition : startPosition;
    pausePosition = 0;
    if (_sound) {
        startPlayback(start);
    } else {
        _pendingStart = start;
    }
}

void SoundObject::startPlayback(double startMs) {
    // The listener id belongs to the old channel, so it must be removed before channel is
    // replaced.
    stopListening();
    // Written as a negation so that NaN becomes 0 along with negative values.
    if (!(startMs >= 0)) startMs = 0;
    channel = platform::MediaServices::current().mixer().play(_sound, startMs, sndTransform);
    // Kept only to be compared with the current channel in playbackEnded; it is never
    // dereferenced.
    const platform::SoundChannel* started = channel.get();
    _channelListener = channel->addEventListener(
        platform::SoundChannel::SOUND_COMPLETE,
        platform::guardedBy(sharedAs<SoundObject>(),
                            [started](SoundObject& self, platform::Event&) { self.playbackEnded(started); }));
}

void SoundObject::pause() {
    if (state != IS_PLAYING) return;
    state = IS_PAUSED;
    // Nothing is sounding yet, so the waiting start becomes the resume position, and a file
    // arriving later will not start playback.
    if (_pendingStart) {
        pausePosition = *_pendingStart;
        _pendingStart.reset();
        return;
    }
    pausePosition = channel ? channel->position() : 0;
    halt();
}

void SoundObject::stop() {
    if (state == IS_STOPPED) return;
    // Set before the event goes out, so a listener that calls stop again returns at once. The
    // completion callback is not run here and stays stored.
    state = IS_STOPPED;
    pausePosition = 0;
    _pendingStart.reset();
    halt();
    if (_autoPlay) dispatchEvent(platform::Event(platform::Event::COMPLETE));
}

void SoundObject::halt() {
    // Listening ends first, so that stopping the channel cannot be taken for a natural end.
    stopListening();
    if (channel) channel->stop();
}

void SoundObject::stopListening() {
    if (channel && _channelListener) channel->removeEventListener(_channelListener);
    _channelListener = 0;
}

void SoundObject::playbackEnded(const platform::SoundChannel* ended) {
    // Ignores the end of a channel that has since been replaced, or one that comes after a pause
    // or stop.
    if (_destroyed || ended != channel.get() || state != IS_PLAYING) return;
    state = IS_STOPPED;
    stopListening();
    if (_isBackground) {
        // Waits for the reload as a play asked for before its file: a stop meanwhile ends the music.
        state = IS_PLAYING;
        // Set before the request, so the file finds the waiting start however soon it arrives.
        // Background music runs neither the callback nor COMPLETE at this point.
        _pendingStart = 0;
        requestFile(_ID, true, false);
        return;
    }
    // Taken out before it runs, so it fires once, and a callback that starts the sound again can
    // store a new one without losing it.
    Callback callback = std::move(_callbackOnComplete);
    _callbackOnComplete = nullptr;
    if (callback) callback();
    dispatchEvent(platform::Event(platform::Event::COMPLETE));
}

double SoundObject::duration() const {
    return _sound ? _sound->lengthMs() : 0;
}

double SoundObject::position() const {
    // Only a playing sound reads its playback: once paused or stopped (by its own stop, a suppressing sound,
    // a stop of every sound or a refresh) it reports where its next play starts, which is 0 after a stop.
    if (state != IS_PLAYING) return pausePosition;
    if (_pendingStart) return *_pendingStart;
    return channel ? channel->position() : 0;
}

void SoundObject::setPosition(double value) {
    bool wasPlaying = state == IS_PLAYING;
    stop();
    if (wasPlaying) {
        // stop has just zeroed pausePosition, so a value of -1, which play reads as resume, starts
        // at 0.
        play(wholeMs(value));
    } else {
        // Remembered for the next play(-1); NaN, infinite and negative values become 0.
        pausePosition = std::isfinite(value) && value > 0 ? value : 0;
    }
}

void SoundObject::setVolume(double value) {
    // Kept even without a channel, because startPlayback passes it to the next one.
    sndTransform = platform::SoundChannel::checkedVolume(value);
    if (channel) channel->setVolume(sndTransform);
}

void SoundObject::destroy() {
    // Must come before the channel is dropped, since removing the listener needs it. No callback
    // or event is sent, and _destroyed makes a file that arrives later be ignored.
    stopListening();
    channel.reset();
    sndTransform = 1;
    _sound.reset();
    _pendingStart.reset();
    pausePosition = 0;
    state = IS_STOPPED;
    _destroyed = true;
}

}  // namespace orvo::vellix::audio
