/*
 * Shows frame 2 with a letter pair on the first line and the section folder's name on the last.
 * The pair is picked from the DICTIONARY_LETTERS property by the number of the movie's parent
 * folder.
 */
#include "vu/tamble/display/titlebar/modes/ModePictureDictionary.hpp"

#include <string>

#include "orvo/utils/PathResolver.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/DisplayObject.hpp"
#include "vu/tamble/display/titlebar/modes/TitlebarLook.hpp"

namespace vu::tamble::display::titlebar::modes {

void ModePictureDictionary::apply() {
    auto target = owner();
    if (!target) return;
    const std::string path = TitlebarLook::moviePath(*target);
    const std::string section =
        TitlebarLook::withoutBraces(TitlebarLook::piece(TitlebarLook::moviePieces(*target), 1));
    const int number = orvo::utils::PathResolver::getParentFolderNo(path);
    platform::Value pairs = orvo::vellix::utils::AppPropsManager::getProp("DICTIONARY_LETTERS");
    // Folders count from 1 and the list from 0, so folder 3 reads entry 2. The order of the tests
    // matters: the number must be known to be at least 1 and within the list before the entry is
    // read.
    if (!pairs.isList() || number < 1 || static_cast<size_t>(number) > pairs.asList().size() ||
        !pairs.asList()[static_cast<size_t>(number - 1)].isText()) {
        // The dictionary's folders are numbered 1 to 13; another number gets no letter pair.
        platform::Log::error("ModePictureDictionary: no letter pair for \"" + path + "\"");
        TitlebarLook::show(*target, 2, std::string(), section);
        return;
    }
    TitlebarLook::show(*target, 2, pairs.asList()[static_cast<size_t>(number - 1)].asText(), section);
}

}  // namespace vu::tamble::display::titlebar::modes
