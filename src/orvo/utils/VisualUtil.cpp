/*
 * Builds simple rectangle shapes and a fixed set of filter objects for display code to share. The
 * coloured filters are made once during static initialisation by the helpers below, while the
 * grayscale one is made on demand and cached. Each shape call returns a new object that belongs to
 * the caller.
 */
#include "orvo/utils/VisualUtil.hpp"

namespace orvo::utils {

namespace {

// Callers choose only colour and blur; the rest is the same for every glow. The filter is filled
// in while still mutable and leaves as a pointer to const, so sharers cannot alter each other's
// look.
std::shared_ptr<const platform::GlowFilter> glow(uint32_t color, double blur) {
    auto filter = std::make_shared<platform::GlowFilter>();
    filter->color = color;
    filter->alpha = 1;
    filter->blurX = filter->blurY = blur;
    filter->strength = 2;
    filter->quality = 1;
    return filter;
}

std::shared_ptr<const platform::DropShadowFilter> dropShadow() {
    auto filter = std::make_shared<platform::DropShadowFilter>();
    filter->distance = 4;
    filter->angle = 45;
    filter->color = 0x000000;
    filter->alpha = 1;
    filter->blurX = filter->blurY = 4;
    filter->strength = 1;
    filter->quality = 1;
    return filter;
}

std::shared_ptr<const platform::BevelFilter> bevel() {
    auto filter = std::make_shared<platform::BevelFilter>();
    filter->distance = 4;
    filter->angle = 45;
    filter->highlightColor = 0xFFFFFF;
    filter->highlightAlpha = 1;
    filter->shadowColor = 0x000000;
    filter->shadowAlpha = 1;
    filter->blurX = filter->blurY = 4;
    filter->strength = 1;
    filter->quality = 1;
    filter->inner = true;
    return filter;
}

}  // namespace

// These are built by function calls at run time, so static initialisers in other source files must
// not rely on them: the order between source files is not fixed, and the pointer may still be
// null.
const std::shared_ptr<const platform::DropShadowFilter> VisualUtil::DSF = dropShadow();
const std::shared_ptr<const platform::GlowFilter> VisualUtil::GF = glow(0xFF0000, 6);
const std::shared_ptr<const platform::GlowFilter> VisualUtil::BLUE_GF = glow(0x0033FF, 12);
const std::shared_ptr<const platform::GlowFilter> VisualUtil::RED_GF = glow(0xFF0000, 12);
const std::shared_ptr<const platform::GlowFilter> VisualUtil::GREEN_GF = glow(0x00FF00, 12);
const std::shared_ptr<const platform::BevelFilter> VisualUtil::BF = bevel();

std::shared_ptr<platform::Shape> VisualUtil::getRect(double width, double height, uint32_t color,
                                                     double alpha) {
    auto shape = std::make_shared<platform::Shape>();
    shape->graphics().beginFill(color, alpha);
    shape->graphics().drawRect(0, 0, width, height);
    shape->graphics().endFill();
    return shape;
}

std::shared_ptr<platform::Shape> VisualUtil::getBorder(double width, double height, double thickness,
                                                       uint32_t color, double alpha) {
    auto shape = std::make_shared<platform::Shape>();
    // The last argument is what keeps the line's thickness fixed under scaling; getRectWithBorder
    // passes false there. No fill is begun, so the inside stays empty.
    shape->graphics().lineStyle(thickness, color, alpha, true);
    shape->graphics().drawRect(0, 0, width, height);
    return shape;
}

std::shared_ptr<platform::Shape> VisualUtil::getRectWithBorder(double width, double height, uint32_t color,
                                                               double alpha, double thickness,
                                                               uint32_t lineColor) {
    auto shape = std::make_shared<platform::Shape>();
    // The outline's alpha is fixed at 1, so the alpha parameter fades the fill alone.
    shape->graphics().lineStyle(thickness, lineColor, 1, false);
    shape->graphics().beginFill(color, alpha);
    shape->graphics().drawRect(0, 0, width, height);
    shape->graphics().endFill();
    return shape;
}

std::shared_ptr<const platform::ColorMatrixFilter> VisualUtil::grayscaleFilter() {
    if (!grayscaleColorFilter) {
        // Filled in through a mutable pointer first, because the cached member points to const.
        // After a reset the next call builds a new object, while earlier holders keep the old one.
        auto filter = std::make_shared<platform::ColorMatrixFilter>();
        filter->matrix = platform::ColorMatrixFilter::desaturation();
        grayscaleColorFilter = filter;
    }
    return grayscaleColorFilter;
}

}  // namespace orvo::utils
