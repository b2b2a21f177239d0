#pragma once

#include "platform/display/Container.hpp"

namespace vu::tamble::containers::menus {

// The thin frame in the course colour that unit buttons and lesson menus draw around their first child.
class MenuOutline {
public:
    MenuOutline() = delete;

    // Adds on top of the container's children a 1-pixel non-scaling outline from its origin, as wide and
    // high as its first child; nothing when it has no child.
    static void addTo(platform::Container& container);
};

}  // namespace vu::tamble::containers::menus
