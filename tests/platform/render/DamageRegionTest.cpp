#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "platform/display/Bitmap.hpp"
#include "platform/display/DisplayChanges.hpp"
#include "platform/display/TextField.hpp"
#include "platform/render/RenderFixture.hpp"

using namespace platform;
using platform::test::RenderFixture;

namespace {

// A page with overlapping shapes, text, a filtered and a masked object.
struct Scene {
    std::shared_ptr<Container> page = std::make_shared<Container>();
    std::vector<std::shared_ptr<Shape>> shapes;
    std::shared_ptr<Shape> glowing, masked, mask;
    std::shared_ptr<TextField> label = std::make_shared<TextField>();
    std::shared_ptr<Container> cached = std::make_shared<Container>();

    Scene() {
        for (int i = 0; i < 30; ++i) {
            auto s = std::make_shared<Shape>();
            s->graphics().beginFill(0x102030u * static_cast<uint32_t>(i + 1) & 0xFFFFFF, 0.8);
            s->graphics().lineStyle(3, 0x000000);
            s->graphics().drawCircle(0, 0, 20 + i % 7 * 5);
            s->setX(30 + (i % 10) * 95.3);
            s->setY(40 + (i / 10) * 120.7);
            page->addChild(s);
            shapes.push_back(s);
        }
        label->setBoxSize(300, 40);
        label->setText("Damage only where it moved");
        label->setX(400);
        label->setY(500);
        page->addChild(label);
        glowing = RenderFixture::rect(0, 0, 80, 60, 0x44AA44);
        glowing->setX(700);
        glowing->setY(550);
        auto glow = std::make_shared<GlowFilter>();
        glow->blurX = glow->blurY = 12;
        glowing->setFilters({glow});
        page->addChild(glowing);
        masked = RenderFixture::rect(100, 450, 200, 200, 0xAA2222);
        mask = RenderFixture::circle(200, 550, 70, 0);
        page->addChild(masked);
        page->addChild(mask);
        masked->setMask(mask);
        cached->addChild(RenderFixture::circle(0, 0, 30, 0x8844CC));
        cached->addChild(RenderFixture::rect(-10, -10, 20, 20, 0xFFFFFF));
        cached->setX(900);
        cached->setY(400);
        cached->setCacheAsBitmap(true);
        page->addChild(cached);
    }
};

class DamageRegionTest : public RenderFixture {
protected:
    // cairo rounds a shape cut by the edge of the redrawn region a level or two differently, and a region
    // of several pieces cuts it along their bands too, by up to a dozen levels on an edge pixel, which
    // nobody can see; anything stale or missing is far more than that.
    static constexpr int kRounding = 12;
    static bool close(uint32_t p, uint32_t q) {
        for (int shift = 0; shift < 32; shift += 8) {
            int d = static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF);
            if (d < -kRounding || d > kRounding) return false;
        }
        return true;
    }
    // After `change`, the partial frame must equal a frame drawn from nothing, but for rounding.
    Rect expectPartialEqualsFull(const std::function<void()>& change, double maxShare) {
        renderer().render(stage());
        change();
        Rect changed = renderer().render(stage());
        EXPECT_FALSE(changed.isNull);
        EXPECT_LE(changed.width * changed.height, maxShare * 1024 * 768);
        Renderer fresh;
        fresh.render(stage());
        for (int y = 0; y < 768; ++y) {
            const auto* a = reinterpret_cast<const uint32_t*>(renderer().pixels() + y * renderer().stride());
            const auto* b = reinterpret_cast<const uint32_t*>(fresh.pixels() + y * fresh.stride());
            for (int x = 0; x < 1024; ++x)
                if (!close(a[x], b[x])) {
                    ADD_FAILURE() << "partial and full frames differ at " << x << "," << y << std::hex << " "
                                  << a[x] << " " << b[x] << std::dec << " damage " << changed.x << ","
                                  << changed.y << " " << changed.width << "x" << changed.height;
                    return changed;
                }
        }
        return changed;
    }
    Scene scene;
    void SetUp() override { stage().addChild(scene.page); }
};

TEST_F(DamageRegionTest, NothingChangedRedrawsNothing) {
    renderer().render(stage());
    EXPECT_TRUE(renderer().render(stage()).isNull);
}

