#pragma once

#include <memory>
#include <string>

#include "orvo/display/behaviours/interfaces/IAnimationBehaviour.hpp"
#include "orvo/vellix/display/components/buttons/ButtonWithContent.hpp"
#include "orvo/vellix/interfaces/INavigationButton.hpp"

namespace orvo::vellix::containers::menus::buttons {

// A menu button with placed content of its own; otherwise as NavigationButton (a subclass that overrides
// setAnimation calls it again from its own constructor).
class NaviButtonWithContent : public display::components::buttons::ButtonWithContent,
                              public virtual interfaces::INavigationButton {
public:
    NaviButtonWithContent();

    void animationInit() override;
    void animationTerminate() override;
    void setPathToNavigate(const std::string& name, bool relative = true) final;
    const std::string& pathToNavigate() const final { return _pathToNavigate; }

protected:
    virtual void setAnimation();

    std::shared_ptr<orvo::display::behaviours::interfaces::IAnimationBehaviour> animation;
    std::string _pathToNavigate;
};

}  // namespace orvo::vellix::containers::menus::buttons
