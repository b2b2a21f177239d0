#include "orvo/utils/Magnifier.hpp"

#include <gtest/gtest.h>

#include "orvo/utils/VisualUtil.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/Renderer.hpp"

namespace {

using orvo::utils::Magnifier;
using orvo::utils::VisualUtil;

TEST(MagnifierTest, SetUpTwiceReplacesTheFirstAreaAndFollowsThePoint) {
    auto container = std::make_shared<platform::Container>();
    auto movie = std::make_shared<platform::Container>();
    movie->addChild(VisualUtil::getRect(400, 300, 0x00FF00));
    movie->setScaleX(2);
    movie->setScaleY(2);
    movie->setX(10);
    movie->setY(20);
    container->addChild(movie);

    Magnifier magnifier;
    magnifier.destroy();  // nothing set up: nothing to do
    magnifier.setupArea(movie, container, 3, 110);
    magnifier.setupArea(movie, container, 3, 110);
    ASSERT_EQ(container->numChildren(), 3);  // the movie, one area, one mask
    auto area = std::dynamic_pointer_cast<platform::Container>(container->getChildAt(1));
    auto mask = container->getChildAt(2);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->mask(), mask);
    EXPECT_FALSE(area->visible());
    EXPECT_DOUBLE_EQ(area->scaleX(), 3);
    auto bitmap = std::dynamic_pointer_cast<platform::Bitmap>(area->getChildAt(0));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->bitmapData()->width(), 800);  // the displayed size
    EXPECT_EQ(bitmap->bitmapData()->height(), 600);

    magnifier.setEnabled(true);
    EXPECT_TRUE(area->visible());
    magnifier.updatePosition(100, 50);
    EXPECT_EQ((platform::Point{mask->x(), mask->y()}), (platform::Point{100, 50}));
    EXPECT_EQ((platform::Point{area->x(), area->y()}), (platform::Point{100 + 10 * 2, 50 + 20 * 2}));
    EXPECT_EQ((platform::Point{bitmap->x(), bitmap->y()}), (platform::Point{-50, -25}));

    magnifier.destroy();
    EXPECT_EQ(container->numChildren(), 1);
    EXPECT_EQ(area->numChildren(), 0);
    magnifier.destroy();
}

TEST(MagnifierTest, ShowsTheDrawnObjectEnlargedAroundThePoint) {
    platform::Runtime runtime{std::make_unique<platform::VirtualClock>()};
    platform::Renderer::installService();
    platform::Renderer renderer;
    auto stage = platform::Stage::create();
    stage->setColor(0xDDFAFB);
    // Blue at x 240..300, red at 170..230 and 310..370, all at y 300..360; the copy is drawn from the
    // movie's origin, so an invisible ground makes the movie reach it.
    auto movie = std::make_shared<platform::Container>();
    movie->addChild(VisualUtil::getRect(400, 400, 0, 0));
    for (auto [x, color] : {std::pair{170, 0xFF0000u}, {240, 0x0033FFu}, {310, 0xFF0000u}}) {
        auto square = VisualUtil::getRect(60, 60, color);
        square->setX(x);
        square->setY(300);
        movie->addChild(square);
    }
    stage->addChild(movie);
    Magnifier magnifier;
    magnifier.setupArea(movie, stage, 1.5, 110);
    magnifier.updatePosition(300, 330);
    auto pixel = [&](int x, int y) {
        renderer.render(*stage);
        return renderer.capture()->getPixel(x, y);
    };
    EXPECT_EQ(pixel(212, 330), 0xFF0000u);  // hidden at first
    magnifier.setEnabled(true);
    EXPECT_EQ(pixel(295, 330), 0x0033FFu);  // next to the point: 300 - 5 / 1.5, still blue
    EXPECT_EQ(pixel(212, 330), 0x0033FFu);  // 300 - 88 / 1.5 = 241: blue, enlarged
    EXPECT_EQ(pixel(305, 330), 0xFFFFFFu);  // the gap, on the copy's white ground
    EXPECT_EQ(pixel(150, 330), 0xDDFAFBu);  // outside the circle
}

TEST(VisualUtilTest, FiltersAreSharedAndTheGrayscaleOneIsBuiltOnce) {
    VisualUtil::reset();
    auto gray = VisualUtil::grayscaleFilter();
    EXPECT_EQ(VisualUtil::grayscaleFilter(), gray);
    EXPECT_EQ(gray->matrix, platform::ColorMatrixFilter::desaturation());
    EXPECT_EQ(VisualUtil::BLUE_GF->color, 0x0033FFu);
    EXPECT_DOUBLE_EQ(VisualUtil::GREEN_GF->blurX, 12);
    EXPECT_DOUBLE_EQ(VisualUtil::GF->blurX, 6);
}

TEST(VisualUtilTest, ShapesSpanTheirSizeFromTheOrigin) {
    auto rect = VisualUtil::getRect(30, 20, 0xFF0000, 0.5);
    EXPECT_EQ(rect->getBounds(rect.get()), platform::Rect::of(0, 0, 30, 20));
    // Outlines add half their line on each side.
    auto framed = VisualUtil::getRectWithBorder(30, 20);
    EXPECT_EQ(framed->getBounds(framed.get()), platform::Rect::of(-1, -1, 32, 22));
    // A frame's line keeps its thickness however the shape is scaled, so only its rectangle counts.
    auto border = VisualUtil::getBorder(30, 20, 3, 0x1A6AA0);
    border->setScaleX(2);
    EXPECT_NEAR(border->width(), 60, 1e-9);
}

}  // namespace
