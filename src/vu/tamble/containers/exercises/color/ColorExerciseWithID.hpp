#pragma once

#include <cstdint>
#include <vector>

#include "vu/tamble/containers/exercises/color/ColorExercise.hpp"

namespace vu::tamble::containers::exercises::color {

// Colouring by required colour: each area takes only its own colour; another one plays "wrong.mp3" and
// leaves the area as it was. The solution colours every area in its colour.
class ColorExerciseWithID : public ColorExercise {
public:
    // The required colour of each area, bottom area first.
    void setColorIDs(std::vector<uint32_t> colors) { _colorIDs = std::move(colors); }
    const std::vector<uint32_t>& colorIDs() const { return _colorIDs; }

    bool solvableUpdated(interfaces::ISolvable& item) override;

protected:
    void initWithComponents() override;
    void colorableSelected(ColorableObject& area) override;
    void showExerciseSolution() override;
    void hideExerciseSolution() override;

private:
    std::vector<uint32_t> _colorIDs;
};

}  // namespace vu::tamble::containers::exercises::color
