/*
 * Builds small display trees on a white headless stage, renders them and probes the finished frame
 * for the colour or the amount of ink expected. Within a test the first probe after a change to
 * the tree has to render; the ones that follow read that same frame, so their order matters. Flat
 * fills are compared exactly, while blurred, blended or lettered areas get tolerances or counts. A
 * few tests go past the stage and check a captured frame or a bitmap drawn into directly.
 */
#include <cmath>

#include "platform/display/Bitmap.hpp"
#include "platform/display/ColorAdjust.hpp"
#include "platform/display/RenderService.hpp"
#include "platform/display/TextField.hpp"
#include "platform/movie/ClassRegistry.hpp"
#include "platform/movie/Instantiator.hpp"
#include "platform/movie/MovieParser.hpp"
#include "platform/render/RenderFixture.hpp"

using namespace platform;
using platform::test::RenderFixture;

namespace {

class RendererPixelTest : public RenderFixture {};

// The rectangle's 40 pixels double to 80 and the parent shifts them, so it covers x 100 to 180 and
// y 50 to 70 on the stage. Probes at 175 and 185 straddle the right edge, which tells the scale
// and the offset apart from either one alone.
TEST_F(RendererPixelTest, FillColourLandsWhereTheMatrixPutsIt) {
    auto parent = std::make_shared<Container>();
    parent->setX(100);
    parent->setY(50);
    auto r = rect(0, 0, 40, 20, 0xFF0000);
    r->setScaleX(2);
    parent->addChild(r);
    stage().addChild(parent);
    EXPECT_EQ(pixel(175, 60), 0xFFFF0000u);          // inside the scaled rectangle
    EXPECT_EQ(pixelNoRender(185, 60), 0xFFFFFFFFu);  // past its scaled width: stage colour
    EXPECT_EQ(pixelNoRender(120, 75), 0xFFFFFFFFu);  // below it

    // Only the stage colour changes here, so the probe must render again; reading the old frame
    // would still give white.
    stage().setColor(0x336699);
    EXPECT_EQ(pixel(500, 500), 0xFF336699u);
}

TEST_F(RendererPixelTest, NonScalingLinesKeepTheirStageWidth) {
    auto group = std::make_shared<Container>();
    auto frame = std::make_shared<Shape>();
    // The last argument keeps this line at its stage width; the second shape leaves it out and
    // serves as the comparison under the same fourfold group.
    frame->graphics().lineStyle(3, 0x000000, 1, true);
    frame->graphics().drawRect(10, 10, 50, 50);
    auto scaled = std::make_shared<Shape>();
    scaled->graphics().lineStyle(3, 0x000000);
    scaled->graphics().drawRect(10, 80, 50, 50);
    group->addChild(frame);
    group->addChild(scaled);
    group->setScaleX(4);
    group->setScaleY(4);
    stage().addChild(group);
    renderer().render(stage());
    // Partly covered pixels add their fraction, so the sum is the line's width even when its edges
    // fall between pixels. The 30 columns from 25 to 54 hold the left edge at 40 with room for 12
    // pixels of line, and stay far from the right edge at 240.
    auto ink = [&](int x0, int y) {  // pixels' worth of black across a row
        double n = 0;
        for (int x = x0; x < x0 + 30; ++x) n += (255 - red(pixelNoRender(x, y))) / 255.0;
        return n;
    };
    EXPECT_NEAR(ink(25, 100), 3, 0.2);   // the left edge at x = 40 on the stage, 3 pixels wide
    EXPECT_NEAR(ink(25, 400), 12, 0.2);  // a scaling line grows with the scale
}

TEST_F(RendererPixelTest, AlphaInvisibleAndScaleZeroAreHonoured) {
    auto a = rect(0, 0, 50, 50, 0x000000);
    a->setAlpha(0.5);
    auto hidden = rect(100, 0, 50, 50, 0x000000);
    hidden->setVisible(false);
    auto flat = rect(200, 0, 50, 50, 0x000000);
    flat->setScaleY(0);
    stage().addChild(a);
    stage().addChild(hidden);
    stage().addChild(flat);
    // Half-transparent black over white comes to 127.5, and the tolerance leaves the rounding
    // open.
    EXPECT_NEAR(red(pixel(25, 25)), 128, 2);
    EXPECT_EQ(pixelNoRender(125, 25), 0xFFFFFFFFu);
    // With no height the rectangle collapses onto the line y = 0, so that row is the one where a
    // stray sliver would show.
    EXPECT_EQ(pixelNoRender(225, 0), 0xFFFFFFFFu);
}

TEST_F(RendererPixelTest, MaskClipsToItsDrawnShapeAndIsNotDrawnItself) {
    auto content = rect(100, 100, 200, 200, 0x0000FF);
    auto mask = circle(200, 200, 50, 0x00FF00);
    stage().addChild(content);
    stage().addChild(mask);
    // The mask sits on the stage as an ordinary child too. Being green, it would show up in the
    // blue probes if it were drawn as well as used for clipping.
    content->setMask(mask);
    EXPECT_EQ(pixel(200, 200), 0xFF0000FFu);          // inside the circle
    EXPECT_EQ(pixelNoRender(110, 110), 0xFFFFFFFFu);  // inside the rectangle, outside the circle
    EXPECT_EQ(pixelNoRender(200, 155), 0xFF0000FFu);  // just inside the rim
    EXPECT_EQ(pixelNoRender(200, 145), 0xFFFFFFFFu);  // just outside
    // Moving the mask moves the visible part.
    mask->setX(60);
    // The circle's centre is now at x = 260, so it spans 210 to 310. The point at 290 lies in both
    // circle and rectangle, while 155, inside the old circle, is now cut off.
    EXPECT_EQ(pixel(290, 200), 0xFF0000FFu);
    EXPECT_EQ(pixelNoRender(200 - 45, 200), 0xFFFFFFFFu);
}

// A filter and a mask together need both to agree on where the group stands. The circle's centre
// is at 600 + 100, 300 + 100 on the stage.
TEST_F(RendererPixelTest, MaskInsideAFilteredGroupStaysInPlace) {
    auto group = std::make_shared<Container>();
    group->setX(600);
    group->setY(300);
    auto content = rect(0, 0, 200, 200, 0x0000FF);
    auto mask = circle(100, 100, 40, 0);
    group->addChild(content);
    group->addChild(mask);
    content->setMask(mask);
    auto shadow = std::make_shared<DropShadowFilter>();
    // With no distance and a tiny blur the shadow hugs the circle, so it cannot reach the corner
    // probe and tint it.
    shadow->distance = 0;
    shadow->blurX = shadow->blurY = 2;
    group->setFilters({shadow});
    stage().addChild(group);
    EXPECT_EQ(pixel(700, 400), 0xFF0000FFu);          // the circle's middle
    EXPECT_EQ(pixelNoRender(610, 310), 0xFFFFFFFFu);  // the rectangle's corner is masked away
    // This is where the circle's middle would land if the group's offset were lost on the way.
    EXPECT_EQ(pixelNoRender(100, 100), 0xFFFFFFFFu);
}

TEST_F(RendererPixelTest, GlowSpreadsAroundTheShapeAndInnerOrKnockoutChangeWhere) {
    auto glowing = rect(100, 100, 100, 100, 0x000000);
    auto glow = std::make_shared<GlowFilter>();
    glow->color = 0xFF0000;
    glow->blurX = glow->blurY = 10;
    glow->strength = 2;
    glowing->setFilters({glow});
    stage().addChild(glowing);
    // Four pixels left of the rectangle's edge. White and red both have a full red channel, so it
    // is the drop in green that proves the tint.
    uint32_t near = pixel(96, 150);
    EXPECT_GT(red(near), 240);
    EXPECT_LT(green(near), 200);                      // tinted red, not white
    EXPECT_EQ(pixelNoRender(150, 150), 0xFF000000u);  // the shape itself stays on top
    EXPECT_EQ(pixelNoRender(60, 150), 0xFFFFFFFFu);   // far away: untouched

    auto knockout = std::make_shared<GlowFilter>(*glow);
    knockout->knockout = true;
    glowing->setFilters({knockout});
    EXPECT_EQ(pixel(150, 150), 0xFFFFFFFFu);  // the object is cut out, the glow remains
    EXPECT_LT(green(pixelNoRender(96, 150)), 200);

    // Copied from the first glow and not from the knockout one, so only the inner flag differs
    // from the plain case.
    auto inner = std::make_shared<GlowFilter>(*glow);
    inner->inner = true;
    glowing->setFilters({inner});
    // The shape is black, so any red at two pixels inside its left edge has to come from the glow.
    EXPECT_GT(red(pixel(102, 150)), 100);             // red just inside the edge
    EXPECT_EQ(pixelNoRender(150, 150), 0xFF000000u);  // the middle stays black
    EXPECT_EQ(pixelNoRender(96, 150), 0xFFFFFFFFu);   // nothing outside
}

// Moved 10 pixels right, the shadow covers x 110 to 210 and shows only in the strip from 200 to
// 210 beside the shape. The shape is white on white, so whatever is dark there is shadow.
TEST_F(RendererPixelTest, DropShadowFallsAtItsAngleAndBevelLightsOneSide) {
    auto s = rect(100, 100, 100, 100, 0xFFFFFF);
    auto shadow = std::make_shared<DropShadowFilter>();
    shadow->distance = 10;
    shadow->angle = 0;  // to the right
    shadow->blurX = shadow->blurY = 2;
    s->setFilters({shadow});
    stage().addChild(s);
    EXPECT_LT(red(pixel(205, 150)), 60);             // shadow to the right
    EXPECT_EQ(pixelNoRender(95, 150), 0xFFFFFFFFu);  // none to the left

    auto shape = rect(300, 100, 100, 100, 0x808080);
    auto bevel = std::make_shared<BevelFilter>();
    bevel->distance = 4;
    bevel->angle = 45;
    shape->setFilters({bevel});
    stage().addChild(shape);
    // The first initialiser renders and the second reads the same frame; declarators run from left
    // to right, so they must stay in this order. Both points lie 3 pixels inside their edge, and
    // the flat fill would give 0x80 at each.
    int topLeft = red(pixel(303, 150)), bottomRight = red(pixelNoRender(397, 150));
    EXPECT_GT(topLeft, 0x80);
    EXPECT_LT(bottomRight, 0x80);
}

TEST_F(RendererPixelTest, FullDesaturationTurnsColoursToTheirGrey) {
    auto s = rect(0, 0, 50, 50, 0xFF0000);
    auto matrix = std::make_shared<ColorMatrixFilter>();
    ColorAdjust adjust;
    adjust.saturation = -100;
    matrix->matrix = adjust.matrix();
    s->setFilters({matrix});
    stage().addChild(s);
    uint32_t c = pixel(25, 25);
    EXPECT_EQ(red(c), green(c));
    EXPECT_EQ(green(c), blue(c));
    // Pure red keeps only the red weight of the grey, 0.3086 x 255, or about 78.7, in all three
    // channels.
    EXPECT_NEAR(red(c), 0.3086 * 255, 1.5);
    for (size_t i = 0; i < 20; ++i)
        EXPECT_NEAR(adjust.matrix()[i], ColorMatrixFilter::desaturation()[i], 1e-9);
}

// The transform is set on the group alone, so the children change colour only if it is passed down
// to them. The second child's half alpha must survive: magenta at 0.5 over white leaves red at 255
// and brings green to about 128.
TEST_F(RendererPixelTest, ColourTransformToSolidKeepsAlphaAndReachesChildren) {
    auto group = std::make_shared<Container>();
    group->addChild(rect(0, 0, 50, 50, 0x00FF00));
    group->addChild(rect(60, 0, 50, 50, 0x00FF00, 0.5));
    group->setColorTransform(ColorTransform::solid(0xFF00FF));
    stage().addChild(group);
    EXPECT_EQ(pixel(25, 25), 0xFFFF00FFu);
    uint32_t half = pixelNoRender(85, 25);  // half-transparent magenta over white
    EXPECT_EQ(red(half), 255);
    EXPECT_NEAR(green(half), 128, 2);
}

// The top rectangle covers x 50 to 150 and the lower one ends at 100. At 75 the channels multiply
// to 00FFFF x FFFF00 = 00FF00, and at 125 white leaves the yellow as it is.
TEST_F(RendererPixelTest, MultiplyDarkensWhatIsBelow) {
    stage().addChild(rect(0, 0, 100, 100, 0x00FFFF));
    auto top = rect(50, 0, 100, 100, 0xFFFF00);
    top->setBlendMode(BlendMode::Multiply);
    stage().addChild(top);
    EXPECT_EQ(pixel(75, 50), 0xFF00FF00u);           // cyan x yellow
    EXPECT_EQ(pixelNoRender(125, 50), 0xFFFFFF00u);  // yellow x white
}

// The two captures differ only in the cache flag and are compared without tolerance, antialiased
// rim included. Every third pixel each way is enough to notice a shift or a softened edge, and the
// first mismatch ends the test.
TEST_F(RendererPixelTest, CachedAsBitmapLooksTheSame) {
    auto group = std::make_shared<Container>();
    group->addChild(circle(100, 100, 40, 0x2266AA));
    group->setRotation(20);
    stage().addChild(group);
    auto before = host.capture();
    group->setCacheAsBitmap(true);
    auto after = host.capture();
    for (int y = 40; y < 180; y += 3)
        for (int x = 20; x < 160; x += 3)
            ASSERT_EQ(before->getPixel32(x, y), after->getPixel32(x, y)) << x << "," << y;
}

TEST_F(RendererPixelTest, PerRangeTextColourAndFontSize) {
    auto field = std::make_shared<TextField>();
    field->setBoxSize(600, 100);
    TextFormat big;
    big.size = 48;
    field->setDefaultTextFormat(big);
    field->setText("HHHH HHHH");
    TextFormat redRun, blueRun;
    redRun.color = 0xFF0000;
    blueRun.color = 0x0000FF;
    // The end index is exclusive: 0 to 4 is the first word and 5 to 9 the second, with the space
    // left alone. The runs name a colour only, so the size of 48 has to come from the default
    // format.
    field->setTextFormat(redRun, 0, 4);
    field->setTextFormat(blueRun, 5, 9);
    stage().addChild(field);
    renderer().render(stage());
    // The two words are alike, so the middle of the text falls near the space between them, and a
    // colour found on the other word's side counts as wrong.
    double half = field->textWidth() / 2;
    int reds = 0, blues = 0, wrong = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 600; ++x) {
            uint32_t c = pixelNoRender(x, y);
            if (c == 0xFFFFFFFFu) continue;
            // Edge pixels fade towards white and raise the other channels, so these limits count
            // only pixels well covered by ink.
            bool isRed = red(c) > 200 && blue(c)<100, isBlue = blue(c)> 200 && red(c) < 100;
            if (isRed) (x < half ? reds : wrong)++;
            if (isBlue) (x > half ? blues : wrong)++;
        }
    EXPECT_GT(reds, 200);
    EXPECT_GT(blues, 200);
    EXPECT_EQ(wrong, 0);
}

