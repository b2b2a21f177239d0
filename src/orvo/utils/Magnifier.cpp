/*
 * Builds a magnifying glass from a bitmap inside a scaled area, with a circular mask beside it in
 * the container. setupArea takes a single snapshot, so later changes to the drawable do not show.
 * updatePosition then moves mask, area and bitmap together, and setEnabled shows or hides the
 * area. Until setupArea has succeeded, the other calls do nothing.
 */
#include "orvo/utils/Magnifier.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/RenderService.hpp"

namespace orvo::utils {

namespace {

int pixelSize(double v) {
    // Rounds up so a fractional edge is kept (120.3 gives 121), and gives at least 1 so the bitmap
    // is never empty.
    return std::isfinite(v) ? std::clamp(static_cast<int>(std::ceil(v)), 1, 8192) : 1;
}

}  // namespace

void Magnifier::setupArea(const std::shared_ptr<platform::DisplayObject>& drawable,
                          const std::shared_ptr<platform::Container>& newContainer, double scale,
                          double radius) {
    // Runs before the null check, so a call with a null argument still takes down the previous
    // set-up.
    if (container) destroy();
    if (!drawable || !newContainer) return;
    container = newContainer;
    drawableScale = drawable->scaleX();
    drawablePosition = platform::Point{drawable->x(), drawable->y()};

    auto data = std::make_shared<platform::BitmapData>(pixelSize(drawable->width()),
                                                       pixelSize(drawable->height()), 0xFFFFFFFF);
    if (platform::RenderService::installed())
        platform::RenderService::get().drawToBitmap(*drawable, *data, platform::Matrix::identity(), true);
    bitmap = std::make_shared<platform::Bitmap>(data, true);

    area = std::make_shared<platform::Container>();
    area->addChild(bitmap);
    area->setScaleX(scale);
    area->setScaleY(scale);
    // Keeps the enlarged copy from taking pointer input itself.
    area->setPointerEnabled(false);
    area->setPointerChildren(false);

    mask = std::make_shared<platform::Shape>();
    mask->graphics().beginFill(0x000000);
    mask->graphics().drawCircle(0, 0, radius);
    mask->graphics().endFill();
    area->setMask(mask);

    container->addChild(area);
    container->addChild(mask);
    area->setVisible(false);
}

void Magnifier::updatePosition(double x, double y) {
    if (!area) return;
    mask->setX(x);
    mask->setY(y);
    area->setX(x + drawablePosition.x * drawableScale);
    area->setY(y + drawablePosition.y * drawableScale);
    if (drawableScale != 0) {
        // Moves the copy against the pointer so the point under it stays at the circle's centre.
        // With drawable scale 1 at position 0, area scale 2 and x = 50, the bitmap starts at 50 -
        // 2 * 50 = -50, and its pixel 50 lands at -50 + 100 = 50.
        bitmap->setX(-x / drawableScale);
        bitmap->setY(-y / drawableScale);
    }
}

void Magnifier::setEnabled(bool value) {
    if (area) area->setVisible(value);
}

void Magnifier::destroy() {
    if (!container) return;
    // The parent checks skip anything that has already been moved or removed elsewhere.
    if (mask && mask->parent() == container) container->removeChild(mask);
    if (area && area->parent() == container) container->removeChild(area);
    if (area && bitmap && bitmap->parent() == area) area->removeChild(bitmap);
    area.reset();
    bitmap.reset();
    mask.reset();
    container.reset();
}

}  // namespace orvo::utils
