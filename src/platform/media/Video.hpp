#pragma once

#include <memory>

#include "platform/display/Bitmap.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace platform {

class VideoStream;

// A video in the display tree: shows the current picture of its stream scaled to its own width and height
// at its origin (smoothed unless smoothing is off). Setting width or height resizes the picture rather
// than scaling the object; a size of 0 shows nothing.
class Video : public Bitmap {
public:
    explicit Video(int width = 320, int height = 240);
    ~Video() override;

    // Shows the stream's pictures from now on; null detaches and clears the picture.
    void attachStream(std::shared_ptr<VideoStream> stream);
    const std::shared_ptr<VideoStream>& stream() const { return _stream; }
    void clear();  // transparent until the stream's next picture

    int videoBoxWidth() const { return _boxWidth; }
    int videoBoxHeight() const { return _boxHeight; }
    void setWidth(double v) override;
    void setHeight(double v) override;

private:
    void resize(int width, int height);
    void refresh();

    int _boxWidth;
    int _boxHeight;
    std::shared_ptr<VideoStream> _stream;
    ListenerId _listener = 0;
    bool _showingPicture = false;
};

}  // namespace platform
