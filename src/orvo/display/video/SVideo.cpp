/*
 * Puts the base's stream on the stage video plane. The plane is looked up at each preparation and
 * may be null, in which case the stream steps still run without a surface.
 */
#include "orvo/display/video/SVideo.hpp"

#include "platform/media/MediaServices.hpp"
#include "platform/media/StageVideo.hpp"

namespace orvo::display::video {

void SVideo::initialize() {
    _plane = platform::MediaServices::current().stageVideo();
    CoreVideo::initialize();
}

void SVideo::playStream() {
    if (_plane) {
        // Without a viewport the plane gets an empty rectangle.
        _plane->setViewport(_viewport.value_or(platform::Rect::of(0, 0, 0, 0)));
        _plane->attachStream(stream());
    }
    CoreVideo::playStream();
}

void SVideo::closeStream() {
    CoreVideo::closeStream();
    if (_plane) _plane->attachStream(nullptr);
}

void SVideo::deactivate() {
    // Empties the plane's rectangle but leaves the stream attached; closeStream detaches it.
    if (_plane) _plane->setViewport(platform::Rect::of(0, 0, 0, 0));
    CoreVideo::deactivate();
}

}  // namespace orvo::display::video
