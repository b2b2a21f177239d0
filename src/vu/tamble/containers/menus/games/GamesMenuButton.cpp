/*
 * Shows a shortened label for review games while navigating by the full folder name, and gives the
 * button a scale animation.
 */
#include "vu/tamble/containers/menus/games/GamesMenuButton.hpp"

#include "orvo/display/behaviours/animation/AnimationScale.hpp"
#include "vu/tamble/containers/menus/MenuLabel.hpp"

namespace vu::tamble::containers::menus::games {

GamesMenuButton::GamesMenuButton() {
    GamesMenuButton::setAnimation();
}

void GamesMenuButton::setAnimation() {
    animation = std::make_shared<orvo::display::behaviours::animation::AnimationScale>(
        sharedAs<platform::DisplayObject>());
}

// "Unit 3" comes back whole; "Review 2 - Game 1" has its dash at index 9, so the text from index
// 10 is returned, leading space included.
std::string GamesMenuButton::labelFor(const std::string& name) {
    if (name.find("Review") == std::string::npos) return name;
    const size_t dash = name.find('-');
    return dash == std::string::npos ? name : name.substr(dash + 1);
}

void GamesMenuButton::setPathToNavigate(const std::string& name, bool relative) {
    MenuLabel::write(*this, labelFor(name));
    NavigationButton::setPathToNavigate(name, relative);
}

}  // namespace vu::tamble::containers::menus::games
