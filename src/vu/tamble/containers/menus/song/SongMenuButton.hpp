#pragma once

#include <string>

#include "orvo/vellix/containers/menus/buttons/NavigationButton.hpp"

namespace vu::tamble::containers::menus::song {

// A button of the songs menu: it shows its folder's name and grows into view.
class SongMenuButton : public orvo::vellix::containers::menus::buttons::NavigationButton {
public:
    SongMenuButton();

    // Writes the label, then forms the path.
    void setPathToNavigate(const std::string& name, bool relative = true) override;

protected:
    void setAnimation() override;
};

}  // namespace vu::tamble::containers::menus::song
