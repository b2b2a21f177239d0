#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vu::tamble::containers::menus {

// The lists of folder names and labels that menus read from the settings store.
class MenuSettings {
public:
    MenuSettings() = delete;

    // The texts of the list setting `key`; empty (and an error logged) when it holds no list of texts.
    static std::vector<std::string> texts(const std::string& key);
    // How many of a menu's buttons a list of `entries` names can serve. A menu with more buttons than
    // entries leaves the extra ones without a path, and says so once in the log.
    static size_t served(const std::string& menu, size_t buttons, size_t entries, const std::string& list);
};

}  // namespace vu::tamble::containers::menus
