#pragma once

#include <string>

#include "orvo/vellix/containers/menus/buttons/NavigationButton.hpp"

namespace vu::tamble::containers::menus::activitybook {

// A button of the activity-book menu: it shows its folder's name and grows into view.
class ActivityMenuButton : public orvo::vellix::containers::menus::buttons::NavigationButton {
public:
    ActivityMenuButton();

    // Writes the label, then forms the path.
    void setPathToNavigate(const std::string& name, bool relative = true) override;

protected:
    void setAnimation() override;
};

}  // namespace vu::tamble::containers::menus::activitybook
