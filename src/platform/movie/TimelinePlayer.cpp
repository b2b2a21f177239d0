/*
 * Keeps one process-wide set of playing clips and advances them from a frame hook on the
 * scheduler. setPlaying fills the set and installs the hook. tick turns the set into a depth-first
 * list of weak pointers, advances the clips that still qualify and then drains the frame scripts.
 */
#include "platform/movie/TimelinePlayer.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/Runtime.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TimelineClip.hpp"
#include "platform/movie/FrameScriptQueue.hpp"

namespace platform {

namespace {

std::weak_ptr<int>& hookToken() {
    static std::weak_ptr<int> token;
    return token;
}

void collectPlaying(const std::shared_ptr<DisplayObject>& node,
                    const std::unordered_set<TimelineClip*>& playing,
                    std::vector<std::weak_ptr<TimelineClip>>& out) {
    auto container = std::dynamic_pointer_cast<Container>(node);
    if (!container) return;
    if (auto clip = std::dynamic_pointer_cast<TimelineClip>(container); clip && playing.count(clip.get()))
        out.push_back(clip);
    for (const auto& child : container->children()) collectPlaying(child, playing, out);
}

}  // namespace

std::unordered_set<TimelineClip*>& TimelinePlayer::playing() {
    static std::unordered_set<TimelineClip*> set;
    return set;
}

void TimelinePlayer::ensureInstalled() {
    // An expired token means no live hook holds it, so a second call on the same runtime adds
    // nothing.
    if (!Runtime::exists() || !hookToken().expired()) return;
    // The token lives in the hook: when the scheduler goes, the hook and the token go with it.
    auto token = std::make_shared<int>(0);
    Runtime::current().scheduler().addFrameHook(FramePhase::Timeline, [token] { TimelinePlayer::tick(); });
    hookToken() = token;
}

void TimelinePlayer::setPlaying(TimelineClip* clip, bool on) {
    if (on) {
        playing().insert(clip);
        ensureInstalled();
    } else {
        playing().erase(clip);
    }
}

void TimelinePlayer::tick() {
    std::vector<std::weak_ptr<TimelineClip>> order;
    if (!playing().empty()) {
        std::vector<std::shared_ptr<Stage>> stages;
        // The set holds bare pointers that are dereferenced here, so a clip must leave it before
        // it is destroyed.
        for (TimelineClip* clip : playing()) {
            auto stage = clip->stage();
            if (stage && std::find(stages.begin(), stages.end(), stage) == stages.end())
                stages.push_back(stage);
        }
        // The set has no useful order; walking each stage's tree supplies it.
        for (const auto& stage : stages) collectPlaying(stage, playing(), order);
    }
    // Clips made during this pass wait for the next tick: the snapshot was taken first.
    for (const auto& weak : order) {
        auto clip = weak.lock();
        // Advancing an earlier clip can stop, remove or destroy a later one, so each is checked
        // again just before its turn.
        if (clip && clip->isPlaying() && clip->onStage()) clip->nextFrameByPlayback();
    }
    FrameScriptQueue::drainAll();
}

}  // namespace platform
