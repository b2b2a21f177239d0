#pragma once

#include <memory>

#include "orvo/display/core/CoreMC.hpp"
#include "orvo/enum/states/ButtonState.hpp"
#include "orvo/interfaces/IButton.hpp"

namespace orvo::display::components::buttons {

// The three-frame button: frame 1 up, 2 down, 3 disabled. A click is a press on the button and a release
// anywhere, so letting go outside still reports it. A plain button shows down while pressed and reports
// "btnClicked" at the release; a toggle button flips between up and down at the press and reports
// "btnPressed" at the release. The button takes pointer input as a whole; its children get none.
// Abstract: only subclasses are made. Until it first reaches the stage it has no state and ignores input.
class CoreButton : public core::CoreMC, public virtual orvo::interfaces::IButton {
public:
    using ButtonState = enum_::states::ButtonState;

    CoreButton();

    std::shared_ptr<ButtonState> state() const final { return _state; }
    bool isToggle() const final { return _isToggle; }
    // The same state again changes nothing; DISABLED disarms the button, any other state arms it.
    void setState(const std::shared_ptr<ButtonState>& state) override;

    // Arm and disarm the press handling; each does nothing when already so.
    void activate() override;
    void deactivate() override;

protected:
    void initWithStage(platform::Event* event = nullptr) override;
    void enforceAbstractClasses() const override;

    virtual void mousePressed(platform::Event& event);
    virtual void mouseReleased(platform::Event& event);

    std::shared_ptr<ButtonState> _state;
    bool _isToggle = false;  // subclasses set it in their constructors

private:
    void listenForPress();
    void listenForRelease();
    void stopListeningForPress();
    void stopListeningForRelease();
};

}  // namespace orvo::display::components::buttons
