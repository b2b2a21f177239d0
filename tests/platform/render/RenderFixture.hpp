/*
 * Gives each rendering test its own headless host, whose stage the test fills and whose renderer
 * draws it into a pixel buffer. Reading a pixel either draws the frame first or looks at the one
 * already drawn, so one render can serve many probes. The shape helpers return loose objects that
 * the test adds itself.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/display/Container.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Stage.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "platform/render/Renderer.hpp"

namespace platform::test {

// A headless stage on white with helpers to read rendered pixels as straight 0xAARRGGBB.
class RenderFixture : public ::testing::Test {
public:
    RenderFixture() { host.stage().setColor(0xFFFFFF); }

    Stage& stage() { return host.stage(); }
    Renderer& renderer() { return host.renderer(); }

    uint32_t pixel(int x, int y) {
        renderer().render(stage());
        return pixelNoRender(x, y);
    }
    // The stride counts bytes, so the row is found before the cast to 32-bit pixels. Neither x nor
    // y is checked: stay inside the frame.
    uint32_t pixelNoRender(int x, int y) {
        const auto* row = reinterpret_cast<const uint32_t*>(renderer().pixels() + y * renderer().stride());
        return BitmapData::unpremultiply(row[x]);
    }

    static std::shared_ptr<Shape> rect(double x, double y, double w, double h, uint32_t rgb,
                                       double alpha = 1) {
        auto s = std::make_shared<Shape>();
        s->graphics().beginFill(rgb, alpha);
        s->graphics().drawRect(x, y, w, h);
        return s;
    }
    static std::shared_ptr<Shape> circle(double cx, double cy, double r, uint32_t rgb) {
        auto s = std::make_shared<Shape>();
        s->graphics().beginFill(rgb);
        s->graphics().drawCircle(cx, cy, r);
        return s;
    }
    static int red(uint32_t c) { return static_cast<int>((c >> 16) & 0xFF); }
    static int green(uint32_t c) { return static_cast<int>((c >> 8) & 0xFF); }
    static int blue(uint32_t c) { return static_cast<int>(c & 0xFF); }

    HeadlessHost host;
};

}  // namespace platform::test
