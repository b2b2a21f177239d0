#pragma once

#include <memory>
#include <string>

#include "platform/display/BitmapData.hpp"
#include "platform/display/Matrix.hpp"

namespace platform {

class DisplayObject;
class TextField;

struct TextMetrics {
    double width = 0;   // widest line, pixels
    double height = 0;  // all lines, pixels
    int lines = 0;
};

// What the display model needs from the renderer without seeing cairo or pango. The renderer installs the
// one implementation; hosts do that at start.
class RenderService {
public:
    virtual ~RenderService() = default;

    static RenderService& get();  // throws Error when no renderer is installed
    static bool installed();
    static void install(std::shared_ptr<RenderService> service);

    virtual TextMetrics measureText(const TextField& field) = 0;
    virtual bool hasFont(const std::string& family) = 0;
    // Draws `source` and its children, untransformed except by `m`, into `target` (over what is there).
    virtual void drawToBitmap(const DisplayObject& source, BitmapData& target, const Matrix& m, bool smoothing) = 0;
};

}  // namespace platform
