/*
 * Fits the course's settings, master container and intro into the start-up steps inherited from
 * MainSWF.
 */
#include "vu/tamble/Tamble.hpp"

#include <memory>

#include "vu/tamble/containers/TambleMasterContainer.hpp"
#include "vu/tamble/display/misc/TambleIntro.hpp"
#include "vu/tamble/props/TambleProps1b.hpp"

namespace vu::tamble {

Tamble::Tamble() : MainSWF(std::make_shared<props::TambleProps1b>()) {}

void Tamble::initControls() {
    MainSWF::initControls();
    auto container = orvo::display::core::CoreMC::make<containers::TambleMasterContainer>();
    masterContainer = container;
    // Below the mask and the border.
    addChildAt(container, 0);
}

void Tamble::initIntro() {
    // Set before the base step runs, so that step already finds the course's intro in place.
    intro = display::misc::TambleIntro::create();
    MainSWF::initIntro();
}

}  // namespace vu::tamble
