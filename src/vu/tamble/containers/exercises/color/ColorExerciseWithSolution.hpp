#pragma once

#include <vector>

#include "vu/tamble/containers/exercises/color/ColorExercise.hpp"

namespace vu::tamble::containers::exercises::color {

// Colouring of the right areas: only the areas the content names may be coloured, in any palette colour;
// a tap on another area plays "wrong.mp3" and leaves it blank. The solution colours the named areas in
// palette colours drawn at random.
class ColorExerciseWithSolution : public ColorExercise {
public:
    // 1-based numbers, bottom area first, of the areas to colour.
    void setCorrectObjects(std::vector<int> numbers) { _correctObjects = std::move(numbers); }
    const std::vector<int>& correctObjects() const { return _correctObjects; }

    bool solvableUpdated(interfaces::ISolvable& item) override;

protected:
    void initWithComponents() override;
    void colorableSelected(ColorableObject& area) override;
    void showExerciseSolution() override;
    void hideExerciseSolution() override;

private:
    // The named area, or null (logged) for a number that names none.
    ColorableObject* namedArea(int number) const;

    std::vector<int> _correctObjects;
};

}  // namespace vu::tamble::containers::exercises::color
