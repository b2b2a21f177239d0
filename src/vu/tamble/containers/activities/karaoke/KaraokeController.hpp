#pragma once

#include <memory>

#include "orvo/utils/Ticker.hpp"
#include "orvo/vellix/display/components/ControllerWithPH.hpp"
#include "orvo/vellix/interfaces/IAudioPlayer.hpp"
#include "platform/core/Value.hpp"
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
    // One sample of the clock track.
    virtual void update();
    void refresh() override;
    void destroy() override;

    const misc::KaraokeItems& props() const { return _props; }
    const std::shared_ptr<controllers::KaraokeTextsController>& texts() const { return textsController; }
    const std::shared_ptr<controllers::KaraokeImagesController>& images() const { return imagesController; }

protected:
    void initWithComponents() override;
    // Where the sample is read; the page audio player's progress here.
    virtual int clockTime() const;

    std::shared_ptr<controllers::KaraokeTextsController> textsController;
    std::shared_ptr<controllers::KaraokeImagesController> imagesController;
    misc::KaraokeItems _props;
    std::shared_ptr<orvo::utils::Ticker> ticker;

private:
    void audioPlayerChange(platform::Event& event);
    void listenToPlayer(bool on);

    std::shared_ptr<orvo::vellix::interfaces::IAudioPlayer> audioPlayer;
};

}  // namespace vu::tamble::containers::activities::karaoke
