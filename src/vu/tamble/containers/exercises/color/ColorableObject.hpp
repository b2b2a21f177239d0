#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvo/vellix/display/components/buttons/ButtonWithContent.hpp"
#include "platform/display/Shape.hpp"
#include "vu/tamble/interfaces/ISolvable.hpp"

namespace vu::tamble::containers::exercises::color {

// One area of a colouring picture: its first plain shape is the fill. Uncoloured it is fully transparent
// and still takes taps (the picture the child sees lies beneath it); coloured it is opaque and multiplied
// over the picture, so the picture's lines show through the colour.
class ColorableObject : public orvo::vellix::display::components::buttons::ButtonWithContent,
                        public virtual interfaces::ISolvable {
public:
    ColorableObject();

    // Whether the area is to be coloured; set by the exercise that judges it.
    bool isCorrect = false;
    // Played after a right colouring by the judging exercises; the area itself plays nothing.
    std::string sound;
    void setSound(std::string value) { sound = std::move(value); }

    uint32_t color() const { return _color; }
    // Nothing when the area has the colour already; 0 uncolours it.
    void setColor(uint32_t color);
    // Transparent and uncoloured, then reported to the exercise.
    void reset();

    bool isSolved() const override;
    void setDelegate(const std::shared_ptr<interfaces::IExerciseDelegate>& delegate) override;
    void refresh() override;

    const std::shared_ptr<platform::Shape>& shape() const { return _shape; }

protected:
    void initWithComponents() override;

    uint32_t _color = 0;
    std::weak_ptr<interfaces::IExerciseDelegate> _delegate;
    std::shared_ptr<platform::Shape> _shape;
};

}  // namespace vu::tamble::containers::exercises::color
