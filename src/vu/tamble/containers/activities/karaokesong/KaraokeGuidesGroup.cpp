/*
 * Shows whichever sung line of a verse holds the current time and passes that time on to it. Setup
 * gathers the lines and waits until all have read their paths, recording a span for each as it
 * reports; the verse's own span comes from those records. Only then does the group announce
 * itself.
 */
#include "vu/tamble/containers/activities/karaokesong/KaraokeGuidesGroup.hpp"

#include "platform/events/Event.hpp"

namespace vu::tamble::containers::activities::karaokesong {

void KaraokeGuidesGroup::initWithComponents() {
    collectChildrenToVector(_guides);
    numGuides = static_cast<int>(_guides.size());
    // Lines may be set up before or after their group: one that is ready is counted at once,
    // another when its event arrives.
    for (const auto& guide : _guides) {
        if (guide->timesSet()) {
            guideTimesSet(guide);
            continue;
        }
        guide->addEventListener(
            KaraokeGuide::ACTIVATE,
            [weak = weakAs<KaraokeGuidesGroup>(), weakGuide = std::weak_ptr<KaraokeGuide>(guide)](platform::Event&) {
                // The group holds the line and the line holds this listener, so strong pointers
                // here would keep both alive in a cycle.
                auto self = weak.lock();
                auto g = weakGuide.lock();
                if (!self || !g) return;
                self->guideTimesSet(g);
            },
            this);
    }
    // With no lines nothing would ever report, so the group announces itself here.
    if (_guides.empty()) guideTimesSet(nullptr);
}

void KaraokeGuidesGroup::guideTimesSet(const std::shared_ptr<KaraokeGuide>& guide) {
    if (guide) {
        guidesBounds.push_back(guide->timeBounds());
        --numGuides;
    }
    // With three lines, the third report brings the count to 0 and sends the event; the flag keeps
    // it from being sent twice.
    if (numGuides > 0 || _timesSet) return;
    _timesSet = true;
    dispatchEvent(platform::Event(ACTIVATE));
}

void KaraokeGuidesGroup::updateWithTime(int time) {
    for (const auto& guide : _guides) {
        if (guide->timeBounds().holds(time)) {
            guide->setVisible(true);
            guide->updateWithTime(time);
        } else {
            guide->setVisible(false);
        }
    }
}

void KaraokeGuidesGroup::hideGuides() {
    for (const auto& guide : _guides) guide->setVisible(false);
}

utils::TimeBounds KaraokeGuidesGroup::timeBounds() const {
    // Until a line has reported, the span is empty and holds no time.
    if (guidesBounds.empty()) return {};
    return {guidesBounds.front().start, guidesBounds.back().end};
}

void KaraokeGuidesGroup::refresh() { hideGuides(); }

void KaraokeGuidesGroup::destroy() {
    ControllerWithPH::destroy();
    _guides.clear();
}

}  // namespace vu::tamble::containers::activities::karaokesong
