/*
 * Holds the animated clips in one static list of weak entries, so being listed keeps no clip
 * alive. An entry whose clip has died stays until the next unregister call or reset, so code that
 * walks the list locks or tests each entry first.
 */
#include "vu/tamble/utils/AnimatingMCManager.hpp"

#include <algorithm>

#include "vu/tamble/display/components/animatingmc/AnimatingMC.hpp"

namespace vu::tamble::utils {

namespace {

// A null clip matches no live entry, so unregistering null only sweeps out the dead ones.
bool isGoneOr(const std::weak_ptr<AnimatingMCManager::AnimatingMC>& entry,
              const AnimatingMCManager::AnimatingMC* clip) {
    auto held = entry.lock();
    return !held || held.get() == clip;
}

}  // namespace

void AnimatingMCManager::register_(const std::shared_ptr<AnimatingMC>& clip) {
    if (!clip) return;
    for (const auto& entry : clips)
        if (entry.lock() == clip) return;
    clips.push_back(clip);
}

void AnimatingMCManager::unregister(const AnimatingMC* clip) {
    clips.erase(
        std::remove_if(clips.begin(), clips.end(), [clip](const auto& e) { return isGoneOr(e, clip); }),
        clips.end());
}

void AnimatingMCManager::animationTakeOver(const AnimatingMC* clip) {
    if (allowSimultaneousAnimations) return;
    // A snapshot: a stop may unregister or register clips while the list is walked.
    std::vector<std::shared_ptr<AnimatingMC>> others;
    // A null clip excludes nobody, so all live clips are stopped. The strong pointers keep each
    // one alive until its stop has returned.
    for (const auto& entry : clips)
        if (auto held = entry.lock(); held && held.get() != clip) others.push_back(held);
    for (const auto& other : others) other->stopAnimation();
}

size_t AnimatingMCManager::count() {
    return static_cast<size_t>(
        std::count_if(clips.begin(), clips.end(), [](const auto& e) { return !e.expired(); }));
}

void AnimatingMCManager::reset() {
    clips.clear();
    allowSimultaneousAnimations = false;
}

}  // namespace vu::tamble::utils
