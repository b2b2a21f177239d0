/*
 * Holds the colour of one area, with 0 for uncoloured, and keeps its transparency in step with it.
 * setColor is silent, so its caller must see to the judging. reset reports to the delegate, and
 * does so last, so that the delegate finds the area already blank.
 */
#include "vu/tamble/containers/exercises/color/ColorableObject.hpp"

#include "platform/core/Log.hpp"
#include "platform/display/ColorTransform.hpp"

namespace vu::tamble::containers::exercises::color {

ColorableObject::ColorableObject() {
    // No delegate is set yet, so this hides the area without a report.
    reset();
}

void ColorableObject::initWithComponents() {
    ButtonWithContent::initWithComponents();
    _shape = getFirstChildOfType<platform::Shape>();
    if (!_shape) platform::Log::error("ColorableObject: no plain shape among its children to colour");
}

void ColorableObject::setColor(uint32_t color) {
    if (color == _color) return;
    if (color == 0) {
        _color = 0;
        setAlpha(0);
        return;
    }
    _color = color;
    // Without a shape the colour is still recorded, so isSolved works although no fill is tinted.
    if (_shape) _shape->setColorTransform(platform::ColorTransform::solid(color));
    setBlendMode(platform::BlendMode::Multiply);
    setAlpha(1);
}

void ColorableObject::reset() {
    setAlpha(0);
    _color = 0;
    if (auto delegate = _delegate.lock()) delegate->solvableUpdated(*this);
}

bool ColorableObject::isSolved() const {
    // An area that is not to be coloured counts as solved while it is blank, so it does not hold
    // up the exercise.
    return isCorrect ? _color != 0 : _color == 0;
}

void ColorableObject::setDelegate(const std::shared_ptr<interfaces::IExerciseDelegate>& delegate) {
    _delegate = delegate;
}

void ColorableObject::refresh() {
    ButtonWithContent::refresh();
    reset();
}

}  // namespace vu::tamble::containers::exercises::color
