#include "vu/tamble/containers/games/WellDone.hpp"

#include "orvo/display/components/buttons/events/ButtonEvent.hpp"
#include "platform/input/PointerEvent.hpp"

namespace vu::tamble::containers::games {

using orvo::display::components::buttons::events::ButtonEvent;

WellDone::WellDone() {
    setPointerChildren(false);
    setHandCursor(true);
    // The handler lives in the clip's own dispatcher, so it cannot outlive it.
    addEventListener(
        platform::PointerEvent::CLICK, [this](platform::Event&) { dispatchEvent(ButtonEvent(ButtonEvent::CLICKED)); },
        this);
}

}  // namespace vu::tamble::containers::games
