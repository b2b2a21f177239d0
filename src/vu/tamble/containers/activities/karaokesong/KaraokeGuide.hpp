#pragma once

#include <memory>
#include <vector>

#include "orvo/vellix/display/components/ControllerWithPH.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Shape.hpp"
#include "vu/tamble/containers/activities/karaokesong/utils/KaraokeGuideAnalyzer.hpp"
#include "vu/tamble/containers/activities/karaokesong/utils/TimeBounds.hpp"

namespace vu::tamble::containers::activities::karaokesong {

// One sung line. Its children, in display order: the hidden guide picture that holds the dot's path, the
// trail drawing, uncovered from the left up to the dot, and the dot. It reads its path once set up, then
// sends "activate".
class KaraokeGuide : public orvo::vellix::display::components::ControllerWithPH {
public:
    static constexpr const char* ACTIVATE = "activate";

    // The `times` param: one [startMs, endMs] pair per part, in marker order.
    void setTimes(const utils::TimePairs& times) { _times = times; }
    bool timesSet() const { return _timesSet; }
    // From the start of the first part to the end of the last.
    utils::TimeBounds timeBounds() const;
    void updateWithTime(int time);
    void refresh() override;
    void destroy() override;

    const utils::KaraokeGuideData& guideData() const { return _guideData; }
    const std::shared_ptr<platform::DisplayObject>& dot() const { return _dot; }
    const std::shared_ptr<platform::Shape>& traceMask() const { return _traceMask; }

protected:
    void initWithComponents() override;

private:
    int getPartWithTime(int time) const;
    void updateDot(size_t part, size_t step);
    void updateTrace();

    std::shared_ptr<platform::Bitmap> guide;
    std::shared_ptr<platform::DisplayObject> dotTrace;
    std::shared_ptr<platform::DisplayObject> _dot;
    std::shared_ptr<platform::Shape> _traceMask;
    utils::KaraokeGuideData _guideData;
    utils::TimePairs _times;
    bool _timesSet = false;
};

}  // namespace vu::tamble::containers::activities::karaokesong
