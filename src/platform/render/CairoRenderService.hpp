#pragma once

#include "platform/display/RenderService.hpp"

namespace platform {

// The display model's window onto pango and cairo: text measuring, font lookup and drawing a subtree into
// a bitmap.
class CairoRenderService final : public RenderService {
public:
    TextMetrics measureText(const TextField& field) override;
    bool hasFont(const std::string& family) override;
    void drawToBitmap(const DisplayObject& source, BitmapData& target, const Matrix& m,
                      bool smoothing) override;
};

}  // namespace platform
