#pragma once

#include <memory>

#include "orvo/interfaces/IButton.hpp"
#include "orvo/vellix/display/screens/Screen.hpp"

namespace orvo::vellix::display::screens {

// Asks whether to quit. Its first button says yes and ends the application; its last says no and hides
// the screen, which reports "deactivate" once its hide animation is over so the screens manager can take
// it away. Both buttons stay armed while it hides: yes still quits, and no starts hiding again from where
// it is.
class QuitScreen : public Screen {
public:
    QuitScreen();

    void activate() override;
    void deactivate() override;

protected:
    // Runs at every arrival on the stage, not only the first: it leaves out the base's once-only step.
    void initWithStage(platform::Event* event = nullptr) override;
    virtual void buttonClicked(platform::Event& event);

    std::shared_ptr<orvo::interfaces::IButton> yesButton;
    std::shared_ptr<orvo::interfaces::IButton> noButton;

private:
    void hideComplete(platform::Event& event);
};

}  // namespace orvo::vellix::display::screens
