// What the maze's own pages cannot show: the facing of steps at the edge of the rule, and routes over
// graphs other than the course's (ties on a plain ring, a target no link leads to).

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "vu/tamble/containers/games/mazegame/misc/MazePathfinder.hpp"

namespace {

using vu::tamble::containers::games::mazegame::interfaces::INode;
using vu::tamble::containers::games::mazegame::misc::MazePathfinder;

class Point : public INode {
public:
    Point(double x, double y) : at{x, y} {}
    int ID() const override { return id; }
    void setID(int value) override { id = value; }
    void setNeighboringNodes(std::vector<std::shared_ptr<INode>> nodes) override { links = std::move(nodes); }
    const std::vector<std::shared_ptr<INode>>& neighboringNodes() const override { return links; }
    platform::Point position() const override { return at; }

private:
    platform::Point at;
    int id = 0;
    std::vector<std::shared_ptr<INode>> links;
};

TEST(MazePathfinder, StepsFaceTheirLongerWayInWholePixels) {
    const struct {
        double dx, dy;
        int facing;  // Direction value: 1 down, 2 left, 3 right, 4 up
    } cases[] = {{0, 50, 1}, {0, -50, 4}, {50, 0, 3}, {-50, 0, 2},
                 {30, 30, 3}, {-30, -30, 2},     // exactly diagonal: sideways
                 {10.9, 10.2, 3}, {-10.9, 10.2, 2},  // 10 and 10 once cut to whole pixels
                 {10.2, 11.0, 1}};
    for (const auto& c : cases) {
        Point a(100, 100), b(100 + c.dx, 100 + c.dy);
        EXPECT_EQ(MazePathfinder::getDirection(a, b)->value, c.facing) << c.dx << ", " << c.dy;
    }
}

TEST(MazePathfinder, PlainRingTiesTakeTheFirstListedLinkAndUnreachableTargetsGiveNoRoute) {
    std::vector<std::shared_ptr<INode>> ring;
    for (int i = 0; i < 6; ++i) ring.push_back(std::make_shared<Point>(i * 10, 0));
    MazePathfinder::initNodes(ring, {});
    auto ids = [](const std::vector<std::shared_ptr<INode>>& route) {
        std::vector<int> out;
        for (const auto& n : route) out.push_back(n->ID());
        return out;
    };
    // Node 0 lists the node after it first; a middle node lists the node before it first.
    EXPECT_EQ(ids(MazePathfinder::getRoute(ring[0], ring[3])), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ids(MazePathfinder::getRoute(ring[2], ring[5])), (std::vector<int>{1, 0, 5}));
    EXPECT_TRUE(MazePathfinder::getRoute(ring[4], ring[4]).empty());
    auto island = std::make_shared<Point>(0, 50);
    EXPECT_TRUE(MazePathfinder::getRoute(ring[0], island).empty());
    // The links run both ways; the maze's nodes drop theirs when they go, and so do these.
    for (const auto& node : ring) node->setNeighboringNodes({});
}

}  // namespace
