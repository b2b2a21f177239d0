#pragma once

#include <memory>

#include "orvo/vellix/display/components/ControllerWithPH.hpp"
#include "platform/core/Value.hpp"
#include "vu/tamble/containers/activities/PagePlayerFollower.hpp"
#include "vu/tamble/containers/activities/karaoke/controllers/KaraokeImagesController.hpp"
#include "vu/tamble/containers/activities/karaoke/controllers/KaraokeTextsController.hpp"

namespace vu::tamble::containers::activities::karaoke {

// A karaoke reading: while the page audio player plays, the pieces of the page text that are being read
// turn blue and the picture being named grows. It samples the player's position every 64 ms, pauses with
// it and clears everything when it stops. Its children: the page text (first text field) and the pictures
// (plain shapes, numbered from 1 in display order).
class KaraokeController : public orvo::vellix::display::components::ControllerWithPH {
public:
    static constexpr double TICK_MS = 64;

    KaraokeController();

    // The `props` param: text and picture item records, in any order.
    void setProps(const platform::Value& props);
    void setProps(misc::KaraokeItems props);
    // One sample of the clock track at `time` ms: lights the text item and grows the picture it holds.
    void updateWithTime(int time);
    void refresh() override;
    void destroy() override;

    const misc::KaraokeItems& props() const { return _props; }
    const std::shared_ptr<controllers::KaraokeTextsController>& texts() const { return textsController; }
    const std::shared_ptr<controllers::KaraokeImagesController>& images() const { return imagesController; }

protected:
    void initWithComponents() override;
    // Hands the text field and the pictures to the item controllers and makes the follower that samples
    // `clock` every 64 ms (the page audio player's position when it is empty).
    void takeItemsAndFollow(PagePlayerFollower::Clock clock);
    // Both item controllers back to the page's look.
    void resetLook();

    std::shared_ptr<controllers::KaraokeTextsController> textsController;
    std::shared_ptr<controllers::KaraokeImagesController> imagesController;
    misc::KaraokeItems _props;
    std::shared_ptr<PagePlayerFollower> follower;
};

}  // namespace vu::tamble::containers::activities::karaoke
