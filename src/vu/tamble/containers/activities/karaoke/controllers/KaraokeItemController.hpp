#pragma once

#include <memory>
#include <vector>

#include "platform/display/DisplayObject.hpp"
#include "vu/tamble/containers/activities/karaoke/misc/KaraokePropsDistinctor.hpp"

namespace vu::tamble::containers::activities::karaoke::controllers {

// Acts on some display objects of a karaoke page at the times of its items. Plain object, not a clip.
class KaraokeItemController {
public:
    virtual ~KaraokeItemController() = default;

    // The display objects to act on; nothing here.
    virtual void setItems(const std::vector<std::shared_ptr<platform::DisplayObject>>& items);
    // The index of the first item, in list order, active at `time`; -1 when none is.
    virtual int updateWithTime(int time);
    virtual void reset() {}
    void setProps(misc::KaraokeItems props);
    const misc::KaraokeItems& props() const { return _props; }

protected:
    virtual void parseProps() {}

    misc::KaraokeItems _props;
};

}  // namespace vu::tamble::containers::activities::karaoke::controllers
