/*
 * Assigns song folders from a setting by position, offering the names as a label property too,
 * then starts the animation.
 */
#include "vu/tamble/containers/menus/song/SongsMenu.hpp"

#include "platform/movie/ClassRegistry.hpp"
#include "vu/tamble/containers/menus/MenuSettings.hpp"

namespace vu::tamble::containers::menus::song {

void SongsMenu::setButtonPaths() {
    const auto names = MenuSettings::texts("SONG_MENU_PATHS");
    const size_t served = MenuSettings::served("SongsMenu", buttons.size(), names.size(), "SONG_MENU_PATHS");
    auto& registry = platform::ClassRegistry::instance();
    // The last served button is not offered "labelText": with 3 served, i = 0 and 1 are and i = 2
    // is not. A SongMenuButton still labels itself from the path call.
    for (size_t i = 0; i < served; ++i) {
        // A button without a label property ignores it, as the course's song buttons do.
        if (i + 1 < served)
            if (auto object = std::dynamic_pointer_cast<platform::Object>(buttons[i]))
                registry.setProperty(*object, "labelText", platform::Value(names[i]));
        buttons[i]->setPathToNavigate(names[i]);
    }
    startButtonsAnimation();
}

}  // namespace vu::tamble::containers::menus::song
