#pragma once

#include <memory>

#include "platform/display/Bitmap.hpp"
#include "platform/display/Container.hpp"
#include "platform/display/Shape.hpp"

namespace orvo::utils {

// An enlarged copy of a display object seen through a circle that follows a point.
class Magnifier {
public:
    // Draws `drawable` once into a bitmap shown at `scale` inside a circle of `radius`, both put on top of
    // `container`; the area starts hidden. A second set-up destroys the first.
    void setupArea(const std::shared_ptr<platform::DisplayObject>& drawable,
                   const std::shared_ptr<platform::Container>& container, double scale = 2,
                   double radius = 100);
    // x and y in the container's coordinates.
    void updatePosition(double x, double y);
    void setEnabled(bool value);
    // Takes everything off and forgets it; nothing set up means nothing to do.
    void destroy();

private:
    std::shared_ptr<platform::Container> area;
    std::shared_ptr<platform::Bitmap> bitmap;
    std::shared_ptr<platform::Shape> mask;
    std::shared_ptr<platform::Container> container;
    double drawableScale = 1;
    platform::Point drawablePosition;
};

}  // namespace orvo::utils
