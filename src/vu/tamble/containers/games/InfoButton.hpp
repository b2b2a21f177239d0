#pragma once

#include <memory>
#include <string>

#include "orvo/display/components/buttons/CoreButton.hpp"
#include "platform/display/TextField.hpp"

namespace vu::tamble::containers::games {

// The instruction panel a game shows before play: it flips in about its horizontal axis when activated,
// and a tap (released over it or anywhere else) flips it out; it sends "complete" once it is gone.
class InfoButton : public orvo::display::components::buttons::CoreButton {
public:
    static constexpr const char* CLASS_NAME = "vu.tamble.containers.games.InfoButton";
    static constexpr double TURNED_AWAY = -110;
    static constexpr double FLIP_IN_SECONDS = 1.6;
    static constexpr double FLIP_OUT_SECONDS = 0.6;

    InfoButton();

    // Writes the text centred vertically on the panel's origin.
    void setLabel(const std::string& text);
    const std::shared_ptr<platform::TextField>& textField() const { return field; }

    void activate() override;
    void deactivate() override;
    // The panel keeps its one look whatever the button state.
    void setState(const std::shared_ptr<ButtonState>& state) override;
    void destroy() override;

protected:
    void mouseReleased(platform::Event& event) override;

private:
    std::shared_ptr<platform::TextField> field;
};

}  // namespace vu::tamble::containers::games
