/*
 * Reads list settings for the menus and limits how many buttons a list may fill, logging problems
 * instead of throwing them itself.
 */
#include "vu/tamble/containers/menus/MenuSettings.hpp"

#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "platform/core/Log.hpp"

namespace vu::tamble::containers::menus {

std::vector<std::string> MenuSettings::texts(const std::string& key) {
    std::vector<std::string> out;
    const platform::Value list = orvo::vellix::utils::AppPropsManager::getProp(key);
    if (!list.isList()) {
        platform::Log::error("menu: the setting \"" + key + "\" holds no list of names");
        return out;
    }
    // An entry that is not text becomes an empty string rather than being dropped, so later names
    // keep their button positions.
    for (const auto& entry : list.asList()) out.push_back(entry.isText() ? entry.asText() : std::string());
    return out;
}

// Returns the smaller count: 15 buttons with 13 entries give 13, while spare entries pass
// unlogged.
size_t MenuSettings::served(const std::string& menu, size_t buttons, size_t entries,
                            const std::string& list) {
    if (buttons <= entries) return buttons;
    platform::Log::error(menu + ": " + std::to_string(buttons) + " buttons but " + std::to_string(entries) +
                         " names in " + list + "; the buttons past the list open nothing");
    return entries;
}

}  // namespace vu::tamble::containers::menus
