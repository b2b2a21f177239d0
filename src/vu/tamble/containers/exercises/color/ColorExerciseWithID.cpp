/*
 * Judges colouring against a required colour for each area, dealt out from the colorIDs list by
 * position. A right tap colours the area and has the whole exercise checked; a wrong one only
 * plays a sound. Once all is solved, or the solution is shown, the palette and the areas are shut
 * off; hiding the solution clears the areas and opens both again.
 */
#include "vu/tamble/containers/exercises/color/ColorExerciseWithID.hpp"

#include "vu/tamble/containers/exercises/color/ColorableObjectWithID.hpp"

namespace vu::tamble::containers::exercises::color {

namespace {

// Returns 0 for an area that is not a ColorableObjectWithID; a picked colour is never 0 when
// compared with it, so no pick matches such an area.
uint32_t requiredColor(const ColorableObject& area) {
    const auto* withID = dynamic_cast<const ColorableObjectWithID*>(&area);
    return withID ? withID->ID : 0;
}

}  // namespace

void ColorExerciseWithID::initWithComponents() {
    ColorExercise::initWithComponents();
    // With 2 entries for 3 areas, n is 2 and the third area keeps the ID it had.
    const size_t n = guardList("colorIDs", _colorIDs.size(), _colorables.size());
    for (size_t i = 0; i < n; ++i)
        if (auto area = std::dynamic_pointer_cast<ColorableObjectWithID>(_colorables[i]))
            area->ID = _colorIDs[i];
}

void ColorExerciseWithID::colorableSelected(ColorableObject& area) {
    const uint32_t color = selectedColor();
    if (color == 0 || area.color() == color) return;
    // An area without a required colour (none given for it) takes none.
    if (color != requiredColor(area)) {
        playSound(false);
        return;
    }
    area.setColor(color);
    // The check asks every item whether it is solved, so the colour has to be on the area first.
    const bool solved = solvableUpdated(area);
    rightColouringFeedback(area, solved);
}

bool ColorExerciseWithID::solvableUpdated(interfaces::ISolvable& item) {
    const bool solved = ColorExercise::solvableUpdated(item);
    // Closes the colouring as soon as the last area is right, so a finished picture cannot be
    // painted over by further taps.
    if (solved) {
        if (palette) palette->deactivate();
        deactivateColorables();
    }
    return solved;
}

void ColorExerciseWithID::showExerciseSolution() {
    for (const auto& area : _colorables)
        if (const uint32_t color = requiredColor(*area)) area->setColor(color);
    if (palette) palette->deactivate();
    deactivateColorables();
    ColorExercise::showExerciseSolution();
}

void ColorExerciseWithID::hideExerciseSolution() {
    for (const auto& area : _colorables) area->reset();
    activateColorables();
    if (palette) palette->activate();
    ColorExercise::hideExerciseSolution();
}

}  // namespace vu::tamble::containers::exercises::color
