#include "orvo/display/video/RVideo.hpp"

#include "platform/media/Video.hpp"

namespace orvo::display::video {

void RVideo::initialize() {
    // A new video object each preparation; the previous one goes, so re-preparations do not pile up.
    if (_video) removeChild(_video);
    _video = std::make_shared<platform::Video>();
    _video->setSmoothing(true);
    addChild(_video);
    CoreVideo::initialize();
}

void RVideo::playStream() {
    if (_viewport) {
        _video->setWidth(_viewport->width);
        _video->setHeight(_viewport->height);
    }
    _video->setVisible(true);
    _video->attachStream(stream());
    CoreVideo::playStream();
}

void RVideo::closeStream() {
    CoreVideo::closeStream();
    if (_video) _video->attachStream(nullptr);
}

void RVideo::deactivate() {
    if (_video) {
        _video->setWidth(0);
        _video->setHeight(0);
        _video->setVisible(false);
    }
    CoreVideo::deactivate();
}

}  // namespace orvo::display::video
