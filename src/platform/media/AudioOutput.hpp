#pragma once

#include <functional>

namespace platform {

// The point the audio device pulls from: interleaved stereo float samples at 44100 Hz. The mixer installs
// itself as the source; the SDL host's audio callback pulls on its own thread. With no source, silence.
class AudioOutput {
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int CHANNELS = 2;
    using PullFn = std::function<void(float* interleaved, int frames)>;

    static void setSource(PullFn fn);
    // The same, remembering who installed it, so that only that owner's clearSource takes it out again
    // (a mixer going away must not silence the one that replaced it).
    static void setSource(PullFn fn, const void* owner);
    static void clearSource(const void* owner);
    static void pull(float* interleaved, int frames);
};

}  // namespace platform
