#pragma once

#include <cstdint>

#include "orvo/vellix/display/components/buttons/SimpleButton.hpp"
#include "vu/tamble/interfaces/IColorButton.hpp"

namespace vu::tamble::containers::exercises::color {

// A palette button drawn in the library: one frame per colour of Colors::ALL, in that order. It starts
// off; its palette switches it on. Picked, it glows until it is switched on or off again.
class ColorButton : public orvo::vellix::display::components::buttons::SimpleButton,
                    public virtual interfaces::IColorButton {
public:
    ColorButton();

    uint32_t color() const override { return _color; }
    // Shows the colour's frame; a colour outside Colors::ALL has none and keeps the frame shown.
    void setColor(uint32_t color) override;
    void activate() override;
    void deactivate() override;
    void refresh() override;

protected:
    void mouseClick(platform::Event& event) override;

private:
    uint32_t _color = 0;
};

}  // namespace vu::tamble::containers::exercises::color
