#pragma once

#include <string>

#include "orvo/vellix/containers/menus/buttons/NavigationButton.hpp"

namespace vu::tamble::containers::menus::games {

// A button of the games menu: it grows into view and shows its folder's name, or for a review's game only
// what follows the first "-" of it (" Game 1"), the review itself being named by the page around it.
class GamesMenuButton : public orvo::vellix::containers::menus::buttons::NavigationButton {
public:
    GamesMenuButton();

    // Writes the label, then forms the path.
    void setPathToNavigate(const std::string& name, bool relative = true) override;

    static std::string labelFor(const std::string& name);

protected:
    void setAnimation() override;
};

}  // namespace vu::tamble::containers::menus::games