// A frame after nothing changed skips the tree altogether, so whatever changes pixels without moving an
// object must still be noticed, and drawing itself must not count as a change or no frame would rest.
TEST_F(DamageRegionTest, AFrameWithNoChangeRestsAndPixelsDrawnIntoABitmapAreStillFound) {
    auto data = std::make_shared<BitmapData>(20, 20, 0xFF2040C0);
    auto bitmap = std::make_shared<Bitmap>(data);
    bitmap->setX(600);
    bitmap->setY(300);
    scene.page->addChild(bitmap);
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    std::vector<Case> cases = {
        {"one pixel", [&] { data->setPixel32(3, 4, 0xFFFF0000); }},
        {"filled", [&] { data->fill(0xFF00FF00); }},
        {"written and touched", [&] { data->data()[5] = 0xFF000000, data->touch(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        renderer().render(stage());
        uint64_t before = DisplayChanges::count();
        EXPECT_TRUE(renderer().render(stage()).isNull);
        EXPECT_EQ(DisplayChanges::count(), before);
        Rect changed = expectPartialEqualsFull(c.change, 0.01);
        EXPECT_TRUE(changed.contains({605, 305})) << changed.x << "," << changed.y;
    }
}

TEST_F(DamageRegionTest, OneMovingShapeRedrawsOnlyItsOldAndNewPlace) {
    auto& s = scene.shapes[12];
    Rect before = s->getBounds(nullptr), after;
    Rect changed = expectPartialEqualsFull(
        [&] {
            s->setX(s->x() + 7.5);
            after = s->getBounds(nullptr);
        },
        0.02);
    EXPECT_LE(changed.x, before.x);
    EXPECT_GE(changed.right(), after.right());
    EXPECT_LE(changed.width, after.right() - before.x + 8);  // old and new place, a few pixels of edge
    EXPECT_TRUE(renderer().render(stage()).isNull);
}

TEST_F(DamageRegionTest, PartialRedrawEqualsFullRedraw) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
        double maxShare;
    };
    std::vector<Case> cases = {
        {"recolour",
         [](Scene& s) {
             s.shapes[3]->graphics().beginFill(0x00FF00);
             s.shapes[3]->graphics().drawRect(0, 0, 5, 5);
         },
         0.02},
        {"alpha", [](Scene& s) { s.shapes[4]->setAlpha(0.3); }, 0.02},
        {"hide", [](Scene& s) { s.shapes[5]->setVisible(false); }, 0.02},
        {"remove", [](Scene& s) { s.page->removeChild(s.shapes[6]); }, 0.02},
        {"to the top", [](Scene& s) { s.page->addChild(s.shapes[7]); }, 0.05},
        {"text", [](Scene& s) { s.label->setText("Changed words"); }, 0.05},
        {"filtered moves", [](Scene& s) { s.glowing->setY(520.25); }, 0.05},
        {"mask moves", [](Scene& s) { s.mask->setX(40); }, 0.1},
        {"masked recoloured", [](Scene& s) { s.masked->setColorTransform(ColorTransform::solid(0x0000FF)); },
         0.1},
        {"rotated",
         [](Scene& s) {
             s.shapes[20]->setRotation(33);
             s.shapes[20]->setScaleX(1.7);
         },
         0.04},
        {"inside a cached group", [](Scene& s) { s.cached->getChildAt(1)->setRotation(30); }, 0.02},
        {"cached group moves", [](Scene& s) { s.cached->setY(380); }, 0.02},
        {"swarm",
         [](Scene& s) {
             for (int i = 0; i < 30; i += 2) s.shapes[i]->setY(s.shapes[i]->y() + 3);
         },
         1.0},
        {"masked moves within its mask", [](Scene& s) { s.masked->setX(6.5); }, 0.05},
        {"page moves", [](Scene& s) { s.page->setX(3); }, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectPartialEqualsFull([&] { c.change(scene); }, c.maxShare);
    }
}

// The window is sent the pieces, not a box around them: far-apart changes stay apart, and a ring of movers
// (the wheel's pictures, each with its old and new place) is not one box over the ring's middle.
TEST_F(DamageRegionTest, FarApartChangesArePresentedAsSmallPiecesNotTheirBox) {
    auto area = [](const Rect& r) { return r.width * r.height; };
    auto& a = scene.shapes[0];
    auto& b = scene.shapes[29];
    Rect changed = expectPartialEqualsFull([&] { a->setX(a->x() + 4), b->setY(b->y() - 3); }, 1.0);
    const auto& pieces = renderer().changedRects();
    ASSERT_EQ(pieces.size(), 2u);
    for (const auto& p : pieces) EXPECT_LE(area(p), 150 * 150);
    EXPECT_LT(area(pieces[0]) + area(pieces[1]), area(changed) / 10);

    std::vector<std::shared_ptr<Shape>> ring;
    for (int i = 0; i < 13; ++i) {
        ring.push_back(circle(0, 0, 18, 0x446688));
        scene.page->addChild(ring.back());
    }
    auto turn = [&](double by) {
        for (int i = 0; i < 13; ++i) {
            ring[size_t(i)]->setX(512 + 250 * std::cos(i * 0.483 + by));
            ring[size_t(i)]->setY(384 + 250 * std::sin(i * 0.483 + by));
        }
    };
    turn(0);
    changed = expectPartialEqualsFull([&] { turn(0.02); }, 1.0);
    double sum = 0;
    for (const auto& p : renderer().changedRects()) sum += area(p);
    EXPECT_LT(sum, area(changed) / 4);
}

TEST_F(DamageRegionTest, AChangeUnderAMaskIsClippedByTheMask) {
    // The masked rectangle's far edge lies outside the mask's circle: moving it repaints no more than the
    // circle's box.
    Rect circle = scene.mask->getBounds(nullptr);
    Rect changed = expectPartialEqualsFull([&] { scene.masked->setX(50); }, 0.05);
    EXPECT_GE(changed.x, circle.x - 2);
    EXPECT_LE(changed.right(), circle.right() + 2);
}

// The whole page masked to the stage, as the course's movies are, with a small panel that carries a
// shadow and clips its own content.
class StageMaskedDamageTest : public DamageRegionTest {
protected:
    std::shared_ptr<Shape> stageMask = RenderFixture::rect(0, 0, 1024, 768, 0);
    std::shared_ptr<Container> panel = std::make_shared<Container>();
    std::shared_ptr<Container> window = std::make_shared<Container>();
    std::shared_ptr<Shape> windowMask = RenderFixture::rect(0, 0, 120, 80, 0);
    std::shared_ptr<Shape> inside = RenderFixture::circle(30, 30, 25, 0x2266DD);

    void SetUp() override {
        DamageRegionTest::SetUp();
        panel->setX(560);
        panel->setY(180);
        panel->addChild(RenderFixture::rect(-10, -10, 140, 100, 0xEEDD99));
        window->addChild(inside);
        window->addChild(windowMask);
        window->setMask(windowMask);
        panel->addChild(window);
        auto shadow = std::make_shared<DropShadowFilter>();
        shadow->blurX = shadow->blurY = 6;
        panel->setFilters({shadow});
        scene.page->addChild(panel);
        scene.page->addChild(stageMask);
        scene.page->setMask(stageMask);
    }
};

TEST_F(StageMaskedDamageTest, OnlyWhatChangedIsRedrawnAndAMaskChangeRedrawsItsArea) {
    struct Case {
        const char* what;
        std::function<void()> change;
        double maxShare;
        bool pageMaskChanges;  // then the old and the new masked area must be redrawn
    };
    std::vector<Case> cases = {
        {"small mover", [&] { scene.shapes[12]->setX(scene.shapes[12]->x() + 7.5); }, 0.02, false},
        {"small grows", [&] { scene.shapes[3]->setScaleX(1.3); }, 0.02, false},
        {"masked circle moves", [&] { scene.masked->setY(470.5); }, 0.05, false},
        {"mover in a clipped window of a shadowed panel", [&] { inside->setX(inside->x() + 9.25); }, 0.03,
         false},
        {"window mask moves", [&] { windowMask->setX(12); }, 0.03, false},
        {"stage mask moves", [&] { stageMask->setX(-200); }, 1.0, true},
        {"stage mask redrawn smaller",
         [&] {
             stageMask->graphics().clear();
             stageMask->graphics().beginFill(0);
             stageMask->graphics().drawRect(0, 0, 600, 500);
         },
         1.0, true},
        {"another object becomes the mask", [&] { scene.page->setMask(scene.shapes[25]); }, 1.0, true},
    };
    const Rect frame = Rect::of(0, 0, 1024, 768);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Rect before = scene.page->mask()->getBounds(nullptr).intersected(frame);
        Rect changed = expectPartialEqualsFull(c.change, c.maxShare);
        if (c.pageMaskChanges) {
            Rect after = scene.page->mask()->getBounds(nullptr).intersected(frame);
            Rect cover = before.united(after);
            EXPECT_EQ(changed.united(cover), changed);
        }
    }
}

// A rectangle on whole pixels as the page's mask is a plain clip: inside it the page as drawn uncut, outside
// the stage colour alone.
TEST_F(StageMaskedDamageTest, APageCutByARectangleOnWholePixelsShowsThePageInsideAndNothingOutside) {
    stage().setColor(0x123456);
    stageMask->setX(101);
    stageMask->setY(57);
    stageMask->setScaleX(0.5);
    stageMask->setScaleY(0.75);  // 512 by 576 pixels
    renderer().render(stage());
    std::vector<uint8_t> cut(renderer().pixels(), renderer().pixels() + renderer().stride() * 768);
    scene.page->setMask(nullptr);
    stageMask->setVisible(false);
    Renderer uncut;
    uncut.render(stage());
    int most = 0;
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) {
            const size_t at = static_cast<size_t>(y) * renderer().stride() + static_cast<size_t>(x) * 4;
            const bool inside = x >= 101 && x < 613 && y >= 57 && y < 633;
            uint32_t cutPixel;
            std::memcpy(&cutPixel, &cut[at], 4);
            if (!inside) {
                ASSERT_EQ(cutPixel, 0xFF123456u) << x << "," << y;
                continue;
            }
            for (int c = 0; c < 4; ++c) most = std::max(most, std::abs(cut[at + c] - uncut.pixels()[at + c]));
        }
    EXPECT_LE(most, kRounding);  // edges cut by the clip are rounded as by any redrawn region
}

}  // namespace
