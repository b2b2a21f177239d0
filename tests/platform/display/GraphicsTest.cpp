#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/core/Error.hpp"
#include "platform/display/Graphics.hpp"
#include "platform/display/Shape.hpp"

using namespace platform;

namespace {

Rect pathBoundsOf(const char* data) {
    Graphics g;
    g.beginFill(0);
    g.drawPath(data);
    return g.bounds();
}

void expectRect(const Rect& r, double x, double y, double w, double h, double tol = 1e-6) {
    ASSERT_FALSE(r.isNull);
    EXPECT_NEAR(r.x, x, tol);
    EXPECT_NEAR(r.y, y, tol);
    EXPECT_NEAR(r.width, w, tol);
    EXPECT_NEAR(r.height, h, tol);
}

TEST(GraphicsTest, MalformedPathDataNamesWhereItWentWrong) {
    struct Case {
        const char* data;
        const char* message;
    };
    const Case cases[] = {
        {"L 10 10", "must begin with a move command at offset 0"},
        {"M 10", "expected a number at offset 4 (end of data)"},
        {"M 0 0 L 5 x", "expected a number at offset 10"},
        {"M 0 0 K 4 4", "unknown command 'K' at offset 6 near \"K 4 4\""},
        {"M 0 0 A 5 5 0 2 0 10 10", "arc flag must be 0 or 1 at offset 14"},
        {"M 0 0 L 1e999 0", "number out of range at offset 8"},
        {"M 0 0 C 1 1 2 2", "expected a number at offset 15"},
        {"M 0 0 Z 5", "expected a command at offset 8"},
        {"M 0 0 L .", "expected a number at offset 8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        Graphics g;
        g.beginFill(0);
        g.drawRect(0, 0, 1, 1);
        try {
            g.drawPath(c.data);
            ADD_FAILURE() << "accepted";
        } catch (const ArgumentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        expectRect(g.bounds(), 0, 0, 1, 1);  // a failed parse leaves the drawing as it was
    }
}

TEST(GraphicsTest, PathDataCommandsRelativeFormsAndImplicitRepeats) {
    // Absolute and relative forms of the same square, with repeated pairs and packed numbers.
    expectRect(pathBoundsOf("M10 10 L 30 10 30 40 10 40 Z"), 10, 10, 20, 30);
    expectRect(pathBoundsOf("m10,10 20,0 0,30 -20,0z"), 10, 10, 20, 30);
    expectRect(pathBoundsOf("M10 10H30V40H10z"), 10, 10, 20, 30);
    expectRect(pathBoundsOf("M10 10h20v30h-20z"), 10, 10, 20, 30);
    expectRect(pathBoundsOf("M-1.5-2.5.5.5"), -1.5, -2.5, 2, 3);
    expectRect(pathBoundsOf("M0 0 1e1 2E1"), 0, 0, 10, 20);
    // After a close, a relative move is relative to the subpath's start.
    expectRect(pathBoundsOf("M10 10 l5 0 0 5 z m 20 20 l 1 1"), 10, 10, 21, 21);
}

TEST(GraphicsTest, BoundsOfCurvesFollowTheirExtremesNotTheirControls) {
    // A cubic whose controls lie far above: the curve reaches 3/4 of the way.
    expectRect(pathBoundsOf("M0 0 C 0 -100 100 -100 100 0"), 0, -75, 100, 75);
    // Quadratic: peak at half the control's height.
    expectRect(pathBoundsOf("M0 0 Q 50 100 100 0"), 0, 0, 100, 50);
    // Smooth forms reflect the previous control.
    expectRect(pathBoundsOf("M0 0 Q 25 50 50 0 T 100 0"), 0, -25, 100, 50);
    expectRect(pathBoundsOf("M0 0 C 0 40 40 40 40 0 S 80 -40 80 0"), 0, -30, 80, 60);
    // Arcs: a half circle of radius 50 below the chord, and a full circle from two arcs.
    expectRect(pathBoundsOf("M0 0 A 50 50 0 0 0 100 0"), 0, 0, 100, 50, 1e-3);
    expectRect(pathBoundsOf("M0 50 a50 50 0 1 1 100 0 a50 50 0 1 1 -100 0"), 0, 0, 100, 100, 1e-3);
    // A radius too small is scaled up to reach the end point.
    expectRect(pathBoundsOf("M0 0 A 1 1 0 0 1 20 0"), 0, -10, 20, 10, 1e-3);

    Graphics g;
    g.lineStyle(10, 0);
    g.drawCircle(0, 0, 50);
    expectRect(g.bounds(), -55, -55, 110, 110, 1e-9);  // lines add half their thickness
    Graphics unfilled;
    unfilled.moveTo(0, 0);
    unfilled.lineTo(10, 10);
    EXPECT_TRUE(unfilled.bounds().isNull);  // a path with neither fill nor line draws nothing
}

TEST(GraphicsTest, HitTestFollowsTheShapeByTheNonZeroRule) {
    Shape ring;
    ring.graphics().beginFill(0xFF0000);
    // Outer square clockwise, inner square counter-clockwise: a hole.
    ring.graphics().drawPath("M0 0 H100 V100 H0 Z M30 30 V70 H70 V30 Z");
    EXPECT_TRUE(ring.hitTestLocal({10, 10}));
    EXPECT_FALSE(ring.hitTestLocal({50, 50}));
    EXPECT_FALSE(ring.hitTestLocal({150, 50}));

    Shape doubled;
    doubled.graphics().beginFill(0xFF0000);
    // Both the same way round: no hole under the non-zero rule.
    doubled.graphics().drawPath("M0 0 H100 V100 H0 Z M30 30 H70 V70 H30 Z");
    EXPECT_TRUE(doubled.hitTestLocal({50, 50}));

    Shape disc;
    disc.graphics().beginFill(0, 0);  // fully transparent still hits
    disc.graphics().drawCircle(50, 50, 50);
    EXPECT_TRUE(disc.hitTestLocal({50, 50}));
    EXPECT_FALSE(disc.hitTestLocal({5, 5}));  // inside the bounding box, outside the circle

    Shape line;
    line.graphics().lineStyle(4, 0);
    line.graphics().moveTo(0, 0);
    line.graphics().lineTo(100, 0);
    EXPECT_TRUE(line.hitTestLocal({50, 1.5}));
    EXPECT_FALSE(line.hitTestLocal({50, 3}));
}

TEST(GraphicsTest, BadSizesAndFilesAreRejectedWithTheirReason) {
    Graphics g;
    EXPECT_THROW(g.drawRect(0, 0, -1, 5), ArgumentError);
    EXPECT_THROW(g.drawEllipse(0, 0, 5, -1), ArgumentError);
    EXPECT_THROW(g.drawCircle(0, 0, -3), ArgumentError);
    EXPECT_THROW(g.drawRoundRect(0, 0, 5, 5, -1, 2), ArgumentError);
    EXPECT_THROW(g.lineStyle(-2), ArgumentError);
    EXPECT_THROW(g.drawGlyph("x", "Andika", -4, 0, 0, 10, 10), ArgumentError);
    EXPECT_THROW(g.moveTo(std::nan(""), 0), ArgumentError);
    EXPECT_TRUE(g.empty());
}

}  // namespace
