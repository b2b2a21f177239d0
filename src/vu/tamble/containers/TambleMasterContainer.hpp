#pragma once

#include "orvo/vellix/containers/MasterContainer.hpp"
#include "platform/core/Value.hpp"

namespace vu::tamble::containers {

// The course's master container: opens the home movie once it stands on the stage, and keeps the page
// audio player on the sound of the page on show.
class TambleMasterContainer : public orvo::vellix::containers::MasterContainer {
protected:
    void initWithStage(platform::Event* event = nullptr) override;
    void swfActivated(platform::Event& event) override;
    void buttonBarRequest(platform::Event& event) override;

private:
    // The player gets the current page's entry of the list; a page without one hides the player's button.
    void setupAudioPlayer(const platform::Value& audio);
};

}  // namespace vu::tamble::containers
