#pragma once

#include "orvo/vellix/containers/menus/NavigationMenu.hpp"

namespace vu::tamble::containers::menus::lesson {

// The menu of a lesson, review, story or The Alphabet: its buttons open "Activity 1", "Activity 2" and
// so on, and the whole menu is framed by a thin outline in the course colour.
class LessonMenu : public orvo::vellix::containers::menus::NavigationMenu {
protected:
    void setButtonPaths() override;
    void initWithComponents() override;
};

}  // namespace vu::tamble::containers::menus::lesson
