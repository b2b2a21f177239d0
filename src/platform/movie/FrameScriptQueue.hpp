#pragma once

#include <deque>
#include <memory>
#include <vector>

namespace platform {

class TimelineClip;

// The frame scripts waiting to run: one entry per (clip, frame) entered, queued in the order frames were
// entered, which is depth first and parents before children because a clip enters its frame before it
// builds the children of that frame. Draining runs entries until none is left, including those that
// running scripts add. An entry whose clip is gone, or no longer shows that frame, does nothing.
//
// A go-to opens a scope: it drains what it queued itself before it returns, and leaves the entries of the
// pass it was called from where they stand. Entries queued outside any scope (clips made by code) run at
// the next frame tick.
class FrameScriptQueue {
public:
    class Scope {
    public:
        Scope();
        ~Scope();  // what is left moves to the enclosing scope
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        void drain();
    };

    static void enqueue(const std::shared_ptr<TimelineClip>& clip, int frame);
    // Drains the outermost level: the frame tick's pass.
    static void drainAll();
    static size_t pending();
    static void reset();  // drops everything, for tests

private:
    struct Entry {
        std::weak_ptr<TimelineClip> clip;
        int frame;
    };
    static std::vector<std::deque<Entry>>& levels();
    static void drainLevel(size_t level);
};

}  // namespace platform
