/*
 * Labels the buttons from a setting but derives their paths from position, so the setting's texts
 * affect only the labels and how many buttons are served.
 */
#include "vu/tamble/containers/menus/dictionary/DictionaryMenu.hpp"

#include <string>

#include "vu/tamble/containers/menus/MenuSettings.hpp"
#include "vu/tamble/containers/menus/dictionary/DictionaryMenuButton.hpp"

namespace vu::tamble::containers::menus::dictionary {

void DictionaryMenu::setButtonPaths() {
    const auto labels = MenuSettings::texts("DICTIONARY_LETTERS");
    const size_t served =
        MenuSettings::served("DictionaryMenu", buttons.size(), labels.size(), "DICTIONARY_LETTERS");
    for (size_t i = 0; i < served; ++i) {
        // A button of another type gets no label here but still gets its path; i = 0 gives "Letter
        // 1".
        if (auto button = std::dynamic_pointer_cast<DictionaryMenuButton>(buttons[i]))
            button->setLabelText(labels[i]);
        buttons[i]->setPathToNavigate("Letter " + std::to_string(i + 1));
    }
    startButtonsAnimation();
}

}  // namespace vu::tamble::containers::menus::dictionary
