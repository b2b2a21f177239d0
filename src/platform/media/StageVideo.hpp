#pragma once

#include <memory>
#include <optional>

#include "platform/core/Object.hpp"
#include "platform/display/Geometry.hpp"
#include "platform/render/Renderer.hpp"

namespace platform {

class VideoStream;

// The stage video plane: a surface under the whole display tree showing the current picture of its stream,
// scaled into its viewport (stage coordinates). An empty viewport hides it.
class StageVideo : public Object {
public:
    const Rect& viewport() const { return _viewport; }
    void setViewport(const Rect& viewport) { _viewport = viewport; }

    const std::shared_ptr<VideoStream>& stream() const { return _stream; }
    void attachStream(std::shared_ptr<VideoStream> stream) { _stream = std::move(stream); }  // null detaches

    // What the renderer draws first: nothing without a stream, a picture or a viewport of some size.
    std::optional<Underlay> underlay() const;

private:
    Rect _viewport;
    std::shared_ptr<VideoStream> _stream;
};

}  // namespace platform
