/*
 * Builds small display trees and checks which object a point on the root lands on. Most cases are
 * rows of a table: each row has a function that fills a fresh root, a point, and the name of the
 * object that should be found. Objects are told apart by name alone, so the helpers name
 * everything they make. Children added later lie on top, which is why many rows add "below" first
 * and then see whether the point falls through to it. Two separate tests deal with coverage and
 * with points that are not finite.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "platform/core/Runtime.hpp"
#include "platform/display/Container.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Stage.hpp"
#include "platform/input/HitTest.hpp"

using namespace platform;

namespace {

// The drawing starts at the shape's own origin and x, y move the object, so scale and rotation act
// about the rectangle's top left corner.
std::shared_ptr<Shape> rect(const std::string& name, double x, double y, double w, double h) {
    auto s = std::make_shared<Shape>();
    s->setName(name);
    s->graphics().beginFill(0x336699);
    s->graphics().drawRect(0, 0, w, h);
    s->setX(x);
    s->setY(y);
    return s;
}

// Unlike rect, the centre goes into the drawing and the object itself is not moved.
std::shared_ptr<Shape> circle(const std::string& name, double cx, double cy, double r) {
    auto s = std::make_shared<Shape>();
    s->setName(name);
    s->graphics().beginFill(0x993366);
    s->graphics().drawCircle(cx, cy, r);
    return s;
}

// Has no drawing of its own, so by itself it offers nothing to hit.
std::shared_ptr<Container> group(const std::string& name) {
    auto c = std::make_shared<Container>();
    c->setName(name);
    return c;
}

// The tree is given as a function, so display objects are made when the test runs and not while
// the global table is being initialized.
struct HitCase {
    const char* what;
    std::function<void(Container& root)> build;
    Point point;
    const char* expected;  // name of the target; "" for nothing
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of HitCase;
// otherwise a failing row is printed as raw bytes.
void PrintTo(const HitCase& c, std::ostream* os) {
    *os << c.what;
}

class HitTestTable : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitTestTable, FindsTheExpectedTarget) {
    const HitCase& c = GetParam();
    auto root = group("root");
    c.build(*root);
    auto hit = HitTest::target(*root, c.point);
    // No hit becomes an empty name. A hit on the root itself would read "root" and so still differ
    // from a miss.
    EXPECT_EQ(hit ? hit->name() : std::string(), c.expected) << c.what;
}

// In the first two rows the disc has radius 50: (100, 60) is 40 from its centre, while (55, 55) is
// inside its box but about 63.6 away.
const HitCase kCases[] = {
    {"inside a circle", [](Container& r) { r.addChild(circle("disc", 100, 100, 50)); }, {100, 60}, "disc"},
    {"corner of a circle's box is not the circle",
     [](Container& r) { r.addChild(circle("disc", 100, 100, 50)); },
     {55, 55},
     ""},
    {"topmost of two overlapping",
     [](Container& r) {
         r.addChild(rect("below", 0, 0, 100, 100));
         r.addChild(rect("above", 50, 50, 100, 100));
     },
     {75, 75},
     "above"},
    {"alpha 0 still takes the pointer",
     [](Container& r) {
         r.addChild(rect("below", 0, 0, 100, 100));
         r.addChild(rect("clear", 0, 0, 100, 100))->setAlpha(0);
     },
     {50, 50},
     "clear"},
    {"invisible never takes it",
     [](Container& r) {
         r.addChild(rect("below", 0, 0, 100, 100));
         r.addChild(rect("hidden", 0, 0, 100, 100))->setVisible(false);
     },
     {50, 50},
     "below"},
    {"inside an invisible container",
     [](Container& r) {
         auto g = group("g");
         g->addChild(rect("child", 0, 0, 100, 100));
         // The child's own flag is left alone; hiding the container is enough to take the whole
         // subtree out.
         g->setVisible(false);
         r.addChild(g);
     },
     {50, 50},
     ""},
    {"scale 0 has no area",
     [](Container& r) {
         r.addChild(rect("below", 0, 0, 100, 100));
         // (0, 0) lies on the very line the shape collapses to, the place where a flat shape could
         // most easily be taken for a hit.
         r.addChild(rect("flat", 0, 0, 100, 100))->setScaleY(0);
     },
     {0, 0},
     "below"},
    {"pointer input off lets the point through",
     [](Container& r) {
         r.addChild(rect("below", 0, 0, 100, 100));
         r.addChild(rect("glass", 0, 0, 100, 100))->setPointerEnabled(false);
     },
     {50, 50},
     "below"},
    {"pointer input off on a container covers its children",
     [](Container& r) {
         r.addChild(rect("below", 0, 0, 100, 100));
         auto g = group("g");
         g->addChild(rect("child", 0, 0, 100, 100));
         g->setPointerEnabled(false);
         r.addChild(g);
     },
     {50, 50},
     "below"},
    {"children without pointer input give the container",
     [](Container& r) {
         auto outer = group("button");
         auto inner = group("inner");
         inner->addChild(rect("face", 0, 0, 100, 100));
         outer->addChild(inner);
         // The flag sits two levels above the face, so the hit must rise past "inner" to the
         // container that carries it.
         outer->setPointerChildren(false);
         r.addChild(outer);
     },
     {50, 50},
     "button"},
    {"the deepest child when children take input",
     [](Container& r) {
         auto outer = group("button");
         outer->addChild(rect("face", 0, 0, 100, 100));
         r.addChild(outer);
     },
     {50, 50},
     "face"},
    {"a container's own drawing lies under its children",
     [](Container& r) {
         auto g = group("panel");
         g->graphics().beginFill(0xFFFFFF);
         g->graphics().drawRect(0, 0, 200, 200);
         g->addChild(rect("child", 0, 0, 50, 50));
         r.addChild(g);
     },
     {150, 150},
     "panel"},
    {"a mask clips what it masks",
     [](Container& r) {
         r.addChild(rect("below", 0, 0, 200, 200));
         auto masked = r.addChild(rect("masked", 0, 0, 200, 200));
         auto m = r.addChild(rect("mask", 0, 0, 50, 50));
         masked->setMask(m);
     },
     {100, 100},
     "below"},
    {"inside the mask the masked object is hit, not the mask",
     [](Container& r) {
         r.addChild(rect("below", 0, 0, 200, 200));
         auto masked = r.addChild(rect("masked", 0, 0, 200, 200));
         auto m = r.addChild(rect("mask", 0, 0, 50, 50));
         // The mask is the topmost child at this point, yet it must not become the target itself.
         masked->setMask(m);
     },
     {25, 25},
     "masked"},
    {"a mask set on a moved container lets its children through inside it",
     [](Container& r) {
         auto g = group("g");
         g->addChild(rect("child", 0, 0, 200, 200));
         g->setX(100);
         r.addChild(g);
         auto m = r.addChild(circle("mask", 150, 50, 40));
         // The mask is a sibling, so its centre (150, 50) is in root coordinates. Read in g's
         // space it would be at 250 on the root, 100 away from the point and outside the radius of
         // 40.
         g->setMask(m);
     },
     {150, 50},
     "child"},
    {"outside a round mask's curve",
     [](Container& r) {
         auto g = group("g");
         g->addChild(rect("child", 0, 0, 200, 200));
         r.addChild(g);
         // (15, 15) is inside the mask's box, 10..90, but about 49.5 from its centre, beyond the
         // radius of 40.
         g->setMask(r.addChild(circle("mask", 50, 50, 40)));
     },
     {15, 15},
     ""},
    {"rotation and nesting are followed",
     [](Container& r) {
         auto g = group("g");
         g->setX(300);
         g->setScaleX(2);
         auto s = g->addChild(rect("turned", 0, 0, 100, 10));
         // The point (290, 50) becomes (-5, 50) in g and (50, 5) in the shape, inside its 100 by
         // 10 area.
         s->setRotation(90);  // now spans x -10..0, y 0..100 locally, x 280..300 on the root
         r.addChild(g);
     },
     {290, 50},
     "turned"},
    {"turned object's former area is empty",
     [](Container& r) {
         auto g = group("g");
         g->setX(300);
         auto s = g->addChild(rect("turned", 0, 0, 100, 10));
         // Unturned, the shape would span x 300..400 and y 0..10 and contain the point; turned, it
         // spans x 290..300.
         s->setRotation(90);
         r.addChild(g);
     },
     {350, 5},
     ""},
};

// Each row becomes a test of its own, named by its index, so inserting a row renumbers those after
// it.
INSTANTIATE_TEST_SUITE_P(Cases, HitTestTable, ::testing::ValuesIn(kCases));

TEST(HitTest, CoversFollowsDescendantsAndIgnoresPointerFlags) {
    auto root = group("root");
    auto g = group("g");
    g->setPointerEnabled(false);
    g->setX(10);
    g->addChild(rect("child", 0, 0, 20, 20));
    root->addChild(g);
    EXPECT_TRUE(HitTest::covers(*g, {15, 5}));
    // The child spans 10..30 on the root. (5, 5) would be inside it if the point were read in g's
    // own space, so this pins down the coordinates used.
    EXPECT_FALSE(HitTest::covers(*g, {5, 5}));
}

TEST(HitTest, PointsThatAreNotFiniteHitNothing) {
    auto root = group("root");
    // Reaches a billion units to every side, so a miss here comes from the point not being finite
    // and not from a lack of area.
    root->addChild(rect("all", -1e9, -1e9, 2e9, 2e9));
    EXPECT_EQ(HitTest::target(*root, {std::nan(""), 0}), nullptr);
    EXPECT_EQ(HitTest::target(*root, {0, INFINITY}), nullptr);
}

}  // namespace
