/*
 * Ties the four classes of the button bar to the names the class registry knows them by, and gives
 * each the name of its base.
 */
#include "vu/tamble/display/buttonbar/ButtonBarClasses.hpp"

#include <string>

#include "vu/tamble/display/buttonbar/TambleButtonBar.hpp"
#include "vu/tamble/display/buttonbar/buttons/ButtonBarNaviButton.hpp"
#include "vu/tamble/display/buttonbar/buttons/SubMenuButton.hpp"
#include "vu/tamble/display/buttonbar/buttons/TambleButtonBarButton.hpp"
#include "vu/tamble/library/Library.hpp"

namespace vu::tamble::display::buttonbar {

void registerButtonBarClasses(platform::ClassRegistry& r) {
    const std::string bar = "vu.tamble.display.buttonbar.";
    const std::string button = "orvo.display.components.buttons.CoreButton";
    r.define<TambleButtonBar>(library::Library::BUTTONBAR).base("orvo.vellix.display.buttonbar.ButtonBar");
    // The names are joined from the prefix: this one becomes
    // "vu.tamble.display.buttonbar.buttons.TambleButtonBarButton".
    r.define<buttons::TambleButtonBarButton>(bar + "buttons.TambleButtonBarButton")
        .base("orvo.vellix.display.buttonbar.buttons.ButtonBarButton");
    // The base named here mirrors the C++ parent, CoreButton; keep the two in step.
    r.define<buttons::SubMenuButton>(bar + "buttons.SubMenuButton").base(button);
    r.define<buttons::ButtonBarNaviButton>(bar + "buttons.ButtonBarNaviButton").base(button);
}

}  // namespace vu::tamble::display::buttonbar
