/*
 * Drives one stream through its playing states and reports its end. Arrival on the stage builds
 * the stream, activation and a source open the gate in setState, and setState then opens, pauses,
 * rewinds or closes the stream. Status listeners are on only while the state is PLAYING, so a
 * paused or stopped stream reports no end.
 */
#include "orvo/display/video/CoreVideo.hpp"

#include <algorithm>
#include <cmath>

#include "orvo/display/video/events/VidEvent.hpp"
#include "platform/media/VideoStream.hpp"

namespace orvo::display::video {

using enum_::states::VideoState;

void CoreVideo::initWithStage(platform::Event*) {
    // The base's one-time hook is deliberately not called: every arrival prepares a fresh stream.
    initialize();
}

void CoreVideo::initialize() {
    // The status listener ids belong to the old stream, so they are removed before _stream is
    // replaced.
    if (_stream) {
        listenToStatus(false);
        _stream->close();
    }
    _volume = 1;
    _stream = platform::VideoStream::create();
    _stream->setVolume(_volume);
    // The plane may hold the stream longer than this clip lives.
    _stream->addEventListener(
        platform::VideoStream::METADATA,
        [self = weakAs<CoreVideo>(), stream = std::weak_ptr(_stream)](platform::Event&) {
            // Both captures are weak; a strong one to the stream would make the stream's own
            // listener keep it alive.
            auto video = self.lock();
            auto s = stream.lock();
            if (video && s) video->_duration = s->duration();
        });
    // Set before the event, so a listener already finds the clip prepared.
    _isInited = true;
    dispatchEvent(events::VidEvent(events::VidEvent::INITIALIZED));
}

void CoreVideo::newVolume() {
    // An adjusted volume lasts until the next activation or preparation, which puts it back to 1.
    _volume = 1;
    if (_stream) _stream->setVolume(_volume);
}

void CoreVideo::activate() {
    CoreMC::activate();
    newVolume();
}

void CoreVideo::deactivate() {
    // Must come first: setState ignores requests once the source is empty or the activated flag is
    // off, and the stream would play on.
    setState(VideoState::STOPPED);
    _source.clear();
    CoreMC::deactivate();
}

void CoreVideo::setState(const std::shared_ptr<VideoState>& state) {
    if (!state || state == _state || _source.empty() || !_isInited || !_isActivated) return;
    if (state == VideoState::STOPPED) {
        _stream->pause();
        _stream->seek(0);
        listenToStatus(false);
    } else if (state == VideoState::PLAYING) {
        // Only a paused stream resumes where it was; from any other state the source is opened
        // anew. The end of a video leaves _state at PLAYING, so a replay needs another state, such
        // as STOPPED, in between.
        if (_state == VideoState::PAUSED)
            _stream->resume();
        else
            playStream();
        listenToStatus(true);
    } else if (state == VideoState::PAUSED) {
        _stream->pause();
        listenToStatus(false);
    } else if (state == VideoState::RESET) {
        closeStream();
    }
    _state = state;
}

void CoreVideo::playStream() {
    if (_opener)
        _opener(*_stream, _source);
    else
        _stream->open(_source);
    _stream->play();
}

void CoreVideo::closeStream() {
    listenToStatus(false);
    _stream->close();
}

void CoreVideo::listenToStatus(bool on) {
    // Old registrations go first in either case, so switching on twice does not report one end
    // twice. An id of 0 means no listener.
    for (platform::ListenerId* id : {&_statusListener, &_errorListener}) {
        if (*id) _stream->removeEventListener(*id);
        *id = 0;
    }
    if (!on) return;
    auto finished = [self = weakAs<CoreVideo>()](platform::Event&) {
        if (auto video = self.lock()) video->dispatchEvent(events::VidEvent(events::VidEvent::FINISHED));
    };
    _statusListener = _stream->addEventListener(platform::VideoStream::PLAY_COMPLETE, finished);
    // A file that cannot be played (missing, damaged, not a video) is over before it began: whatever waits
    // for its end, such as the intro, goes on instead of showing an empty screen.
    _errorListener = _stream->addEventListener(platform::Event::IO_ERROR, finished);
}

void CoreVideo::seekTo(double seconds) {
    if (_stream && std::isfinite(seconds)) _stream->seek(seconds);
}

void CoreVideo::adjustVolume(double volume) {
    // NaN would pass through the clamp, so it is refused here; 1.5 becomes 1.
    if (!std::isfinite(volume)) return;
    _volume = std::clamp(volume, 0.0, 1.0);
    if (_stream) _stream->setVolume(_volume);
}

double CoreVideo::time() const {
    return _stream ? _stream->time() : 0;
}

double CoreVideo::completeRatio() const {
    // With 30 seconds played of 120 the ratio is 0.25.
    return _duration > 0 ? time() / _duration : 0;
}

}  // namespace orvo::display::video
