/*
 * Gives each button the colorsOrder entry of the same index and turns its clicks into a selected
 * colour. The buttons must be collected before they can be armed, so an earlier activation is held
 * in a flag and carried out at the end of initWithComponents. The selected colour and the index of
 * the glowing button are kept apart: arming drops the index alone, so the old colour can still be
 * used and a tap on the same button counts again.
 */
#include "vu/tamble/containers/exercises/color/ColorPalette.hpp"

#include <string>

#include "orvo/display/components/buttons/events/ButtonEvent.hpp"
#include "platform/core/Log.hpp"

namespace vu::tamble::containers::exercises::color {

using orvo::display::components::buttons::events::ButtonEvent;
using orvo::display::core::CoreMC;

void ColorPalette::initWithComponents() {
    _colors.clear();
    collectChildrenToVector(_colors);
    // Must be set before the call below, which would otherwise just remember the request again.
    _isWired = true;
    // The exercise may have asked for the buttons before the last of them was placed.
    if (_activateWhenWired) activate();
}

void ColorPalette::activate() {
    if (!_isWired) {
        _activateWhenWired = true;
        return;
    }
    CoreMC::activate();
    auto self = sharedAs<ColorPalette>();
    for (size_t i = 0; i < _colors.size(); ++i) {
        auto button = _colors[i];
        // With 5 buttons and 3 colours, buttons 0 to 2 are armed and 3 and 4 are switched off. The
        // flag keeps repeated activations from logging this again.
        if (i >= colorsOrder.size()) {
            // A button without a colour stays off rather than showing a colour nobody asked for.
            if (!_shortListLogged) {
                platform::Log::error("ColorPalette: " + std::to_string(_colors.size()) +
                                     " colour buttons but " + std::to_string(colorsOrder.size()) +
                                     " colours in colorsOrder; the buttons without one stay off");
                _shortListLogged = true;
            }
            button->deactivate();
            continue;
        }
        if (auto clip = std::dynamic_pointer_cast<CoreMC>(button)) {
            // The listener holds the palette weakly, so a button does not keep its own palette
            // alive.
            std::weak_ptr<ColorPalette> weak = self;
            clip->addEventListener(
                ButtonEvent::CLICKED,
                [weak, i](platform::Event&) {
                    if (auto palette = weak.lock()) palette->colorClicked(static_cast<int>(i));
                },
                this);
        }
        button->setColor(colorsOrder[i]);
        button->activate();
    }
    _selectedColorIndex = -1;
}

void ColorPalette::deactivate() {
    // Withdraws a remembered activation too, or a palette switched off before its buttons were in
    // would come on by itself.
    _activateWhenWired = false;
    CoreMC::deactivate();
    for (const auto& button : _colors) button->deactivate();
}

void ColorPalette::refresh() {
    ControllerWithPH::refresh();
    _selectedColor = 0;
    _selectedColorIndex = -1;
}

void ColorPalette::colorClicked(int index) {
    // A second tap on the picked button changes nothing, as its colour is already in force.
    if (index < 0 || static_cast<size_t>(index) >= _colors.size() || index == _selectedColorIndex) return;
    _selectedColor = _colors[static_cast<size_t>(index)]->color();
    // The tapped button has put on its glow; the one picked before takes its off.
    if (_selectedColorIndex >= 0) _colors[static_cast<size_t>(_selectedColorIndex)]->activate();
    // Stored last because the old index is needed above: going from button 0 to 2 re-arms 0 first.
    // After an activation the index is -1 and there is no earlier button to re-arm.
    _selectedColorIndex = index;
}

}  // namespace vu::tamble::containers::exercises::color
