#pragma once

#include <string>

#include "orvo/display/behaviours/interfaces/IAnimatable.hpp"
#include "orvo/vellix/interfaces/ILibraryComponent.hpp"

namespace orvo::vellix::interfaces {

// A menu button: it opens the content movie at its path and shows and hides itself through its behaviour.
class INavigationButton : public virtual orvo::display::behaviours::interfaces::IAnimatable,
                          public virtual ILibraryComponent {
public:
    // Relative: `name` is a folder beside the shown movie's own file, whose movie file is opened.
    virtual void setPathToNavigate(const std::string& name, bool relative = true) = 0;
    virtual const std::string& pathToNavigate() const = 0;
};

}  // namespace orvo::vellix::interfaces
