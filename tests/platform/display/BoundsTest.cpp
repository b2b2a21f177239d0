/*
 * Checks the geometry of display objects on plain rectangles whose sizes can be worked out by
 * hand: scale, rotation, nesting, turns out of the plane, and conversion between local and global
 * points. Setting a width or height is tested as the inverse of reading it. The last tests cover
 * the order of children in a container and how long an object counts as a mask.
 */
#include <gtest/gtest.h>

#include "platform/core/Error.hpp"
#include "platform/display/Container.hpp"
#include "platform/display/Shape.hpp"

using namespace platform;

namespace {

// The rectangle starts at the local origin, so rotation turns it about its own corner and not its
// centre.
std::shared_ptr<Shape> box(double w, double h) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(0, 0, w, h);
    return s;
}

TEST(BoundsTest, WidthAndHeightFollowScaleRotationAndNesting) {
    auto outer = std::make_shared<Container>();
    auto inner = box(100, 50);
    outer->addChild(inner);
    inner->setX(10);
    inner->setScaleX(2);
    EXPECT_DOUBLE_EQ(inner->width(), 200);
    EXPECT_DOUBLE_EQ(outer->width(), 200);  // bounds start at the child's x, width only counts content

    // A quarter turn swaps the scaled sides: 200 by 50 becomes 50 by 200.
    inner->setRotation(90);
    EXPECT_NEAR(inner->width(), 50, 1e-9);
    EXPECT_NEAR(inner->height(), 200, 1e-9);

    outer->setScaleY(0.5);
    EXPECT_NEAR(outer->height(), 100, 1e-9);
    // Bounds taken with a null target include the parent's scale, so the height is 200 * 0.5 =
    // 100, while height() on the child itself leaves it out.
    Rect r = inner->getBounds(nullptr);
    EXPECT_NEAR(r.x, -40, 1e-9);  // rotated about its origin at x = 10: spans 10-50 .. 10
    EXPECT_NEAR(r.height, 100, 1e-9);
}

TEST(BoundsTest, SettingWidthRescalesExactlyEvenWhenRotated) {
    // A turned box is 100 * scaleX * cos + 40 * scaleY * sin wide, so scaling by target over
    // current width would miss. At 30 degrees with target 150 the second part gives 20, and the
    // scaleX that fits is 130 / 86.6, about 1.5.
    struct Case {
        double rotation, scaleY, target;
    } cases[] = {{0, 1, 300}, {30, 1, 150}, {60, 2, 200}, {-45, 0.5, 120}};
    for (const auto& c : cases) {
        auto s = box(100, 40);
        s->setRotation(c.rotation);
        s->setScaleY(c.scaleY);
        s->setWidth(c.target);
        EXPECT_NEAR(s->width(), c.target, 1e-6) << "rotation " << c.rotation;
        auto t = box(100, 40);
        t->setRotation(c.rotation);
        t->setScaleY(c.scaleY);
        t->setHeight(c.target);
        EXPECT_NEAR(t->height(), c.target, 1e-6) << "rotation " << c.rotation;
    }
}

TEST(BoundsTest, ContentOfNoSizeKeepsItsScaleAndBadSizesAreRefused) {
    auto empty = std::make_shared<Container>();
    // No scale can stretch a width of zero to 100, so the request leaves the scale at 1.
    empty->setWidth(100);
    EXPECT_EQ(empty->scaleX(), 1);
    auto s = box(10, 10);
    EXPECT_THROW(s->setWidth(-1), ArgumentError);
    EXPECT_THROW(s->setX(std::nan("")), ArgumentError);
}

TEST(BoundsTest, LocalAndGlobalConversionRoundTrip) {
    auto outer = std::make_shared<Container>();
    auto inner = std::make_shared<Container>();
    outer->addChild(inner);
    outer->setX(100);
    outer->setRotation(30);
    inner->setScaleX(2);
    inner->setY(-7);
    // Inside the outer container the point is (3 * 2, 4 - 7) = (6, -3); the outer rotation and
    // shift are then applied.
    Point g = inner->localToGlobal({3, 4});
    Point back = inner->globalToLocal(g);
    EXPECT_NEAR(back.x, 3, 1e-9);
    EXPECT_NEAR(back.y, 4, 1e-9);
    // At scale zero all x values fall together, so there is no way back to a local point.
    inner->setScaleX(0);
    EXPECT_THROW(inner->globalToLocal(g), ArgumentError);
}

TEST(BoundsTest, TurningAboutTheVerticalAxisNarrowsByTheCosine) {
    auto s = box(100, 50);
    // The cosine of 60 degrees is 0.5, so the width halves from 100 to 50 and the height stays at
    // 50.
    s->setRotationY(60);
    EXPECT_NEAR(s->width(), 50, 1e-9);
    EXPECT_NEAR(s->height(), 50, 1e-9);
    s->setRotationX(60);
    EXPECT_NEAR(s->height(), 25, 1e-9);
}

TEST(ContainerTest, ChildOrderAndErrors) {
    auto c = std::make_shared<Container>();
    auto a = box(1, 1), b = box(1, 1), d = box(1, 1);
    c->addChild(a);
    c->addChild(b);
    c->addChildAt(d, 0);
    EXPECT_EQ(c->getChildIndex(d), 0);
    c->addChild(d);  // re-adding brings it to the top
    EXPECT_EQ(c->getChildIndex(d), 2);
    EXPECT_THROW(c->addChildAt(box(1, 1), 5), ArgumentError);
    EXPECT_THROW(c->removeChild(box(1, 1)), ArgumentError);
    // A container inside itself would make the tree a loop.
    EXPECT_THROW(c->addChild(c), ArgumentError);
    auto other = std::make_shared<Container>();
    other->addChild(a);  // moves
    EXPECT_EQ(c->numChildren(), 2);
    EXPECT_EQ(a->parent(), other);
}

// An object that masks another is not drawn; once every object it masked is gone it is drawn again.
TEST(MaskTest, AMaskIsDrawnAgainOnceItsUsersAreGone) {
    auto mask = box(4, 4);
    auto kept = std::make_shared<Container>();
    kept->setMask(mask);
    {
        auto gone = std::make_shared<Container>();
        // The mask now has two users. Leaving the block frees one of them without any call to
        // clear its mask, and the other still counts.
        gone->setMask(mask);
    }
    EXPECT_TRUE(mask->isMask());
    kept.reset();
    EXPECT_FALSE(mask->isMask());
}

}  // namespace