// From the description on: a letter takes its item's fill, a letter without one is black, and an emoji
// keeps its own colours whatever fill its item names.
TEST_F(RendererPixelTest, GlyphItemsDrawTheirTextInTheirFillColour) {
    ClassRegistry registry;
    registerPlatformClasses(registry);
    auto movie = MovieParser::parse(R"({"children": [{"kind": "shape", "items": [
        {"glyph": "H", "font": "Andika", "box": [0, 0, 100, 100], "size": 80, "fill": "#FF0000"},
        {"glyph": "H", "font": "Andika", "box": [100, 0, 100, 100], "size": 80},
        {"glyph": "\ud83d\udc38", "box": [200, 0, 100, 100], "fill": "#FF0000"}]}]})",
                                    "glyphs.json", registry);
    stage().addChild(Instantiator::build(movie.main->timeline.children.at(0), movie.main, true));
    renderer().render(stage());
    struct Count {
        int red = 0, dark = 0, green = 0;
    };
    auto count = [&](int left) {
        Count n;
        for (int y = 0; y < 100; ++y)
            for (int x = left; x < left + 100; ++x) {
                uint32_t c = pixelNoRender(x, y);
                n.red += red(c) > 200 && green(c) < 60 && blue(c) < 60;
                n.dark += red(c) < 60 && green(c) < 60 && blue(c) < 60;
                n.green += green(c) > 120 && blue(c) < 120;  // the frog's own yellow-green, not white
            }
        return n;
    };
    Count filled = count(0), plain = count(100), emoji = count(200);
    EXPECT_GT(filled.red, 300);
    // A red edge blending into white keeps its red channel full, so even the soft rim of the
    // letter cannot count as dark.
    EXPECT_EQ(filled.dark, 0);
    EXPECT_GT(plain.dark, 300);
    EXPECT_EQ(plain.red, 0);
    EXPECT_GT(emoji.green, 1000);
}

