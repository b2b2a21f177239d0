/*
 * Plays one video at a time against the scheduler's clock. open() and openScripted() post
 * finishOpen(), which sets up the picture source, hooks tick() into the frame loop and asks for
 * the audio track. From then on tick() shows the picture for time() and notices the end. While
 * playing, time is _base plus the clock time since _anchorMs, otherwise _base alone. close()
 * raises _generation, so answers still under way for an earlier file are recognised and dropped.
 */
#include "platform/media/VideoStream.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Error.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Weak.hpp"
#include "platform/media/MediaServices.hpp"
#include "platform/media/Mixer.hpp"
#include "platform/media/SoundChannel.hpp"
#include "platform/media/SoundLoader.hpp"
#include "platform/media/VideoDecoder.hpp"

namespace platform {

std::shared_ptr<VideoStream> VideoStream::create() {
    return std::make_shared<VideoStream>(MediaServices::current());
}

VideoStream::VideoStream(MediaServices& media)
    : _scheduler(media.scheduler()), _mixer(media.mixerPtr()), _loader(media.soundLoaderPtr()) {}

VideoStream::~VideoStream() {
    stopAudio();
    if (_hook) _scheduler.removeFrameHook(_hook);
}

void VideoStream::open(const std::string& path) {
    close();
    _path = path;
    _script.reset();
    _state = State::Opening;
    // The generation is captured after close() has raised it, so it belongs to this file; another
    // open() before the post runs makes it outdated.
    _scheduler.post(guardedBy(sharedAs<VideoStream>(),
                              [generation = _generation](VideoStream& s) { s.finishOpen(generation); }));
}

void VideoStream::openScripted(const ScriptedVideo& script) {
    close();
    // close() has already run, so a refused script leaves the stream closed.
    if (!(script.durationSeconds > 0) || !std::isfinite(script.durationSeconds) || script.width <= 0 ||
        script.height <= 0 || script.width > VideoDecoder::MAX_SIDE || script.height > VideoDecoder::MAX_SIDE)
        throw ArgumentError("a scripted video needs a duration above 0 and a picture size");
    _path = "scripted";
    _script = script;
    _state = State::Opening;
    _scheduler.post(guardedBy(sharedAs<VideoStream>(),
                              [generation = _generation](VideoStream& s) { s.finishOpen(generation); }));
}

void VideoStream::finishOpen(uint64_t generation) {
    if (generation != _generation || _state != State::Opening) return;
    try {
        if (!_script)
            _decoder = std::make_unique<VideoDecoder>(_path);
        else if (!_script->playable)
            throw IOError("cannot open video '" + _path + "': it cannot be played");
    } catch (const std::exception& e) {
        // The state is settled before the event goes out, so a listener can call open() again from
        // its handler.
        _state = State::Failed;
        _playWhenOpen = false;
        Log::warning(e.what());
        dispatchEvent(TextEvent(Event::IO_ERROR, e.what()));
        return;
    }
    _state = State::Open;
    if (_script) {
        _duration = _script->durationSeconds;
        _width = _script->width;
        _height = _script->height;
        auto picture = std::make_shared<BitmapData>(_width, _height);
        picture->fill(_script->colour);
        _scriptPicture = std::move(picture);
    } else {
        _duration = _decoder->durationSeconds();
        _width = _decoder->width();
        _height = _decoder->height();
    }
    // The pictures follow the clock before the render of each tick.
    _hook = _scheduler.addFrameHook(FramePhase::Tweens,
                                    guardedBy(sharedAs<VideoStream>(), [](VideoStream& s) { s.tick(); }));
    auto loader = _loader.lock();
    if (_decoder && _decoder->hasAudio() && loader) {
        auto self = sharedAs<VideoStream>();
        loader->load(_path,
                     guardedBy(self,
                               [generation](VideoStream& s, std::shared_ptr<const Sound> sound) {
                                   s.audioArrived(generation, std::move(sound));
                               }),
                     [path = _path](const std::string& message) {
                         Log::warning("video '" + path + "' plays without sound: " + message);
                     });
    }
    // Shows the picture at time 0 even if nobody asked to play, and before METADATA, so its
    // listeners can already find it in currentFrame().
    showFrame();
    bool playNow = _playWhenOpen;
    _playWhenOpen = false;
    dispatchEvent(Event(METADATA));
    // A METADATA listener may have closed the stream or opened another file, so both are checked
    // again before playing.
    if (playNow && generation == _generation && _state == State::Open) play();
}

void VideoStream::audioArrived(uint64_t generation, std::shared_ptr<const Sound> sound) {
    if (generation != _generation || _state != State::Open) return;
    _audio = std::move(sound);
    // The sound may arrive after playing began; startAudio() then joins at the current time, for
    // example at 800 ms when 0.8 seconds have passed.
    if (_playing) startAudio();
}

void VideoStream::play() {
    if (_state == State::Opening) {
        _playWhenOpen = true;
        return;
    }
    if (_state != State::Open) return;
    startAt(0);
}

// Starts or restarts the clock from the given second. startAudio() and showFrame() both read
// time(), so _base, _anchorMs and _playing must be set before them.
void VideoStream::startAt(double seconds) {
    stopAudio();
    _base = seconds;
    _anchorMs = _scheduler.nowMs();
    _playing = true;
    startAudio();
    showFrame();
}

void VideoStream::pause() {
    if (_state == State::Opening) _playWhenOpen = false;
    if (!_playing) return;
    // Must come before _playing is cleared, since time() would then return the old _base and lose
    // the time played.
    _base = time();
    _playing = false;
    stopAudio();
}

void VideoStream::resume() {
    if (_state != State::Open || _playing) return;
    if (_duration > 0 && _base >= _duration) return;
    startAt(_base);
}

void VideoStream::seek(double seconds) {
    if (_state != State::Open) return;
    if (!std::isfinite(seconds)) seconds = 0;
    // With a duration of 10, 12 becomes 10 and -3 becomes 0; when the duration is unknown only the
    // lower limit applies.
    seconds = std::max(0.0, _duration > 0 ? std::min(seconds, _duration) : seconds);
    if (_playing) {
        startAt(seconds);
    } else {
        _base = seconds;
        showFrame();
    }
}

void VideoStream::close() {
    ++_generation;
    stopAudio();
    if (_hook) _scheduler.removeFrameHook(_hook);
    _hook = 0;
    _decoder.reset();
    _scriptPicture.reset();
    _audio.reset();
    _state = State::Closed;
    _playing = _playWhenOpen = false;
    _base = 0;
    _duration = 0;
    _width = _height = 0;
    // Comes last, so a listener finds the stream fully closed. Without a picture nothing changed
    // for those who show it, and no event is sent.
    if (_frame) {
        _frame.reset();
        dispatchEvent(Event(FRAME));
    }
}

void VideoStream::setVolume(double volume) {
    _volume = SoundChannel::checkedVolume(volume);
    // Affects the sound now playing; startAudio() passes the stored value to later channels.
    if (_channel) _channel->setVolume(_volume);
}

double VideoStream::time() const {
    if (!_playing) return _base;
    // With _base 3, _anchorMs 5000 and the clock at 6500, the time is 4.5 seconds.
    double t = _base + (_scheduler.nowMs() - _anchorMs) / 1000.0;
    return _duration > 0 ? std::min(t, _duration) : t;
}

void VideoStream::tick() {
    if (_state != State::Open) return;
    showFrame();
    if (!_playing) return;
    // Without a duration in the metadata, the end is where the pictures run out.
    bool atEnd = _duration > 0 ? time() >= _duration : !_decoder || _decoder->exhausted();
    if (!atEnd) return;
    // Playing is ended and its final time kept before the notice, so a listener may seek or play
    // again from its handler.
    _base = time();
    _playing = false;
    stopAudio();
    dispatchEvent(Event(PLAY_COMPLETE));
}

void VideoStream::showFrame() {
    if (!_decoder && !_scriptPicture) return;
    std::shared_ptr<const BitmapData> frame = _scriptPicture;
    try {
        if (_decoder) frame = _decoder->frameAt(time());
    } catch (const std::exception& e) {
        Log::warning("video '" + _path + "': " + e.what());
        return;
    }
    // The decoder returns the same object until the picture changes, so comparing pointers keeps
    // FRAME from going out on every tick.
    if (!frame || frame == _frame) return;
    _frame = std::move(frame);
    dispatchEvent(Event(FRAME));
}

void VideoStream::startAudio() {
    // The mixer is held weakly: once it is gone the pictures go on without sound.
    auto mixer = _mixer.lock();
    if (!_audio || !mixer) return;
    double ms = time() * 1000.0;
    // An audio track shorter than the video has nothing left to play from here.
    if (ms >= _audio->lengthMs()) return;
    _channel = mixer->playForVideo(_audio, ms, _volume);
}

void VideoStream::stopAudio() {
    if (_channel) _channel->stop();
    _channel.reset();
}

}  // namespace platform
