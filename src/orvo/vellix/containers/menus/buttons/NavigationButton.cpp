/*
 * Holds a menu button's animation and the path it opens. resolvePath reads the current movie's
 * path when setPathToNavigate is called, so a later change of movie leaves the stored path as it
 * was.
 */
#include "orvo/vellix/containers/menus/buttons/NavigationButton.hpp"

#include <vector>

#include "orvo/display/behaviours/animation/AnimationNone.hpp"
#include "orvo/vellix/consts/CommonProps.hpp"
#include "orvo/vellix/utils/AppPropsManager.hpp"

namespace orvo::vellix::containers::menus::buttons {

using orvo::display::behaviours::animation::AnimationNone;

NavigationButton::NavigationButton() {
    NavigationButton::setAnimation();
}

void NavigationButton::setAnimation() {
    animation = std::make_shared<AnimationNone>();
}

void NavigationButton::animationInit() {
    if (animation) animation->animateIn();
}

void NavigationButton::animationTerminate() {
    if (animation) animation->animateOut();
}

void NavigationButton::setPathToNavigate(const std::string& name, bool relative) {
    _pathToNavigate = resolvePath(name, relative);
}

// With "content/unit1/main.swf" current, the name "lesson2" and a default of "index.swf" give
// "content/unit1/lesson2/index.swf".
std::string NavigationButton::resolvePath(const std::string& name, bool relative) {
    if (!relative) return name;
    const std::string current =
        utils::AppPropsManager::getProp(consts::CommonProps::CURRENT_SWF_PATH).asText();
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t slash; (slash = current.find('/', start)) != std::string::npos; start = slash + 1)
        pieces.push_back(current.substr(start, slash - start));
    // The rest after the last slash is added even when empty, so pop_back has a piece to remove.
    pieces.push_back(current.substr(start));
    pieces.pop_back();  // the movie's own file
    std::string folder;
    // A leading slash survives as an empty first piece: "/a/b.swf" gives "/a".
    for (size_t i = 0; i < pieces.size(); ++i) folder += (i ? "/" : "") + pieces[i];
    return folder + "/" + name + "/" +
           utils::AppPropsManager::getProp(consts::CommonProps::DEFAULT_SWF_NAME).asText();
}

}  // namespace orvo::vellix::containers::menus::buttons
