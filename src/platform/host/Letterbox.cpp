/*
 * Fits the stage into the window at construction; the two mappings then apply that one scale and
 * offset in opposite directions.
 */
#include "platform/host/Letterbox.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Error.hpp"

namespace platform {

Letterbox::Letterbox(double windowWidth, double windowHeight, double stageWidth, double stageHeight)
    : _stageW(stageWidth), _stageH(stageHeight) {
    // Written as !(x > 0) so that NaN is refused too.
    if (!(stageWidth > 0) || !(stageHeight > 0) || !std::isfinite(stageWidth) || !std::isfinite(stageHeight))
        throw ArgumentError("letterbox: the stage size must be positive");
    if (!std::isfinite(windowWidth) || !std::isfinite(windowHeight))
        throw ArgumentError("letterbox: the window size must be finite");
    // A minimised window has no size; keep a usable scale so mapping never divides by zero.
    double w = std::max(1.0, windowWidth), h = std::max(1.0, windowHeight);
    // The tighter axis sets the scale. A 400 by 300 stage in a 1000 by 600 window gets min(2.5, 2)
    // = 2, leaving margins of 100 left and right and none above or below.
    _scale = std::min(w / stageWidth, h / stageHeight);
    _offsetX = (w - stageWidth * _scale) / 2;
    _offsetY = (h - stageHeight * _scale) / 2;
}

Point Letterbox::toStage(Point p) const {
    return {(p.x - _offsetX) / _scale, (p.y - _offsetY) / _scale};
}

Point Letterbox::toWindow(Point p) const {
    return {p.x * _scale + _offsetX, p.y * _scale + _offsetY};
}

}  // namespace platform
