/*
 * Pairs the stream's current picture with the viewport for the renderer; the negated comparisons
 * turn away NaN sizes as well.
 */
#include "platform/media/StageVideo.hpp"

#include "platform/media/VideoStream.hpp"

namespace platform {

std::optional<Underlay> StageVideo::underlay() const {
    if (!_stream || _viewport.isNull || !(_viewport.width > 0) || !(_viewport.height > 0))
        return std::nullopt;
    auto frame = _stream->currentFrame();
    if (!frame) return std::nullopt;
    return Underlay{std::move(frame), _viewport};
}

}  // namespace platform
