#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "orvo/vellix/display/components/ControllerWithPH.hpp"
#include "vu/tamble/interfaces/IColorButton.hpp"

namespace vu::tamble::containers::exercises::color {

// The colour buttons of a colouring page. It remembers the colour picked last and which button shows it
// picked (that one glows); re-arming forgets the button but keeps the colour, a refresh forgets both.
class ColorPalette : public orvo::vellix::display::components::ControllerWithPH {
public:
    // The colour of each button, bottom child first.
    std::vector<uint32_t> colorsOrder;
    void setColorsOrder(std::vector<uint32_t> colors) { colorsOrder = std::move(colors); }

    // Re-arms every button with its colour, glow off; no button counts as picked.
    void activate() override;
    void deactivate() override;
    void refresh() override;

    uint32_t selectedColor() const { return _selectedColor; }
    int selectedColorIndex() const { return _selectedColorIndex; }
    const std::vector<std::shared_ptr<interfaces::IColorButton>>& colors() const { return _colors; }

protected:
    void initWithComponents() override;

private:
    void colorClicked(int index);

    std::vector<std::shared_ptr<interfaces::IColorButton>> _colors;
    uint32_t _selectedColor = 0;
    int _selectedColorIndex = -1;
    // The buttons are in: until then an activation is only remembered.
    bool _isWired = false;
    bool _activateWhenWired = false;
    bool _shortListLogged = false;
};

}  // namespace vu::tamble::containers::exercises::color
