#pragma once

#include "platform/display/Geometry.hpp"

namespace platform {

// Where the stage sits in a window: scaled uniformly to fit, centred, the margins left to the stage colour.
class Letterbox {
public:
    Letterbox(double windowWidth, double windowHeight, double stageWidth, double stageHeight);

    double scale() const { return _scale; }
    // The stage's rectangle in window pixels.
    Rect viewport() const { return Rect::of(_offsetX, _offsetY, _stageW * _scale, _stageH * _scale); }
    // Window pixels to stage coordinates; points in the margins map outside the stage.
    Point toStage(Point window) const;
    Point toWindow(Point stage) const;

private:
    double _stageW, _stageH;
    double _scale = 1;
    double _offsetX = 0, _offsetY = 0;
};

}  // namespace platform
