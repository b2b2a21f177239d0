/*
 * Judges a tap on an area by the area's isCorrect flag, which initWithComponents derives from the
 * content's numbers. A tap on a flagged area colours it and goes through solvableUpdated, whose
 * result both locks or re-arms the controls and picks the feedback. Showing the solution bypasses
 * that judgement and writes colours straight into the named areas. Hiding it blanks all areas and
 * arms them and the palette again.
 */
#include "vu/tamble/containers/exercises/color/ColorExerciseWithSolution.hpp"

#include <string>

#include "orvo/utils/Randomizer.hpp"
#include "platform/core/Log.hpp"

namespace vu::tamble::containers::exercises::color {

void ColorExerciseWithSolution::initWithComponents() {
    ColorExercise::initWithComponents();
    // Clearing the flags first leaves exactly the named areas marked, whatever they held before.
    // The numbers must be set by now, since judging reads the flags and not the list.
    for (size_t i = 0; i < _colorables.size(); ++i) _colorables[i]->isCorrect = false;
    for (int number : _correctObjects)
        if (auto* area = namedArea(number)) area->isCorrect = true;
}

ColorableObject* ColorExerciseWithSolution::namedArea(int number) const {
    // With 3 areas, 1 gives index 0 and 3 gives index 2, while 0 and 4 give null. Without the
    // lower bound, 0 would pass the size test and index before the start.
    if (number >= 1 && static_cast<size_t>(number) <= _colorables.size())
        return _colorables[static_cast<size_t>(number - 1)].get();
    platform::Log::error("ColorExerciseWithSolution: correctObjects names area " + std::to_string(number) +
                         " of " + std::to_string(_colorables.size()));
    return nullptr;
}

void ColorExerciseWithSolution::colorableSelected(ColorableObject& area) {
    const uint32_t color = selectedColor();
    // Colour 0 means nothing is picked. Leaving here also keeps a repeated tap with the same
    // colour silent.
    if (color == 0 || area.color() == color) return;
    if (!area.isCorrect) {
        playSound(false);
        return;
    }
    area.setColor(color);
    // setColor reports nothing by itself, so the change is judged by this direct call.
    const bool solved = solvableUpdated(area);
    rightColouringFeedback(area, solved);
}

bool ColorExerciseWithSolution::solvableUpdated(interfaces::ISolvable& item) {
    const bool solved = ColorExercise::solvableUpdated(item);
    if (solved) {
        if (palette) palette->deactivate();
        deactivateColorables();
    } else {
        // Re-arming takes every glow off; the colour picked last stays in force.
        if (palette) palette->activate();
        activateColorables();
    }
    return solved;
}

void ColorExerciseWithSolution::showExerciseSolution() {
    // The conditional makes a temporary copy that the reference keeps alive. Without a palette it
    // is empty and the areas stay as they are.
    const auto& colors = palette ? palette->colorsOrder : std::vector<uint32_t>{};
    for (int number : _correctObjects) {
        auto* area = namedArea(number);
        if (!area || colors.empty()) continue;
        // With 4 colours the bounds are 0 and 3, both valid indices; an empty list would give -1,
        // hence the check above.
        const auto index = orvo::utils::Randomizer::getRandomInt(0, static_cast<int64_t>(colors.size()) - 1);
        area->setColor(colors[static_cast<size_t>(index)]);
    }
    if (palette) palette->deactivate();
    deactivateColorables();
    ColorExercise::showExerciseSolution();
}

void ColorExerciseWithSolution::hideExerciseSolution() {
    // Each reset reports to the area's delegate, so solvableUpdated can run while later areas are
    // still coloured. The arming below follows once all are blank.
    for (const auto& area : _colorables) area->reset();
    activateColorables();
    if (palette) palette->activate();
    ColorExercise::hideExerciseSolution();
}

}  // namespace vu::tamble::containers::exercises::color
