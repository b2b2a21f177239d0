/*
 * Checks a page built from symbols put together in memory: which child it hides at construction,
 * what it tears down on leaving the stage, and that it cannot be built without a clip to hide.
 * Probes write to the fixture's journal, so the teardown order can be compared as plain strings.
 * The last test turns to Graphic and how it fits itself to given bounds.
 */
#include "orvo/vellix/display/components/Page.hpp"

#include <gtest/gtest.h>

#include "orvo/display/core/CoreMCFixture.hpp"
#include "orvo/display/core/Graphic.hpp"
#include "platform/core/Error.hpp"

namespace {

using orvo::display::core::CoreMC;
using orvo::vellix::display::components::Page;
using orvo_test::Probe;

class PageTest : public orvo_test::CoreMCFixture {};

TEST_F(PageTest, HidesItsFirstClipAndDestroysEverythingWhenItLeavesTheStage) {
    platform::ChildDef shape;
    shape.kind = platform::ChildDef::Kind::Shape;
    auto page = create<Page>(
        "orvo.vellix.display.components.Page",
        symbol(1, {shape, instance("platform.display.TimelineClip", "art"), instance("test.Probe", "placed"),
                   instance("platform.display.TimelineClip", "more")}));
    ASSERT_TRUE(page);
    ASSERT_EQ(page->numChildren(), 4);
    // The shape at index 0 is passed over: the page hides its first child that is a clip.
    EXPECT_FALSE(page->getChildByName("art")->visible());
    EXPECT_TRUE(page->getChildByName("more")->visible());

    auto movie = CoreMC::make<Probe>();
    movie->addChild(page);
    stage->addChild(movie);
    auto component = CoreMC::make<Probe>();  // added by code, as placeholders do
    component->setName("component");
    page->addChild(component);
    // Drops whatever the arrivals wrote, so the journal below holds just the effects of the
    // removal.
    journal.clear();

    movie->removeChild(page);
    EXPECT_EQ(page->numChildren(), 0);
    // Destruction follows child order: the probe placed at index 2, then the one added by code at
    // index 4.
    EXPECT_EQ(journal, (std::vector<std::string>{"placed:destroy", "component:destroy"}));
}

TEST_F(PageTest, APageWithoutAChildClipFailsAtConstruction) {
    platform::ChildDef shape;
    shape.kind = platform::ChildDef::Kind::Shape;
    // The symbol does have a child, so it is the lack of a clip that throws, not an empty list.
    EXPECT_THROW(create<Page>("orvo.vellix.display.components.Page", symbol(1, {shape})), platform::Error);
}

TEST_F(PageTest, GraphicTakesPlaceThenSizeAndLeavesArtOfNoSizeAlone) {
    platform::ChildDef box;
    box.kind = platform::ChildDef::Kind::Shape;
    platform::ShapeItemDef rect;
    rect.width = 50;
    rect.height = 20;
    rect.fill = 0xFF0000;
    box.items = {rect};
    auto graphic = create<orvo::display::core::Graphic>("orvo.display.core.Graphic", symbol(1, {box}));
    ASSERT_TRUE(graphic);
    graphic->setBounds(platform::Rect::of(10, 20, 100, 60));
    EXPECT_DOUBLE_EQ(graphic->x(), 10);
    EXPECT_DOUBLE_EQ(graphic->y(), 20);
    // The artwork is 50 by 20 and the bounds 100 by 60, so the scales are 100/50 = 2 and 60/20 =
    // 3.
    EXPECT_DOUBLE_EQ(graphic->scaleX(), 2);
    EXPECT_DOUBLE_EQ(graphic->scaleY(), 3);

    // Without artwork there is no size to divide by, so the scale stays 1 while the place is still
    // taken.
    auto empty = CoreMC::make<orvo::display::core::Graphic>();
    empty->setBounds(platform::Rect::of(1, 2, 100, 60));
    EXPECT_DOUBLE_EQ(empty->x(), 1);
    EXPECT_DOUBLE_EQ(empty->scaleX(), 1);
    EXPECT_DOUBLE_EQ(empty->scaleY(), 1);
}

}  // namespace
