#pragma once

#include <string>

#include "platform/display/Container.hpp"

namespace vu::tamble::containers::menus {

// Writing a menu button's label.
class MenuLabel {
public:
    MenuLabel() = delete;

    // Puts the text in the container's first text field; nothing when it has none.
    static void write(platform::Container& container, const std::string& text);
};

}  // namespace vu::tamble::containers::menus
