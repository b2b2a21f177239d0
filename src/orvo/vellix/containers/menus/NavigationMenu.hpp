#pragma once

#include <memory>
#include <vector>

#include "orvo/vellix/display/components/ControllerWithPH.hpp"
#include "orvo/vellix/interfaces/INavigationButton.hpp"
#include "platform/core/Scheduler.hpp"

namespace orvo::vellix::containers::menus {

// A placed controller whose navigation buttons open content movies. Once its children are ready it
// collects its buttons, lets the subclass give each its path (setButtonPaths), and reveals them one every
// 200 ms on a runtime timer, so a global stop of the tweens cannot stall it; a button is listened to from
// its reveal on, and its click asks the navigation service for its movie.
class NavigationMenu : public display::components::ControllerWithPH {
public:
    static constexpr double REVEAL_INTERVAL_MS = 200;

    void destroy() override;

protected:
    void initWithComponents() override;
    // Gives each button its path (and label), then calls startButtonsAnimation; nothing here.
    virtual void setButtonPaths() {}
    virtual void startButtonsAnimation();
    virtual void animateButton();
    virtual void buttonClicked(platform::Event& event);

    std::vector<std::shared_ptr<interfaces::INavigationButton>> buttons;

private:
    void stopReveal();

    size_t _revealIndex = 0;
    platform::TimerId _revealTimer = 0;
};

}  // namespace orvo::vellix::containers::menus
