#pragma once

#include <memory>
#include <vector>

#include "vu/tamble/containers/exercises/TambleExercise.hpp"
#include "vu/tamble/containers/exercises/color/ColorPalette.hpp"
#include "vu/tamble/containers/exercises/color/ColorableObject.hpp"

namespace vu::tamble::containers::exercises::color {

// Free colouring: pick a colour on the palette, tap an area, it takes the colour with "correct.mp3".
// Nothing is judged. The judging kinds override what a tap on an area means.
class ColorExercise : public TambleExercise {
public:
    // Once: the palette, the areas, then the base. Later calls do nothing.
    void activate() override;
    void refresh() override;
    void destroy() override;

    const std::shared_ptr<ColorPalette>& getPalette() const { return palette; }
    // The areas, bottom child first.
    const std::vector<std::shared_ptr<ColorableObject>>& colorables() const { return _colorables; }

protected:
    void initWithComponents() override;
    // A tap on an area.
    virtual void colorableSelected(ColorableObject& area);
    void activateColorables();
    void deactivateColorables();
    // The palette's picked colour, 0 without a palette.
    uint32_t selectedColor() const;
    // What the judging kinds play after a right colouring: the completion sound when it finished the
    // exercise and one is set, else the area's word followed by "correct.mp3", else "correct.mp3".
    void rightColouringFeedback(ColorableObject& area, bool solved);

    std::shared_ptr<ColorPalette> palette;
    std::vector<std::shared_ptr<ColorableObject>> _colorables;
};

}  // namespace vu::tamble::containers::exercises::color