TEST_F(RendererPixelTest, AlignmentSetOnTheTextCentresEachLine) {
    auto field = std::make_shared<TextField>();
    field->setBoxSize(400, 120);
    field->setText("WWW\nW");  // a line break breaks the line even in a single-line field
    TextFormat f;
    f.size = 40;
    f.align = TextAlign::Center;
    // Set after the text and without a range, so it has to reach both lines.
    field->setTextFormat(f);
    stage().addChild(field);
    EXPECT_EQ(field->numLines(), 2);
    renderer().render(stage());
    // Here y is the line's number, and each line is looked for in a band 50 pixels high: rows 0 to
    // 49, then 50 to 99.
    for (int y : {0, 1}) {
        double sum = 0, n = 0;
        for (int row = y * 50; row < y * 50 + 50; ++row)
            for (int x = 0; x < 400; ++x)
                if (red(pixelNoRender(x, row)) < 128) sum += x, ++n;
        ASSERT_GT(n, 0) << "line " << y;
        // The mean x of the dark pixels is the middle of the line's ink, which should be half of
        // the 400-pixel box whether the line holds three letters or one.
        EXPECT_NEAR(sum / n, 200, 4) << "line " << y;
    }
}

// Values that are not a number, negative or near the largest double go through each filter here,
// along with objects far away, enormous or without width. The one requirement on the picture is
// that an ordinary rectangle added last still comes out in its own colour.
TEST_F(RendererPixelTest, WildParametersAndPlacesDrawWithoutHarm) {
    auto wild = std::make_shared<DropShadowFilter>();
    wild->distance = 1e300;
    wild->blurX = std::nan("");
    wild->alpha = -5;
    wild->quality = 1000;
    auto bevel = std::make_shared<BevelFilter>();
    bevel->distance = -1e12;
    bevel->strength = 1e308;
    auto matrix = std::make_shared<ColorMatrixFilter>();
    matrix->matrix.fill(1e308);
    auto far = rect(0, 0, 50, 50, 0x00FF00);
    far->setFilters({wild, bevel, matrix});
    far->setX(1e9);
    auto huge = rect(-1e7, -1e7, 2e7, 2e7, 0x0000FF);
    huge->setScaleX(1e150);
    huge->setFilters({wild});
    auto squashed = rect(0, 0, 50, 50, 0xFF0000);
    squashed->setScaleX(0);
    squashed->setFilters({bevel});
    stage().addChild(far);
    stage().addChild(huge);
    stage().addChild(squashed);
    auto visible = rect(500, 500, 10, 10, 0xFF0000);
    stage().addChild(visible);
    EXPECT_EQ(pixel(505, 505), 0xFFFF0000u);
    // Brings the rectangle with all three filters onto the stage, where it stood a billion pixels
    // away before. No colour is asserted: the render only has to return.
    far->setX(10);
    renderer().render(stage());
}

