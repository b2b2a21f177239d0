#pragma once

#include <memory>
#include <string>

#include "orvo/display/behaviours/interfaces/IAnimationBehaviour.hpp"
#include "orvo/vellix/display/components/buttons/SimpleButton.hpp"
#include "orvo/vellix/interfaces/INavigationButton.hpp"

namespace orvo::vellix::containers::menus::buttons {

// A plain menu button: a click button holding the path of the movie it opens and its show and hide
// behaviour (none by default, so it stands visible all along).
//
// A C++ base constructor cannot reach a subclass's override, so the base makes its own behaviour and a
// subclass that overrides setAnimation calls it again from its own constructor:
//   HomeNaviButton::HomeNaviButton() { setAnimation(); }
class NavigationButton : public display::components::buttons::SimpleButton,
                         public virtual interfaces::INavigationButton {
public:
    NavigationButton();

    void animationInit() override;
    void animationTerminate() override;
    void setPathToNavigate(const std::string& name, bool relative = true) override;
    const std::string& pathToNavigate() const final { return _pathToNavigate; }

    // The path a menu button opens for `name`: itself, or (relative) the folder of the shown movie's
    // file ("currentSWFPath") + "/" + name + "/" + the movie file name ("DEFAULT_SWF_NAME").
    static std::string resolvePath(const std::string& name, bool relative);

protected:
    virtual void setAnimation();

    std::shared_ptr<orvo::display::behaviours::interfaces::IAnimationBehaviour> animation;
    std::string _pathToNavigate;
};

}  // namespace orvo::vellix::containers::menus::buttons
