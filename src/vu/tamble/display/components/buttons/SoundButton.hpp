#pragma once

#include "orvo/vellix/display/components/buttons/SimpleButton.hpp"

namespace vu::tamble::display::components::buttons {

// The games' replay button: its frames are alternative looks, frame 1 unless the content or a game picks
// another. It plays nothing itself; whoever listens for "btnClicked" replays its own sound.
class SoundButton : public orvo::vellix::display::components::buttons::SimpleButton {
public:
    SoundButton();
    // Shows that look and stays on it.
    void setFrame(int frame);
};

}  // namespace vu::tamble::display::components::buttons
