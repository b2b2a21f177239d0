/*
 * Chooses which verse of a song page is visible from the time of the page audio player. A follower
 * created at setup delivers the samples to updateWithTime() and reports when the player comes to
 * rest, which brings back the first verse. Visibility is decided here per verse; the chosen verse
 * then decides about its own lines.
 */
#include "vu/tamble/containers/activities/karaokesong/KaraokeSongController.hpp"

#include <climits>

#include "platform/core/Runtime.hpp"
#include "platform/core/Weak.hpp"

namespace vu::tamble::containers::activities::karaokesong {

void KaraokeSongController::initWithComponents() {
    collectChildrenToVector(_groups);
    hideGroups();
    if (!_groups.empty()) _groups.front()->setVisible(true);
    const auto self = sharedAs<KaraokeSongController>();
    // Each sample corrects the next wait for its lateness, so the dot keeps pace with the song.
    follower = PagePlayerFollower::create(
        {double(_interval > 0 ? _interval : DEFAULT_INTERVAL_MS), true, nullptr},
        platform::guardedBy(self, [](KaraokeSongController& c, int time) { c.updateWithTime(time); }),
        platform::guardedBy(self, [](KaraokeSongController& c, PagePlayerFollower::State state) {
            if (state == PagePlayerFollower::State::AT_REST) c.showRestingVerse();
        }));
    follower->followPagePlayer();
}

void KaraokeSongController::showRestingVerse() {
    hideGroups();
    if (_groups.empty()) return;
    _groups.front()->hideGuides();
    _groups.front()->setVisible(true);
}

void KaraokeSongController::updateWithTime(int time) {
    // Taken before the verses are updated, so it marks when the sample began, not when its work
    // ended.
    _lastSampleMs = platform::Runtime::current().msSinceStart();
    bool found = false;
    int nearestDistance = INT_MAX;
    std::shared_ptr<KaraokeGuidesGroup> nearest;
    for (const auto& group : _groups) {
        const utils::TimeBounds span = group->timeBounds();
        if (span.holds(time)) {
            group->setVisible(true);
            group->updateWithTime(time);
            found = true;
        } else if (time < span.start && !found) {
            if (span.start - time < nearestDistance) {
                // At 4000 ms, verses starting at 5000 and 9000 are 1000 and 5000 away, so the
                // first is kept.
                nearestDistance = span.start - time;
                nearest = group;
            }
        } else {
            group->setVisible(false);
        }
    }
    if (nearest) {
        // The loop leaves verses still to come as they were, so they are all hidden before the
        // nearest is shown, without any of its lines.
        hideGroups();
        nearest->hideGuides();
        nearest->setVisible(true);
    } else if (!found && !_groups.empty()) {
        _groups.back()->hideGuides();
        _groups.back()->setVisible(true);
    }
}

void KaraokeSongController::hideGroups() {
    for (const auto& group : _groups) group->setVisible(false);
}

void KaraokeSongController::refresh() {
    showRestingVerse();
}

void KaraokeSongController::destroy() {
    ControllerWithPH::destroy();
    if (follower) follower->stopFollowing();
    follower.reset();
    _groups.clear();
}

}  // namespace vu::tamble::containers::activities::karaokesong