TEST_F(RendererPixelTest, DrawToBitmapAndUnderlay) {
    auto group = std::make_shared<Container>();
    group->addChild(rect(0, 0, 10, 10, 0xFF0000));
    group->setX(500);  // the group's own place is ignored by drawing it into a bitmap
    stage().addChild(group);
    auto bitmap = std::make_shared<BitmapData>(20, 20, 0xFFFFFFFF);
    // The matrix given here places the square at 5 to 15 in the bitmap. Had the group's own x of
    // 500 counted, it would have missed the 20-pixel bitmap altogether.
    RenderService::get().drawToBitmap(*group, *bitmap, Matrix::translation(5, 5), true);
    EXPECT_EQ(bitmap->getPixel32(10, 10), 0xFFFF0000u);
    EXPECT_EQ(bitmap->getPixel32(2, 2), 0xFFFFFFFFu);

    auto frame = std::make_shared<BitmapData>(4, 4, 0xFF00FF00);
    // The 4 x 4 frame is stretched over x 100 to 300 and y 100 to 200. The lambda holds the same
    // bitmap as the test, so the later fill changes what the provider returns without replacing
    // the object.
    renderer().setUnderlayProvider([frame] { return Underlay{frame, Rect::of(100, 100, 200, 100)}; });
    stage().addChild(rect(150, 150, 10, 10, 0x0000FF));  // the tree stays above the underlay
    EXPECT_EQ(pixel(120, 120), 0xFF00FF00u);
    EXPECT_EQ(pixelNoRender(155, 155), 0xFF0000FFu);
    EXPECT_EQ(pixelNoRender(90, 120), 0xFFFFFFFFu);
    frame->fill(0xFFFF0000);
    EXPECT_EQ(pixel(120, 120), 0xFFFF0000u);  // a new frame in the same bitmap is picked up
}

}  // namespace

