#pragma once

#include <string>

#include "orvo/vellix/display/components/buttons/ButtonWithContent.hpp"

namespace orvo::vellix::display::components::buttons {

// A button with content that plays a sound file of the current movie when tapped, stopping every other
// sound first; the sound stops again when the button is deactivated, refreshed or destroyed.
class ButtonWithSound : public ButtonWithContent {
public:
    void setSound(std::string sound) { _sound = std::move(sound); }

    void deactivate() override;
    void refresh() override;
    void destroy() override;

protected:
    void mouseClick(platform::Event& event) override;

    std::string _sound;
};

}  // namespace orvo::vellix::display::components::buttons
