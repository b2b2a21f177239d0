#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "orvo/display/core/CoreMC.hpp"
#include "orvo/enum/states/VideoState.hpp"
#include "platform/display/Geometry.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace platform {
class VideoStream;
}

namespace orvo::display::video {

// A clip that plays one stream, on a surface its variants provide. It prepares a fresh stream every time
// it arrives on the stage (its stage hook stays in force), then sends "initialized". States change only
// through setState, and only while a source is set, the stream is prepared and the clip is activated.
// Used by the video service alone.
class CoreVideo : public core::CoreMC {
public:
    using StreamOpener = std::function<void(platform::VideoStream& stream, const std::string& source)>;

    void setState(const std::shared_ptr<enum_::states::VideoState>& state);
    const std::shared_ptr<enum_::states::VideoState>& state() const { return _state; }
    void setSource(const std::string& source) { _source = source; }  // empty: none
    const std::string& source() const { return _source; }
    void setViewport(const std::optional<platform::Rect>& viewport) { _viewport = viewport; }
    const std::optional<platform::Rect>& viewport() const { return _viewport; }

    void activate() override;
    void deactivate() override;

    void seekTo(double seconds);
    void adjustVolume(double volume);  // 0 to 1
    bool isInited() const { return _isInited; }
    double duration() const { return _duration; }  // seconds, from the file's metadata
    double time() const;                           // seconds played
    double completeRatio() const;                  // time over duration; 0 while the duration is unknown
    const std::shared_ptr<platform::VideoStream>& stream() const { return _stream; }

    // How a stream opens a source (a file path by default); tests put scripted stand-ins behind paths.
    static void setStreamOpener(StreamOpener opener) { _opener = std::move(opener); }

protected:
    // Each variant does its own step first, then calls the base.
    virtual void initialize();
    virtual void playStream();
    // Each variant calls the base first, then does its own step.
    virtual void closeStream();

    void initWithStage(platform::Event* event) override;

    std::optional<platform::Rect> _viewport;

private:
    void listenToStatus(bool on);
    void newVolume();

    std::string _source;
    std::shared_ptr<enum_::states::VideoState> _state;
    bool _isInited = false;
    double _duration = 0;
    std::shared_ptr<platform::VideoStream> _stream;
    platform::ListenerId _statusListener = 0;
    platform::ListenerId _errorListener = 0;
    double _volume = 1;

    static inline StreamOpener _opener;
};

}  // namespace orvo::display::video
