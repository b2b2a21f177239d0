/*
 * Holds the one process-wide audio source, with its owner, behind a mutex shared by installing,
 * clearing and pulling.
 */
#include "platform/media/AudioOutput.hpp"

#include <algorithm>
#include <mutex>

namespace platform {

namespace {
std::mutex& sourceMutex() {
    static std::mutex m;
    return m;
}
AudioOutput::PullFn& source() {
    static AudioOutput::PullFn fn;
    return fn;
}
const void*& sourceOwner() {
    static const void* owner = nullptr;
    return owner;
}
}  // namespace

void AudioOutput::setSource(PullFn fn) {
    setSource(std::move(fn), nullptr);
}

void AudioOutput::setSource(PullFn fn, const void* owner) {
    std::lock_guard lock(sourceMutex());
    source() = std::move(fn);
    // Tests the stored function because fn has been moved from; an empty one leaves no owner
    // behind.
    sourceOwner() = source() ? owner : nullptr;
}

void AudioOutput::clearSource(const void* owner) {
    std::lock_guard lock(sourceMutex());
    if (sourceOwner() != owner) return;
    source() = nullptr;
    sourceOwner() = nullptr;
}

void AudioOutput::pull(float* out, int frames) {
    // Held while the source runs, so clearSource returns only after a running pull has ended. The
    // source must not call setSource or clearSource itself: the mutex is not recursive.
    std::lock_guard lock(sourceMutex());
    if (source())
        source()(out, frames);
    else
        std::fill(out, out + static_cast<size_t>(frames) * CHANNELS, 0.0f);
}

}  // namespace platform
