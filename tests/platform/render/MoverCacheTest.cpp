// An object that only moves is drawn once into a kept picture and then copied; every change to how it
// looks draws it afresh, and once it rests the frame is exactly what a renderer with nothing kept draws.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <tuple>
#include <vector>

#include "platform/display/Bitmap.hpp"
#include "platform/display/TextField.hpp"
#include "platform/render/RenderFixture.hpp"

using namespace platform;
using platform::test::RenderFixture;

namespace {

class MoverCacheTest : public RenderFixture {
protected:
    void SetUp() override {
        auto plate = std::make_shared<Shape>();
        plate->graphics().lineStyle(4, 0x203040);
        plate->graphics().beginFill(0xF0C040);
        plate->graphics().drawRoundRect(-50, -40, 100, 80, 24, 24);
        mover->addChild(plate);
        mover->addChild(circle(-15, 0, 18, 0xCC3333));
        auto star = std::make_shared<Shape>();
        star->graphics().beginFill(0x3366CC, 0.7);
        star->graphics().moveTo(20, -25);
        star->graphics().lineTo(40, 20);
        star->graphics().lineTo(0, 5);
        star->graphics().endFill();
        mover->addChild(star);
        mover->setX(300.4);
        mover->setY(200.3);
        stage().setColor(0x224466);
        stage().addChild(rect(0, 0, 1024, 768, 0x88AA66, 0.5));
        stage().addChild(mover);
        renderer().render(stage());
    }
    // Moves by (dx, dy) and draws the frame.
    void moveBy(double dx, double dy) {
        mover->setX(mover->x() + dx);
        mover->setY(mover->y() + dy);
        renderer().render(stage());
    }
    // The largest difference of any channel from a frame drawn from nothing.
    int differenceFromFresh() {
        Renderer fresh;
        fresh.render(stage());
        int most = 0;
        for (int y = 0; y < renderer().height(); ++y) {
            const uint8_t* a = renderer().pixels() + y * renderer().stride();
            const uint8_t* b = fresh.pixels() + y * fresh.stride();
            for (int i = 0; i < renderer().width() * 4; ++i) most = std::max(most, std::abs(a[i] - b[i]));
        }
        return most;
    }
    std::shared_ptr<Container> mover = std::make_shared<Container>();
};

// Copied at whole pixels from where it was drawn, it matches a fresh drawing but for the rounding of the
// partly covered pixels at its edges (drawn over the page once, not shape by shape).
TEST_F(MoverCacheTest, AnObjectThatOnlyMovesIsCopiedAndLooksAsIfDrawnAfresh) {
    moveBy(3.3, 1.1);  // the first step is drawn as usual: it might be a change of look
    size_t before = Renderer::moverPicturesDrawn();
    moveBy(5.2, 2.4);  // moving steadily: its picture is drawn here
    EXPECT_EQ(Renderer::moverPicturesDrawn(), before + 1);
    for (auto [dx, dy] : {std::pair{4.0, 0.0}, {-7.0, 3.0}, {120.0, -60.0}, {-1.0, -1.0}}) {
        moveBy(dx, dy);
        EXPECT_LE(differenceFromFresh(), 1) << "moved by " << dx << "," << dy;
    }
    EXPECT_EQ(Renderer::moverPicturesDrawn(), before + 1);
}

// A page that is left is followed by no frame at all when nothing else moves: its kept pictures must go
// without one, and only its own.
TEST_F(MoverCacheTest, WhatIsKeptForAnObjectThatIsGoneIsGivenBackWithoutAnotherFrame) {
    auto other = std::make_shared<Container>();
    other->addChild(circle(0, 0, 30, 0x33AA33));
    other->setX(700);
    other->setY(500);
    stage().addChild(other);
    for (int i = 0; i < 3; ++i) {
        other->setX(other->x() + 4);
        moveBy(3, 2);
    }
    size_t both = renderer().keptMoverPixels();
    ASSERT_GT(both, 0u);
    renderer().dropGone();
    EXPECT_EQ(renderer().keptMoverPixels(), both);  // both still shown
    stage().removeChild(mover);
    mover.reset();
    renderer().dropGone();
    size_t left = renderer().keptMoverPixels();
    EXPECT_GT(left, 0u);
    EXPECT_LT(left, both);
    stage().removeChild(other);
    other.reset();
    renderer().dropGone();
    EXPECT_EQ(renderer().keptMoverPixels(), 0u);
}

TEST_F(MoverCacheTest, AtRestAfterMovingByFractionsTheFrameIsAFreshDrawing) {
    for (int i = 0; i < 6; ++i) moveBy(2.37, -1.61);
    EXPECT_GT(differenceFromFresh(), 0);  // stood up to half a pixel off while it moved
    EXPECT_FALSE(renderer().render(stage()).isNull);
    EXPECT_EQ(differenceFromFresh(), 0);
    EXPECT_TRUE(renderer().render(stage()).isNull);
}

TEST_F(MoverCacheTest, EveryChangeToHowItLooksDrawsItAfresh) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    auto child = [&](int i) { return mover->getChildAt(i); };
    std::vector<Case> cases = {
        {"child drawn on",
         [&] {
             auto& g = std::static_pointer_cast<Shape>(child(1))->graphics();
             g.beginFill(0x00FF00);
             g.drawRect(0, 0, 8, 8);
         }},
        {"child moved", [&] { child(1)->setX(6); }},
        {"child added", [&] { mover->addChild(rect(10, 10, 12, 12, 0x000000)); }},
        {"child removed", [&] { mover->removeChildAt(mover->numChildren() - 1); }},
        {"child hidden", [&] { child(2)->setVisible(false); }},
        {"children reordered", [&] { mover->addChild(child(0)); }},
        {"text added and changed",
         [&] {
             auto text = std::make_shared<TextField>();
             text->setBoxSize(80, 30);
             text->setText("ab");
             mover->addChild(text);
             moveBy(1, 0);
             moveBy(1, 0);
             text->setText("cd");
         }},
        {"rotated", [&] { mover->setRotation(15); }},
        {"scaled beyond the zoom tolerance", [&] { mover->setScaleX(2), mover->setScaleY(2); }},
        {"squashed", [&] { mover->setScaleY(0.8); }},
        {"alpha", [&] { mover->setAlpha(0.5); }},
        {"colour transform", [&] { mover->setColorTransform(ColorTransform::solid(0xFFCC00)); }},
        {"filter", [&] { mover->setFilters({std::make_shared<GlowFilter>()}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        moveBy(2, 1);
        moveBy(2, 1);
        moveBy(2, 1);
        c.change();
        moveBy(2, 1);
        EXPECT_LE(differenceFromFresh(), 1);
        moveBy(3, 1);
        EXPECT_LE(differenceFromFresh(), 1);
        // At rest, put back for the next case.
        renderer().render(stage());
        EXPECT_EQ(differenceFromFresh(), 0);
        mover->setRotation(0);
        mover->setScaleX(1), mover->setScaleY(1);
        mover->setAlpha(1);
        mover->setColorTransform(ColorTransform{});
        mover->setFilters({});
        renderer().render(stage());
    }
}

// A small zoom is drawn from the scaled picture, softly, and exactly once it rests.
TEST_F(MoverCacheTest, AZoomWithinTheToleranceScalesThePictureAndIsExactAtRest) {
    moveBy(1, 1);
    moveBy(1, 1);
    size_t before = Renderer::moverPicturesDrawn();
    for (double scale : {1.05, 1.1, 1.15, 0.9}) {
        mover->setScaleX(scale);
        mover->setScaleY(scale);
        moveBy(1, 0);
        EXPECT_LE(differenceFromFresh(), 160) << "at " << scale;  // soft edges, never a wrong picture
    }
    EXPECT_EQ(Renderer::moverPicturesDrawn(), before);
    renderer().render(stage());
    EXPECT_EQ(differenceFromFresh(), 0);
}

// A picture shown much smaller than its pixels is kept shrunk and copied while it stays at that scale;
// the copy is the same as filtering the whole picture again, wherever it stands and however it is turned,
// but for rounding.
TEST_F(MoverCacheTest, AMuchShrunkPictureIsCopiedFromItsShrunkCopyAndLooksTheSame) {
    auto data = std::make_shared<BitmapData>(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            data->setPixel32(x, y, 0xFF000000u | static_cast<uint32_t>(x << 16 | y << 8 | ((x ^ y) & 0xFF)));
    auto picture = std::make_shared<Bitmap>(data, true);
    picture->setScaleX(0.23);
    picture->setScaleY(0.31);
    stage().addChild(picture);
    for (auto [x, y, turn] : {std::tuple{100.0, 80.0, 0.0}, {400.37, 300.61, 0.0}, {600.5, 500.25, 25.0}}) {
        SCOPED_TRACE(x);
        picture->setX(x);
        picture->setY(y);
        picture->setRotation(turn);
        renderer().invalidateAll();
        renderer().render(stage());
        renderer().invalidateAll();
        renderer().render(stage());  // the second time from the kept copy
        std::vector<uint8_t> kept(renderer().pixels(), renderer().pixels() + renderer().stride() * 768);
        Renderer::keepShrunkPictures(false);
        Renderer direct;
        direct.render(stage());
        Renderer::keepShrunkPictures(true);
        int most = 0;
        for (size_t i = 0; i < kept.size(); ++i)
            most = std::max(most, std::abs(kept[i] - direct.pixels()[i]));
        EXPECT_LE(most, 2);  // its partly covered edge pixels are rounded once more
    }
}

}  // namespace
