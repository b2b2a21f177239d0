/*
 * Stops the clip on frame 1 when made, so one look holds until setFrame() picks another.
 */
#include "vu/tamble/display/components/buttons/SoundButton.hpp"

namespace vu::tamble::display::components::buttons {

SoundButton::SoundButton() {
    gotoAndStop(1);
}

void SoundButton::setFrame(int frame) {
    gotoAndStop(frame);
}

}  // namespace vu::tamble::display::components::buttons
