// A filtered object keeps its finished surface while it only moves or fades, and draws it afresh on any
// change to how it looks; either way the frame is the one a renderer with nothing kept draws.
#include <cstring>
#include <functional>
#include <utility>

#include "platform/display/Bitmap.hpp"
#include "platform/render/RenderFixture.hpp"

using namespace platform;
using platform::test::RenderFixture;

namespace {

class GroupCacheTest : public RenderFixture {
protected:
    void SetUp() override {
        letter->addChild(rect(0, 0, 40, 50, 0x3366CC));
        letter->addChild(circle(20, 10, 12, 0xCC3333));
        letter->setX(300.4);
        letter->setY(200.3);
        auto glow = std::make_shared<GlowFilter>();
        glow->color = 0xFFFFFF;
        glow->blurX = glow->blurY = 16;
        letter->setFilters({glow});
        stage().setColor(0x224466);
        stage().addChild(letter);
        renderer().render(stage());
    }
    // The frame as a renderer drawing everything from nothing draws it.
    void expectSameAsFresh() {
        Renderer fresh;
        fresh.render(stage());
        for (int y = 0; y < renderer().height(); ++y)
            if (std::memcmp(renderer().pixels() + y * renderer().stride(),
                            fresh.pixels() + y * fresh.stride(),
                            static_cast<size_t>(renderer().width()) * 4) != 0) {
                ADD_FAILURE() << "row " << y << " differs from a fresh drawing";
                return;
            }
    }
    std::shared_ptr<Container> letter = std::make_shared<Container>();
};

// Its filtered picture is composited with the alpha of the moment, so fading does not filter it again either.
TEST_F(GroupCacheTest, MovingOrFadingFilteredObjectIsNotFilteredAgainAndLooksTheSame) {
    for (auto [y, alpha] : {std::pair{201.0, 1.0}, {207.75, 0.6}, {215.5, 0.25}, {190.2, 1.0}}) {
        size_t before = Renderer::filtersApplied();
        letter->setY(y);
        letter->setX(y + 100.6);
        letter->setAlpha(alpha);
        EXPECT_FALSE(renderer().render(stage()).isNull);
        EXPECT_EQ(Renderer::filtersApplied(), before) << "at y " << y;
        expectSameAsFresh();
    }
}

TEST_F(GroupCacheTest, AnyChangeToHowItLooksFiltersAgain) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    auto child = [&](int i) { return letter->getChildAt(i); };
    std::vector<Case> cases = {
        {"child drawn on",
         [&] {
             auto& g = std::static_pointer_cast<Shape>(child(0))->graphics();
             g.beginFill(0x00FF00);
             g.drawRect(0, 0, 8, 8);
         }},
        {"child moved", [&] { child(1)->setX(5); }},
        {"child added", [&] { letter->addChild(rect(10, 30, 5, 5, 0x000000)); }},
        {"child hidden", [&] { child(1)->setVisible(false); }},
        {"scaled", [&] { letter->setScaleX(1.3); }},
        {"rotated", [&] { letter->setRotation(20); }},
        {"colour transform", [&] { letter->setColorTransform(ColorTransform::solid(0xFFCC00)); }},
        {"filter changed",
         [&] {
             auto glow = std::make_shared<GlowFilter>();
             glow->color = 0xFF0000;
             glow->blurX = glow->blurY = 8;
             letter->setFilters({glow});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        size_t before = Renderer::filtersApplied();
        c.change();
        renderer().render(stage());
        EXPECT_GT(Renderer::filtersApplied(), before);
        expectSameAsFresh();
    }
}

}  // namespace
