/*
 * Draws on a shared pixel buffer whose two setters invalidate even for an unchanged value; with no
 * buffer, bounds fall back to an empty Rect{}, which hit tests then use.
 */
#include "platform/display/Bitmap.hpp"

namespace platform {

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, bool smoothing) : _data(std::move(data)), _smoothing(smoothing) {}

void Bitmap::setBitmapData(std::shared_ptr<BitmapData> data) {
    _data = std::move(data);
    invalidate();
}

void Bitmap::setSmoothing(bool v) {
    _smoothing = v;
    invalidate();
}

Rect Bitmap::contentBounds() const { return _data ? Rect::of(0, 0, _data->width(), _data->height()) : Rect{}; }

bool Bitmap::hitTestLocal(Point local) const { return contentBounds().contains(local); }

}  // namespace platform