namespace {

// A child shrunk almost to nothing (the first frame of a grow animation on a real clock) must not spoil
// the frame: asked for text or a picture a few thousandths of a pixel high, the drawing library gives up on
// the whole context, and everything else under the same masked parent went blank.
TEST_F(RendererPixelTest, TextOrAPictureShrunkAlmostToNothingLeavesTheRestOfTheFrameDrawn) {
    const char* kinds[] = {"text field with an emoji", "emoji glyph", "letter glyph", "picture"};
    auto picture = std::make_shared<BitmapData>(96, 96, 0xFFFF8000);
    // In the one-way rounds the height stays full and only the width shrinks, so a check on height
    // alone would not notice them.
    for (bool squashedOneWay : {false, true}) {
        for (double scale : {2e-4, 1e-4, 5e-5, 2e-5}) {
            for (int kind = 0; kind < 4; ++kind) {
                auto app = std::make_shared<Container>();
                auto mask = rect(0, 0, 1024, 768, 0x000000);
                app->addChild(mask);
                // The mask is both a child and the clip of its parent, and covers the whole stage,
                // so it should hide nothing; it is there because the trouble showed under a masked
                // parent.
                app->setMask(mask);
                app->addChild(rect(0, 0, 1024, 768, 0x00FF00));
                auto tiny = std::make_shared<Container>();
                if (kind == 0) {
                    auto t = std::make_shared<TextField>();
                    t->setText("Nn \U0001F43C");
                    t->setWidth(100);
                    t->setHeight(40);
                    tiny->addChild(t);
                } else {
                    auto s = std::make_shared<Shape>();
                    if (kind == 1)
                        s->graphics().drawGlyph("\U0001F43C", "Noto Color Emoji", 30, 0, 0, 40, 40);
                    else if (kind == 2)
                        s->graphics().drawGlyph("Nn", "Andika", 30, 0, 0, 60, 40);
                    else
                        s->graphics().drawImage(picture, 0, 0, 48, 48, true);
                    tiny->addChild(s);
                }
                tiny->setX(300);
                tiny->setY(300);
                tiny->setScaleX(scale);
                tiny->setScaleY(squashedOneWay ? 1 : scale);
                app->addChild(tiny);
                // Added after the tiny child, so it is drawn later under the same mask and goes
                // missing if the tiny one spoils the drawing.
                app->addChild(rect(600, 600, 10, 10, 0x0000FF));
                while (stage().numChildren() > 0) stage().removeChildAt(0);
                stage().addChild(app);
                // Each round expects the same colours in the same places, so pixels left from the
                // round before would pass the checks. Drawing everything again rules that out.
                renderer().invalidateAll();
                std::string what = std::string(kinds[kind]) + " at scale " + std::to_string(scale) +
                                   (squashedOneWay ? " across" : "");
                EXPECT_EQ(pixel(100, 100), 0xFF00FF00u) << what << ": what lies under it";
                EXPECT_EQ(pixelNoRender(605, 605), 0xFF0000FFu) << what << ": what lies over it";
            }
        }
    }
}

}  // namespace

