/*
 * Drives one sound of the sound manager, named by `_source`, from a panel of controls. Button and
 * control events arrive in the private handlers, which call the play, pause and stop methods or
 * pass a new position or volume to the manager. Playing starts a per-frame update that copies the
 * sound's position to the seek bar; pausing and stopping end it. Refresh, closing, a new source
 * and the stop button go through stopAudio, so the button, bar and listeners are reset the same
 * way. A source has to be set before playAudio does anything.
 */
#include "vu/tamble/display/components/audioplayer/TambleAudioPlayer.hpp"

#include <cmath>
#include <limits>

#include "orvo/display/components/buttons/events/ButtonEvent.hpp"
#include "orvo/enum/states/ButtonState.hpp"
#include "orvo/events/MediaPlayerEvent.hpp"
#include "orvo/vellix/consts/CommonProps.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "orvo/vellix/utils/AudioManager.hpp"
#include "orvo/vellix/utils/RefreshManager.hpp"
#include "platform/tween/Tween.hpp"
#include "vu/tamble/display/components/audioplayer/buttons/AudioPlayerPlayButton.hpp"
#include "vu/tamble/display/components/audioplayer/buttons/AudioPlayerStopButton.hpp"
#include "vu/tamble/display/components/audioplayer/progresscontrol/AudioPlayerProgressControl.hpp"
#include "vu/tamble/display/components/audioplayer/volumecontrol/AudioPlayerVolumeControl.hpp"

