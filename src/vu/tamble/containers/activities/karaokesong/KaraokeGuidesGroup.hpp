#pragma once

#include <memory>
#include <vector>

#include "orvo/vellix/display/components/ControllerWithPH.hpp"
#include "vu/tamble/containers/activities/karaokesong/KaraokeGuide.hpp"

namespace vu::tamble::containers::activities::karaokesong {

// One verse screen: its artwork and its sung lines. Within the verse only the line being sung shows. It
// sends "activate" once every line has read its path.
class KaraokeGuidesGroup : public orvo::vellix::display::components::ControllerWithPH {
public:
    static constexpr const char* ACTIVATE = "activate";

    void updateWithTime(int time);
    void hideGuides();
    bool timesSet() const { return _timesSet; }
    // From the start of the first line recorded to the end of the last.
    utils::TimeBounds timeBounds() const;
    void refresh() override;
    void destroy() override;

    const std::vector<std::shared_ptr<KaraokeGuide>>& guides() const { return _guides; }

protected:
    void initWithComponents() override;

private:
    void guideTimesSet(const std::shared_ptr<KaraokeGuide>& guide);

    std::vector<std::shared_ptr<KaraokeGuide>> _guides;
    std::vector<utils::TimeBounds> guidesBounds;
    int numGuides = 0;
    bool _timesSet = false;
};

}  // namespace vu::tamble::containers::activities::karaokesong
