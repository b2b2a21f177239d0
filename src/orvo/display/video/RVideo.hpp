#pragma once

#include <memory>

#include "orvo/display/video/CoreVideo.hpp"

namespace platform {
class Video;
}

namespace orvo::display::video {

// A video on a regular video object in the display tree: its child, at its own origin, sized to the
// viewport's width and height.
class RVideo : public CoreVideo {
public:
    void deactivate() override;
    const std::shared_ptr<platform::Video>& videoObject() const { return _video; }

protected:
    void initialize() override;
    void playStream() override;
    void closeStream() override;

private:
    std::shared_ptr<platform::Video> _video;
};

}  // namespace orvo::display::video
