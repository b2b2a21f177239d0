#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Filter.hpp"
#include "platform/display/Shape.hpp"

namespace orvo::utils {

// Ready-made shapes and the shared filter objects. Users put the shared filters into a clip's filter
// list as they are; they are never copied or changed.
class VisualUtil {
public:
    VisualUtil() = delete;

    static const std::shared_ptr<const platform::DropShadowFilter> DSF;
    static const std::shared_ptr<const platform::GlowFilter> GF;
    static const std::shared_ptr<const platform::GlowFilter> BLUE_GF;
    static const std::shared_ptr<const platform::GlowFilter> RED_GF;
    static const std::shared_ptr<const platform::GlowFilter> GREEN_GF;
    static const std::shared_ptr<const platform::BevelFilter> BF;

    // A filled rectangle from (0, 0).
    static std::shared_ptr<platform::Shape> getRect(double width, double height, uint32_t color = 0,
                                                    double alpha = 1);
    // The outline of a rectangle from (0, 0), its line keeping its thickness however the shape is scaled.
    static std::shared_ptr<platform::Shape> getBorder(double width, double height, double thickness,
                                                      uint32_t color = 0, double alpha = 1);
    // A filled rectangle with an opaque outline that scales with the shape.
    static std::shared_ptr<platform::Shape> getRectWithBorder(double width, double height, uint32_t color = 0,
                                                              double alpha = 1, double thickness = 2,
                                                              uint32_t lineColor = 0xFFFFFF);
    // Full desaturation; built on first use, the same object from then on.
    static std::shared_ptr<const platform::ColorMatrixFilter> grayscaleFilter();

    // Forgets the grayscale filter, for tests.
    static void reset() { grayscaleColorFilter.reset(); }

private:
    static inline std::shared_ptr<const platform::ColorMatrixFilter> grayscaleColorFilter;
};

}  // namespace orvo::utils
