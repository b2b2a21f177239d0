/*
 * Checks finished files by decoding them again; the first check that fails throws a
 * std::runtime_error that begins with the file's path, and a normal return means that all passed.
 * Sound is held to a length, a loudness and a peak, a picture to its size, its corners and the
 * area drawn. A video is checked for size and frame count first, and then its sound goes through
 * the audio check.
 */
#include "assetgen/Verifier.hpp"

#include "assetgen/CairoUtil.hpp"
#include "assetgen/MediaProbe.hpp"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace assetgen {

namespace {
std::string seconds(double s) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f s", s);
    return buffer;
}

// Zero has no logarithm, so it maps to -200 dB, far below kSilentDb. A level of 0.01 gives -40 dB
// and still counts as sound.
double db(double linear) {
    return linear <= 0.0 ? -200.0 : 20.0 * std::log10(linear);
}
}  // namespace

void Verifier::audio(const std::filesystem::path& file, double expected, double tolerance, bool mustSound) {
    const Pcm pcm = MediaProbe::decodeAudio(file);
    if (std::fabs(pcm.seconds() - expected) > tolerance) {
        throw std::runtime_error(file.string() + ": decodes to " + seconds(pcm.seconds()) + ", expected " +
                                 seconds(expected));
    }
    if (mustSound && db(pcm.activeRms()) < kSilentDb) {
        throw std::runtime_error(file.string() + ": is silent");
    }
    // Tested even when the file may be silent. A peak of exactly 1.0 already counts as clipping.
    if (pcm.peak() >= 1.0f) {
        throw std::runtime_error(file.string() + ": clips");
    }
}

void Verifier::picture(const std::filesystem::path& file, int size) {
    // For a missing or broken file cairo returns a surface in an error state, not null, so the
    // status is asked before size or pixels.
    SurfacePtr s(cairo_image_surface_create_from_png(file.string().c_str()));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(file.string() + ": not a readable PNG");
    }
    const int w = cairo_image_surface_get_width(s.get());
    const int h = cairo_image_surface_get_height(s.get());
    if (w != size || h != size) {
        throw std::runtime_error(file.string() + ": is " + std::to_string(w) + "x" + std::to_string(h));
    }
    const int stride = cairo_image_surface_get_stride(s.get());
    const unsigned char* data = cairo_image_surface_get_data(s.get());
    // Alpha is the top byte of a 32-bit cairo pixel. Rows lie `stride` bytes apart, so the row is
    // found in bytes before the cast to pixels.
    auto alpha = [&](int x, int y) {
        const auto* px =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        return px[x] >> 24;
    };
    if (alpha(0, 0) || alpha(w - 1, 0) || alpha(0, h - 1) || alpha(w - 1, h - 1)) {
        throw std::runtime_error(file.string() + ": corners are not transparent");
    }
    int opaque = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            opaque += alpha(x, y) > 128 ? 1 : 0;
        }
    }
    // At least a fiftieth of the pixels must be more than half opaque. For 256 x 256 that is 65536
    // / 50 = 1310 in whole numbers, so 1309 are too few.
    if (opaque < w * h / 50) {
        throw std::runtime_error(file.string() + ": almost nothing is drawn");
    }
}

void Verifier::video(const std::filesystem::path& file, const IntroSpec& spec, int frames) {
    const VideoInfo info = MediaProbe::decodeVideo(file, {});
    if (info.width != spec.width || info.height != spec.height || info.frames != frames) {
        throw std::runtime_error(file.string() + ": " + std::to_string(info.width) + "x" +
                                 std::to_string(info.height) + " with " + std::to_string(info.frames) +
                                 " frames, expected " + std::to_string(spec.width) + "x" +
                                 std::to_string(spec.height) + " with " + std::to_string(frames));
    }
    // The cast keeps the fraction: 100 frames at 30 fps should last 3.333 s. Without a tune the
    // sound may be silent, but its length and peak are still checked.
    audio(file, frames / static_cast<double>(spec.fps), 0.1, !spec.tune.empty());
}

}  // namespace assetgen
