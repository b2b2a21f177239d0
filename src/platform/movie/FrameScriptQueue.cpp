/*
 * Keeps a stack of queues, with the frame tick's queue at the bottom and one more for each open
 * Scope. New entries go to the top queue.
 */
#include "platform/movie/FrameScriptQueue.hpp"

#include "platform/display/TimelineClip.hpp"
#include "platform/movie/TimelinePlayer.hpp"

namespace platform {

std::vector<std::deque<FrameScriptQueue::Entry>>& FrameScriptQueue::levels() {
    static std::vector<std::deque<Entry>> stack(1);
    return stack;
}

FrameScriptQueue::Scope::Scope() {
    levels().emplace_back();
}

FrameScriptQueue::Scope::~Scope() {
    auto& stack = levels();
    // After reset() only the bottom level is left, and it must survive because enqueue() calls
    // back() on the stack.
    if (stack.size() <= 1) return;
    auto rest = std::move(stack.back());
    stack.pop_back();
    // Leftovers join behind waiting entries: [A, B] and a leftover C give [A, B, C].
    for (auto& e : rest) stack.back().push_back(std::move(e));
}

void FrameScriptQueue::Scope::drain() {
    drainLevel(levels().size() - 1);
}

void FrameScriptQueue::enqueue(const std::shared_ptr<TimelineClip>& clip, int frame) {
    levels().back().push_back(Entry{clip, frame});
    if (levels().size() == 1) TimelinePlayer::ensureInstalled();
}

void FrameScriptQueue::drainAll() {
    drainLevel(0);
}

void FrameScriptQueue::drainLevel(size_t level) {
    // Bounded so that clips re-entering frames from their own scripts for ever cannot hang the loop.
    for (size_t guard = 0; guard < 1000000; ++guard) {
        auto& stack = levels();
        if (level >= stack.size() || stack[level].empty()) return;
        // Taken out before its script runs, since the script may enqueue or open a Scope, which
        // can move the queues in memory.
        Entry e = std::move(stack[level].front());
        stack[level].pop_front();
        if (auto clip = e.clip.lock()) clip->runFrameScripts(e.frame);
    }
}

size_t FrameScriptQueue::pending() {
    size_t n = 0;
    for (const auto& l : levels()) n += l.size();
    return n;
}

void FrameScriptQueue::reset() {
    levels().clear();
    levels().emplace_back();
}

}  // namespace platform
