#pragma once

#include <string>

#include "orvo/vellix/containers/menus/buttons/NavigationButton.hpp"

namespace vu::tamble::containers::menus::dictionary {

// A letter button of the picture-dictionary menu: it shows the label it is given and grows into view.
class DictionaryMenuButton : public orvo::vellix::containers::menus::buttons::NavigationButton {
public:
    DictionaryMenuButton();

    // Writes the text into the first text field.
    void setLabelText(const std::string& text);

protected:
    void setAnimation() override;
};

}  // namespace vu::tamble::containers::menus::dictionary
