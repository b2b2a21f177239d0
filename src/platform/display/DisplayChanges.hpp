#pragma once

#include <atomic>
#include <cstdint>

namespace platform {

// One count for the whole process, moved on by every change that can alter what the stage shows or what a
// point on it hits: revisions of objects and pixels, child lists, pointer flags. A host that finds the
// count where it left it knows the picture and the object under a still pointer are as they were, and
// skips the tree walks. Pixels may be written on a decoding thread, hence atomic.
class DisplayChanges {
public:
    static uint64_t count() { return _count.load(std::memory_order_acquire); }
    static void note() { _count.fetch_add(1, std::memory_order_acq_rel); }

private:
    static inline std::atomic<uint64_t> _count{1};
};

}  // namespace platform
