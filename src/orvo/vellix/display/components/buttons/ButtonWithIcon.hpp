#pragma once

#include <memory>

#include "orvo/display/components/buttons/CoreButton.hpp"
#include "orvo/enum/Enum.hpp"
#include "orvo/vellix/display/components/buttons/misc/ButtonIcon.hpp"
#include "orvo/vellix/interfaces/IComponentWithPH.hpp"

namespace orvo::vellix::display::components::buttons {

// A three-frame button that a placeholder can place, showing one icon in its ButtonIcon child. Unlike the
// placed components it takes no part in page refresh and is never cached as a bitmap.
class ButtonWithIcon : public orvo::display::components::buttons::CoreButton,
                       public virtual interfaces::IComponentWithPH {
public:
    // Position, then the displayed size.
    void setBounds(const platform::Rect& bounds) override;
    // Each key naming a registered property of the button is assigned; the others are ignored.
    void initWithParams(const platform::Value& params) override;

    // The icon member to show (the course's icon enumeration); subclasses set it in their constructors.
    std::shared_ptr<orvo::enum_::Enum> iconType;

protected:
    void initWithStage(platform::Event* event = nullptr) override;

    std::shared_ptr<misc::ButtonIcon> _icon;
};

}  // namespace orvo::vellix::display::components::buttons
