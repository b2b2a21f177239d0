#pragma once

#include <cstddef>
#include <unordered_set>

namespace platform {

class TimelineClip;

// Plays the timelines: on every frame tick (the scheduler's timeline phase) each playing clip on the stage
// advances one frame, wrapping from the last to frame 1, in depth-first order; then the frame scripts that
// this queued, and those queued by code since the last tick, run in one pass.
class TimelinePlayer {
public:
    // Installs the timeline hook on the current runtime's scheduler once; a new runtime gets a new hook.
    static void ensureInstalled();
    static void tick();

    static void setPlaying(TimelineClip* clip, bool playing);
    static size_t playingCount() { return playing().size(); }

private:
    static std::unordered_set<TimelineClip*>& playing();
};

}  // namespace platform
