/*
 * Assigns a fixed list of game folders to the buttons by position, then starts their animation.
 * Unlike the menus that read a setting, this one has its names in code.
 */
#include "vu/tamble/containers/menus/games/GamesMenu.hpp"

#include "vu/tamble/containers/menus/MenuSettings.hpp"

namespace vu::tamble::containers::menus::games {

// The static list is built on the first call and shared by later ones, so callers may hold the
// reference.
const std::vector<std::string>& GamesMenu::names() {
    // Position decides the button: indexes 0 to 12 are the units and 13 to 18 the reviews, so
    // "Review 2 - Game 1" at index 15 goes to the sixteenth button. GamesMenuButton also cuts its
    // label at the "-".
    static const std::vector<std::string> list = {"Unit 1",
                                                  "Unit 2",
                                                  "Unit 3",
                                                  "Unit 4",
                                                  "Unit 5",
                                                  "Unit 6",
                                                  "Unit 7",
                                                  "Unit 8",
                                                  "Unit 9",
                                                  "Unit 10",
                                                  "Unit 11",
                                                  "Unit 12",
                                                  "Unit 13",
                                                  "Review 1 - Game 1",
                                                  "Review 1 - Game 2",
                                                  "Review 2 - Game 1",
                                                  "Review 2 - Game 2",
                                                  "Review 3 - Game 1",
                                                  "Review 3 - Game 2"};
    return list;
}

void GamesMenu::setButtonPaths() {
    const auto& list = names();
    // With 20 buttons and these 19 names, served is 19 and the last button gets no path.
    const size_t served = MenuSettings::served("GamesMenu", buttons.size(), list.size(), "its list of games");
    for (size_t i = 0; i < served; ++i) buttons[i]->setPathToNavigate(list[i]);
    startButtonsAnimation();
}

}  // namespace vu::tamble::containers::menus::games
