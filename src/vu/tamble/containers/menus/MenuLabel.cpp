/*
 * Labels a button by searching its direct children in order; a text field nested deeper is not
 * found, and later fields keep their text.
 */
#include "vu/tamble/containers/menus/MenuLabel.hpp"

#include <memory>

#include "platform/display/TextField.hpp"

namespace vu::tamble::containers::menus {

void MenuLabel::write(platform::Container& container, const std::string& text) {
    for (const auto& child : container.children())
        if (auto field = std::dynamic_pointer_cast<platform::TextField>(child)) {
            field->setText(text);
            return;
        }
}

}  // namespace vu::tamble::containers::menus
