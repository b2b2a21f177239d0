#pragma once

#include <memory>

#include "orvo/display/video/CoreVideo.hpp"

namespace platform {
class StageVideo;
}

namespace orvo::display::video {

// A video on the platform's stage video plane, under the whole display tree, in the viewport rectangle.
class SVideo : public CoreVideo {
public:
    void deactivate() override;
    const std::shared_ptr<platform::StageVideo>& plane() const { return _plane; }

protected:
    void initialize() override;
    void playStream() override;
    void closeStream() override;

private:
    std::shared_ptr<platform::StageVideo> _plane;
};

}  // namespace orvo::display::video
