#pragma once

#include <memory>

#include "platform/display/BitmapData.hpp"
#include "platform/display/DisplayObject.hpp"

namespace platform {

// Shows a BitmapData at its pixel size from the origin; hit tests use its rectangle.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, bool smoothing = true);

    const std::shared_ptr<BitmapData>& bitmapData() const { return _data; }
    void setBitmapData(std::shared_ptr<BitmapData> data);
    bool smoothing() const { return _smoothing; }
    void setSmoothing(bool v);
    bool hitTestLocal(Point local) const override;

protected:
    Rect contentBounds() const override;

private:
    std::shared_ptr<BitmapData> _data;
    bool _smoothing;
};

}  // namespace platform
