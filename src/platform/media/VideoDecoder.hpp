#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/BitmapData.hpp"

namespace platform {

// The pictures of a video file (H.264, MPEG-4 and whatever else FFmpeg reads), decoded on demand in time
// order: asking for the picture at a later time decodes forward, an earlier or far later time seeks.
// Main thread only; the audio track is decoded separately, as a Sound.
class VideoDecoder {
public:
    static constexpr int MAX_SIDE =
        8192;  // larger pictures are refused, so a hostile file cannot exhaust memory

    // Opens the file and decodes its first picture. Throws IOError naming the file and the reason.
    explicit VideoDecoder(const std::string& path);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    double durationSeconds() const;  // from the file's metadata; 0 when it gives none
    int width() const;
    int height() const;
    bool hasAudio() const;

    // The picture on screen at `seconds`: the last one that starts at or before it (the first picture for
    // earlier times). Pictures are immutable; the same object comes back until the picture changes.
    // A damaged stretch of the file keeps the last good picture.
    std::shared_ptr<const BitmapData> frameAt(double seconds);
    // True once the decoder has nothing after the picture last returned.
    bool exhausted() const;
    uint64_t picturesDecoded() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace platform
