#pragma once

#include <cstdint>
#include <string>

#include "orvo/vellix/display/components/buttons/ButtonWithContent.hpp"
#include "vu/tamble/interfaces/IColorButton.hpp"

namespace vu::tamble::containers::exercises::color {

// A palette button whose own placed artwork shows its colour, optionally naming it aloud when picked.
// It starts off; its palette switches it on. Picked, it glows until it is switched on or off again.
class ColorButtonWithContent : public orvo::vellix::display::components::buttons::ButtonWithContent,
                               public virtual interfaces::IColorButton {
public:
    ColorButtonWithContent();

    uint32_t color() const override { return _color; }
    void setColor(uint32_t color) override { _color = color; }
    void setSound(std::string sound) { _sound = std::move(sound); }
    const std::string& sound() const { return _sound; }

    void activate() override;
    void deactivate() override;
    void refresh() override;
    void destroy() override;

protected:
    void mouseClick(platform::Event& event) override;

private:
    uint32_t _color = 0;
    std::string _sound;
};

}  // namespace vu::tamble::containers::exercises::color
