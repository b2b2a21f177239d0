#pragma once

#include <memory>
#include <vector>

#include "orvo/vellix/display/components/ControllerWithPH.hpp"
#include "vu/tamble/containers/activities/PagePlayerFollower.hpp"
#include "vu/tamble/containers/activities/karaokesong/KaraokeGuidesGroup.hpp"

namespace vu::tamble::containers::activities::karaokesong {

// A karaoke song page: shows the verse being sung (the next one between verses, the last after the song)
// and lets its sung line move its dot, sampling the page audio player every interval while it plays.
class KaraokeSongController : public orvo::vellix::display::components::ControllerWithPH {
public:
    static constexpr int DEFAULT_INTERVAL_MS = 32;

    void setInterval(int ms) { _interval = ms; }
    int interval() const { return _interval; }
    void hideGroups();
    void refresh() override;
    void destroy() override;

    const std::vector<std::shared_ptr<KaraokeGuidesGroup>>& groups() const { return _groups; }
    // When the last sample ran, in ms of the runtime's clock (0 before the first): how far apart the
    // samples really come is what a slow page spoils.
    double lastSampleMs() const { return _lastSampleMs; }

protected:
    void initWithComponents() override;

private:
    void updateWithTime(int time);
    void showRestingVerse();

    std::vector<std::shared_ptr<KaraokeGuidesGroup>> _groups;
    std::shared_ptr<PagePlayerFollower> follower;
    int _interval = DEFAULT_INTERVAL_MS;
    double _lastSampleMs = 0;
};

}  // namespace vu::tamble::containers::activities::karaokesong
