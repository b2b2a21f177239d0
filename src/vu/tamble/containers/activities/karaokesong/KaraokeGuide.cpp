/*
 * Moves a dot along a path read from a picture and uncovers a trail behind it. The times must be
 * set before initWithComponents(), which analyses the picture against them and then announces that
 * the line is ready. After that a sample time is turned into a part, then into a step within that
 * part, then into the dot's position, and the trail mask takes its width from the dot.
 */
#include "vu/tamble/containers/activities/karaokesong/KaraokeGuide.hpp"

#include <cstdint>

#include "platform/core/Log.hpp"
#include "platform/events/Event.hpp"

namespace vu::tamble::containers::activities::karaokesong {

void KaraokeGuide::initWithComponents() {
    const auto& kids = children();
    if (kids.size() >= 3) {
        guide = std::dynamic_pointer_cast<platform::Bitmap>(kids[0]);
        dotTrace = kids[1];
        _dot = kids[2];
    }
    // A wrong set of children is only logged. With fewer than three, all of these pointers stay
    // null, and the later methods check for that before using them.
    if (!guide || !dotTrace || !_dot)
        platform::Log::error(
            "karaoke guide: needs a guide picture, a trail drawing and a dot, in that order");
    if (guide) guide->setVisible(false);
    _traceMask = std::make_shared<platform::Shape>();
    addChild(_traceMask);
    if (dotTrace) dotTrace->setMask(_traceMask);
    setVisible(false);
    if (guide) _guideData = utils::KaraokeGuideAnalyzer::analyzeGuide(*guide, _times);
    if (_guideData.numStepsPerPart.size() != _times.size())
        platform::Log::error("karaoke guide: the guide picture has " +
                             std::to_string(_guideData.numStepsPerPart.size()) + " part markers for " +
                             std::to_string(_times.size()) + " time pairs");
    // Set before the event goes out, so a group set up later can ask timesSet() instead of waiting
    // for an event that has passed.
    _timesSet = true;
    dispatchEvent(platform::Event(ACTIVATE));
}

utils::TimeBounds KaraokeGuide::timeBounds() const {
    // The default span runs from 0 to 0 and, with both ends excluded, holds no time.
    if (_times.empty() || _times.front().empty() || _times.back().size() < 2) return {};
    return {_times.front()[0], _times.back()[1]};
}

int KaraokeGuide::getPartWithTime(int time) const {
    // Both ends are excluded: with parts [0, 500] and [500, 900], time 500 belongs to neither, and
    // the dot stays where it was for that sample. Where parts overlap, the first one wins.
    for (size_t k = 0; k < _times.size(); ++k)
        if (_times[k].size() >= 2 && _times[k][0] < time && time < _times[k][1]) return static_cast<int>(k);
    return -1;
}

void KaraokeGuide::updateWithTime(int time) {
    const int found = getPartWithTime(time);
    if (found < 0) return;
    size_t part = static_cast<size_t>(found);
    // A part the picture has no marker for changes nothing.
    if (part >= _guideData.numStepsPerPart.size() || part >= _guideData.partsDuration.size()) return;
    const int64_t duration = _guideData.partsDuration[part];
    if (duration <= 0) return;
    const int64_t elapsed = int64_t{time} - _times[part][0];
    const int64_t count = _guideData.numStepsPerPart[part];
    // With 10 points over 1000 ms, 250 ms gives (2500 + 999) / 1000 = 3. At 999 ms the result is
    // 10, one past the last index, which the clamp below cuts to 9.
    int64_t step = (count * elapsed + duration - 1) / duration;  // the ceiling, in whole numbers
    if (_guideData.steps.empty()) return;
    part = std::min(part, _guideData.steps.size() - 1);
    const auto& points = _guideData.steps[part];
    if (points.empty()) return;
    step = std::min<int64_t>(step, static_cast<int64_t>(points.size()) - 1);
    updateDot(part, static_cast<size_t>(std::max<int64_t>(step, 0)));
    updateTrace();
}

void KaraokeGuide::updateDot(size_t part, size_t step) {
    if (!_dot) return;
    const platform::Point& p = _guideData.steps[part][step];
    _dot->setX(p.x);
    _dot->setY(p.y);
}

void KaraokeGuide::updateTrace() {
    if (!_traceMask || !_dot) return;
    auto& g = _traceMask->graphics();
    // Without clearing, a wider rectangle from a later time would remain when the song jumps back.
    g.clear();
    g.beginFill(0x000000);
    g.drawRect(0, 0, _dot->x(), guide ? guide->height() : 0);
    g.endFill();
}

void KaraokeGuide::refresh() {
    setVisible(false);
}

void KaraokeGuide::destroy() {
    ControllerWithPH::destroy();
    guide.reset();
    dotTrace.reset();
    _dot.reset();
    _traceMask.reset();
}

}  // namespace vu::tamble::containers::activities::karaokesong
