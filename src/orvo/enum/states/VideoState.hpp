#pragma once

#include <memory>

#include "orvo/enum/Enum.hpp"

namespace orvo::enum_::states {

// Where the video service stands with its current video.
class VideoState final : public Enum {
public:
    static const std::shared_ptr<VideoState> STOPPED;
    static const std::shared_ptr<VideoState> PLAYING;
    static const std::shared_ptr<VideoState> PAUSED;
    static const std::shared_ptr<VideoState> RESET;

    // Only the members above are ever made; any later construction throws.
    explicit VideoState(int value);

private:
    static bool instantiationBlocker;
    static const bool sealed;
};

}  // namespace orvo::enum_::states
