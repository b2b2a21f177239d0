#pragma once

#include <memory>

#include "orvo/display/behaviours/interfaces/IAnimationBehaviour.hpp"
#include "orvo/display/components/buttons/CoreButton.hpp"
#include "orvo/vellix/interfaces/IButtonBarButton.hpp"

namespace orvo::vellix::display::buttonbar::buttons {

// The base of the bar's buttons: a three-look button that shows and hides itself through the behaviour a
// subclass makes in its constructor (without one it just stands there). Abstract.
class ButtonBarButton : public orvo::display::components::buttons::CoreButton,
                        public virtual interfaces::IButtonBarButton {
public:
    ButtonBarButton();

    void animationInit() override;
    void animationTerminate() override;

protected:
    void enforceAbstractClasses() const override;

    std::shared_ptr<orvo::display::behaviours::interfaces::IAnimationBehaviour> animation;
};

}  // namespace orvo::vellix::display::buttonbar::buttons
