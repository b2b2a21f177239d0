#pragma once

namespace vu::tamble::containers::activities::karaoke::misc {

// One timed item of a karaoke track: active from startTime to endTime, both included (ms of the clock track).
class KaraokeItemProps {
public:
    KaraokeItemProps(int startTime, int endTime) : startTime(startTime), endTime(endTime) {}
    virtual ~KaraokeItemProps() = default;

    bool holds(int time) const { return startTime <= time && time <= endTime; }

    int startTime;
    int endTime;
};

}  // namespace vu::tamble::containers::activities::karaoke::misc