// A colour given to one word of a bold text changes its colour only: the word keeps its weight, size and
// font, so it is drawn with as much ink and takes as much room as before.
TEST_F(RendererPixelTest, AColourOverOneWordOfBoldTextKeepsItsWeight) {
    auto field = std::make_shared<TextField>();
    field->setBoxSize(600, 100);
    TextFormat bold;
    bold.size = 40;
    bold.bold = true;
    field->setDefaultTextFormat(bold);
    field->setText("mmm mmm");
    stage().addChild(field);
    const double width = field->textWidth();
    // The words are equal, so half the text width, moved by the field's gutter, falls in the space
    // and the scan from here on sees the second word only.
    const int from = static_cast<int>(TextField::GUTTER + width / 2);  // the space between the words
    struct Ink {
        int any = 0, blue = 0;
    };
    auto secondWord = [&] {
        renderer().render(stage());
        Ink n;
        for (int y = 0; y < 100; ++y)
            for (int x = from; x < 600; ++x) {
                uint32_t c = pixelNoRender(x, y);
                // Black and 0x0033FF both have no red at all, so this count is the same for either
                // colour and measures the shape of the letters alone.
                n.any += red(c) < 128;
                n.blue += blue(c) > 200 && red(c) < 60;
            }
        return n;
    };
    const Ink before = secondWord();

    TextFormat lit;
    lit.color = 0x0033FF;
    field->setTextFormat(lit, 4, 7);
    // Reads back the whole word: the colour is the new one, while weight, size and font must still
    // be those of the default format.
    const TextFormat word = field->getTextFormat(4, 7);
    EXPECT_EQ(word.color, 0x0033FFu);
    EXPECT_EQ(word.bold, true);
    EXPECT_EQ(word.size, 40.0);
    EXPECT_EQ(word.font, field->defaultTextFormat().font);
    EXPECT_EQ(field->getTextFormat(0, 3).color, 0x000000u);
    // Losing the bold weight or the size would change how much room the word takes, so the width
    // is a second witness beside the ink.
    EXPECT_DOUBLE_EQ(field->textWidth(), width);
    const Ink after = secondWord();
    EXPECT_GT(after.blue, 200);
    EXPECT_EQ(after.any, before.any);

    // The same word in regular weight has clearly less ink, so the count above tells the weights apart.
    TextFormat regular;
    // Only the weight is set, so the word stays blue and at size 40, and the drop in ink is due to
    // the weight alone.
    regular.bold = false;
    field->setTextFormat(regular, 4, 7);
    EXPECT_LT(secondWord().any, before.any * 0.85);
}