namespace vu::tamble::display::components::audioplayer {

using orvo::display::components::buttons::events::ButtonEvent;
using orvo::enum_::states::ButtonState;
using orvo::events::MediaPlayerEvent;
using orvo::vellix::utils::AudioManager;

namespace {

// Without a props object, or with a value that is not boolean, the device counts as having no
// touch screen and the volume control stays visible.
bool hasTouchscreen() {
    using orvo::vellix::utils::AppPropsManager;
    if (!AppPropsManager::hasPropsObject()) return false;
    platform::Value value = AppPropsManager::getProp(orvo::vellix::consts::CommonProps::HAS_TOUCHSCREEN);
    return value.isBool() && value.asBool();
}

}  // namespace

// Looks up the controls among children that already exist at this point. One that the artwork
// lacks stays null, which is why later uses test the pointer first.
TambleAudioPlayer::TambleAudioPlayer() {
    playButton = getFirstChildOfType<buttons::AudioPlayerPlayButton>();
    stopButton = getFirstChildOfType<buttons::AudioPlayerStopButton>();
    progressControl = getFirstChildOfType<progresscontrol::AudioPlayerProgressControl>();
    volumeControl = getFirstChildOfType<volumecontrol::AudioPlayerVolumeControl>();
    if (hasTouchscreen()) {
        if (volumeControl) volumeControl->setVisible(false);
        if (progressControl) progressControl->setY(TOUCH_PROGRESS_Y);
    }
    // Made by code without the construction context, it has no owner yet and cannot hand itself out.
    if (auto self = weak_from_this().lock()) {
        // Shares ownership with `self` while pointing at this object. A shared_ptr made from
        // `this` alone would start a second owner count and delete the player twice.
        auto player = std::shared_ptr<TambleAudioPlayer>(self, this);
        AudioManager::audioPlayer = player;
        orvo::vellix::utils::RefreshManager::register_(player);
    }
    setX(DEF_POS.x);
    // Closed position: -65 + 20 = -45, from where activate slides the panel up to -65.
    setY(DEF_POS.y + HIDDEN_OFFSET);
    setAlpha(0);
    setVisible(false);
}

void TambleAudioPlayer::activate() {
    CoreMC::activate();
    if (playButton) playButton->activate();
    if (stopButton) stopButton->activate();
    if (progressControl) progressControl->activate();
    if (volumeControl) volumeControl->activate();
    auto self = sharedAs<TambleAudioPlayer>();
    // The controls hold the listeners, registered under this player, so deactivate can remove them
    // again by passing `this`.
    if (playButton)
        playButton->addEventListener(ButtonEvent::PRESSED, self, &TambleAudioPlayer::playButtonPressed);
    if (stopButton)
        stopButton->addEventListener(ButtonEvent::CLICKED, self, &TambleAudioPlayer::stopButtonClicked);
    if (progressControl)
        progressControl->addEventListener(MediaPlayerEvent::PROGRESS_UPDATED, self,
                                          &TambleAudioPlayer::progressUpdated);
    if (volumeControl)
        volumeControl->addEventListener(MediaPlayerEvent::VOLUME_UPDATED, self,
                                        &TambleAudioPlayer::volumeUpdated);
    moveTo(DEF_POS.y, 1);
}

void TambleAudioPlayer::deactivate() {
    CoreMC::deactivate();
    // Stopped before the controls are disarmed: putting the play button back up re-arms a button, and an
    // inactive player's button must stay unarmed (and show play when the player opens again).
    stopAudio();
    if (playButton) playButton->deactivate();
    if (stopButton) stopButton->deactivate();
    if (progressControl) progressControl->deactivate();
    if (volumeControl) volumeControl->deactivate();
    if (playButton) playButton->removeEventListener(ButtonEvent::PRESSED, this);
    if (stopButton) stopButton->removeEventListener(ButtonEvent::CLICKED, this);
    if (progressControl) progressControl->removeEventListener(MediaPlayerEvent::PROGRESS_UPDATED, this);
    if (volumeControl) volumeControl->removeEventListener(MediaPlayerEvent::VOLUME_UPDATED, this);
    moveTo(DEF_POS.y + HIDDEN_OFFSET, 0);
}

// The tweening facility shows the panel as it fades in and hides it once it has faded out.
void TambleAudioPlayer::moveTo(double y, double alpha) {
    platform::Tween::to(sharedAs<platform::DisplayObject>(), SHOW_TIME, {{"y", y}, {"alpha", alpha}});
}

// Compares the panel with the end position of its state and starts a move only when they differ.
// An open panel stranded at y -50 goes to -65 and full alpha; one already there gets no new tween.
void TambleAudioPlayer::standWhereStateSays() {
    const double y = isActivated() ? DEF_POS.y : DEF_POS.y + HIDDEN_OFFSET,
                 shownAlpha = isActivated() ? 1 : 0;
    if (this->y() != y || alpha() != shownAlpha) moveTo(y, shownAlpha);
}

void TambleAudioPlayer::setSource(const std::string& source) {
    _source = source;
    stopAudio();
    // playAudio later looks the sound up in the manager by this same string.
    AudioManager::loadSound(_source, true, false, false, true);
}

double TambleAudioPlayer::chosenVolume() const {
    return volumeControl ? volumeControl->volume() : 1;
}

void TambleAudioPlayer::playAudio() {
    if (_source.empty()) return;
    auto registered = AudioManager::getSound(_source);
    // Not registered for the movie shown now (the manager was cleared meanwhile): nothing to play.
    if (!registered) return;
    // Replaced only by a play that found its sound, so after setSource progress() still reads the
    // previous sound until the next start.
    sound = registered;
    // The length may still be 0 here if the file has not arrived; updateProgress then fills it in
    // on a later frame.
    if (progressControl) progressControl->setDuration(sound->duration());
    AudioManager::play(_source, chosenVolume());
    send(MediaPlayerEvent::STARTED_PLAYING);
    startUpdates();
}

// Unlike stopAudio, leaves the seek bar and the play button as they stand.
void TambleAudioPlayer::pauseAudio() {
    AudioManager::pause(_source);
    stopUpdates();
    send(MediaPlayerEvent::PAUSED);
}

// Can be called when nothing is playing: it still resets the button and the bar and still reports
// the stop to the listener.
void TambleAudioPlayer::stopAudio() {
    AudioManager::stop(_source);
    if (playButton) playButton->setState(ButtonState::UP);
    if (progressControl) progressControl->setProgress(0);
    stopUpdates();
    send(MediaPlayerEvent::STOPPED_PLAYING);
}

void TambleAudioPlayer::refresh() {
    stopAudio();
}

// Drops the fraction, so 1234.9 ms gives 1234. The range is checked before the cast because
// converting a double that does not fit an int is undefined; NaN, infinite and negative positions
// give 0.
int TambleAudioPlayer::progress() const {
    if (!sound) return 0;
    const double ms = sound->position();
    if (!std::isfinite(ms) || ms <= 0) return 0;
    return ms >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(ms);
}

void TambleAudioPlayer::send(const char* type) {
    dispatchEvent(MediaPlayerEvent(type));
}

// The handler captures a bare `this`, which holds because it is stored in the player's own
// dispatcher. Registering it under `this` lets stopUpdates find it.
void TambleAudioPlayer::startUpdates() {
    addEventListener(
        platform::Event::ENTER_FRAME, [this](platform::Event& e) { updateProgress(e); }, this);
}

void TambleAudioPlayer::stopUpdates() {
    removeEventListener(platform::Event::ENTER_FRAME, this);
}

void TambleAudioPlayer::updateProgress(platform::Event&) {
    if (!sound || !progressControl) return;
    // A play asked for before the file arrived learns the track's length once it has.
    if (progressControl->duration() == 0) progressControl->setDuration(sound->duration());
    progressControl->setProgress(sound->position());
}

void TambleAudioPlayer::playButtonPressed(platform::Event&) {
    if (!playButton) return;
    // The toggle has already changed when this event is heard: down means the press asked for
    // play, up means it asked for pause.
    if (playButton->state() == ButtonState::DOWN)
        playAudio();
    else
        pauseAudio();
}

void TambleAudioPlayer::stopButtonClicked(platform::Event&) {
    stopAudio();
}

// The seek bar sends this when its handle is let go, so the sound jumps once to the chosen ms and
// not on each frame of the drag.
void TambleAudioPlayer::progressUpdated(platform::Event&) {
    if (progressControl) AudioManager::setPositionOfSound(_source, progressControl->progress());
}

// Reaches only the current source; the next playAudio reads the chosen volume afresh, so a change
// made while nothing plays is kept.
void TambleAudioPlayer::volumeUpdated(platform::Event&) {
    AudioManager::setVolumeOfSound(_source, chosenVolume());
}

}  // namespace vu::tamble::display::components::audioplayer
