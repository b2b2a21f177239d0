/*
 * Shows a stream's pictures as a bitmap of a fixed box size. The stream's FRAME event leads to
 * refresh(), which scales the current picture into a new bitmap and hands it to the Bitmap base,
 * while resize() installs a blank one. _showingPicture tells the two apart, so a stream that loses
 * its picture blanks the box just once.
 */
#include "platform/media/Video.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/Weak.hpp"
#include "platform/media/FfmpegHandles.hpp"
#include "platform/media/VideoDecoder.hpp"
#include "platform/media/VideoStream.hpp"

namespace platform {

namespace {

// Rounds and caps one side of the box: 320.6 gives 321, 9000 gives 8192, and 0.4 gives 0, which
// resize() takes as an empty box.
int boxSide(double v) {
    if (!(v > 0)) return 0;  // also NaN
    return static_cast<int>(std::min<double>(std::lround(v), VideoDecoder::MAX_SIDE));
}

// A picture scaled to the box; a fresh object each time so a drawn copy never changes under the renderer.
std::shared_ptr<BitmapData> scaled(const BitmapData& from, int width, int height, bool smooth) {
    auto to = std::make_shared<BitmapData>(width, height);
    if (from.width() == width && from.height() == height) {
        std::memcpy(to->data(), from.data(), static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
        return to;
    }
    ffmpeg::Scaler scaler(sws_getContext(from.width(), from.height(), AV_PIX_FMT_RGB32, width, height,
                                         AV_PIX_FMT_RGB32, smooth ? SWS_BILINEAR : SWS_POINT, nullptr,
                                         nullptr, nullptr));
    if (!scaler) return to;
    const uint8_t* src[4] = {reinterpret_cast<const uint8_t*>(from.data()), nullptr, nullptr, nullptr};
    int srcStride[4] = {from.width() * 4, 0, 0, 0};
    uint8_t* dst[4] = {reinterpret_cast<uint8_t*>(to->data()), nullptr, nullptr, nullptr};
    int dstStride[4] = {width * 4, 0, 0, 0};
    sws_scale(scaler.get(), src, srcStride, 0, from.height(), dst, dstStride);
    return to;
}

}  // namespace

Video::Video(int width, int height) : Bitmap(nullptr, true), _boxWidth(0), _boxHeight(0) {
    resize(boxSide(width), boxSide(height));
}

Video::~Video() {
    if (_stream && _listener) _stream->removeEventListener(_listener);
}

void Video::attachStream(std::shared_ptr<VideoStream> stream) {
    // The old listener has to go while _stream still names the stream it was added to.
    if (_stream && _listener) _stream->removeEventListener(_listener);
    _listener = 0;
    _stream = std::move(stream);
    if (_stream)
        _listener = _stream->addEventListener(
            VideoStream::FRAME, guardedBy(sharedAs<Video>(), [](Video& v, Event&) { v.refresh(); }));
    // FRAME reports only later changes, so a picture the stream already has must be fetched here.
    refresh();
}

void Video::clear() {
    resize(_boxWidth, _boxHeight);
}

void Video::setWidth(double v) {
    resize(boxSide(v), _boxHeight);
    refresh();
}

void Video::setHeight(double v) {
    resize(_boxWidth, boxSide(v));
    refresh();
}

void Video::resize(int width, int height) {
    _boxWidth = width;
    _boxHeight = height;
    _showingPicture = false;
    setBitmapData(width > 0 && height > 0 ? std::make_shared<BitmapData>(width, height) : nullptr);
}

void Video::refresh() {
    auto frame = _stream ? _stream->currentFrame() : nullptr;
    // An empty box has no bitmap to fill; setWidth() and setHeight() come back here after giving
    // it a size.
    if (_boxWidth <= 0 || _boxHeight <= 0) return;
    if (!frame) {
        if (_showingPicture) resize(_boxWidth, _boxHeight);
        return;
    }
    setBitmapData(scaled(*frame, _boxWidth, _boxHeight, smoothing()));
    _showingPicture = true;
}

}  // namespace platform
