/*
 * Runs the drawing, PNG and text code end to end on the fixture's stage and checks the outcome by
 * pixels, by measurements or by the type of error thrown. The first test takes picture files
 * through writing, reading and drawing, with refused cases around them. The second keeps changing
 * one text field, so its measurements depend on the settings made before them. The third builds a
 * scene under one container, saves it as a PNG in the temporary folder and samples a few places of
 * it.
 */
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/core/Error.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/TextField.hpp"
#include "platform/render/PngFile.hpp"
#include "platform/render/RenderFixture.hpp"

using namespace platform;
using platform::test::RenderFixture;

namespace {

class SampleSceneTest : public RenderFixture {
protected:
    // GoogleTest hands out this folder with its trailing separator, so the tests append bare file
    // names to it.
    std::string dir = ::testing::TempDir();
};

TEST_F(SampleSceneTest, ImageFilesAreReadOrRefusedByName) {
    std::string missing = dir + "no-such-picture.png";
    try {
        Graphics().drawImageFile(missing, 0, 0);
        // Reached only if nothing was thrown. It records a failure without leaving the test, so
        // the cases below still run.
        ADD_FAILURE() << "accepted a missing file";
    } catch (const IOError& e) {
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos);
    }
    std::string fake = dir + "not-a-picture.png";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before drawImageFile opens it.
    std::ofstream(fake) << "hello, I am text";
    try {
        Graphics().drawImageFile(fake, 0, 0);
        ADD_FAILURE() << "accepted a file that is not a PNG";
    } catch (const ArgumentError& e) {
        EXPECT_NE(std::string(e.what()).find(fake), std::string::npos);
    }

    // A written picture reads back pixel for pixel and draws scaled into its box.
    BitmapData picture(4, 2, 0xFF00FF00);
    picture.setPixel32(0, 0, 0x80FF0000);
    std::string path = dir + "picture.png";
    PngFile::write(path, picture.data(), picture.width(), picture.height());
    auto back = PngFile::read(path);
    ASSERT_EQ(back->width(), 4);
    EXPECT_EQ(back->getPixel32(0, 0) >> 24, 0x80u);
    EXPECT_EQ(back->getPixel32(3, 1), 0xFF00FF00u);
    auto shape = std::make_shared<Shape>();
    // The 4 by 2 picture is stretched to 40 by 20, ten pixels for one. Pixel (135, 115) lies 35
    // across and 15 down in that box, the middle of source pixel (3, 1), which is green.
    shape->graphics().drawImageFile(path, 100, 100, 40, 20, false);
    stage().addChild(shape);
    EXPECT_EQ(pixel(135, 115), 0xFF00FF00u);
    EXPECT_THROW(shape->graphics().drawImageFile(path, 0, 0, -1, 5), ArgumentError);
    EXPECT_THROW(renderer().savePng(dir + "no-such-folder/frame.png"), IOError);
}

TEST_F(SampleSceneTest, TextMeasuresWrapsAndRejectsUnknownFonts) {
    auto field = std::make_shared<TextField>();
    EXPECT_THROW(field->setDefaultTextFormat(TextFormat{.font = "No Such Font Anywhere",
                                                        .size = {},
                                                        .color = {},
                                                        .bold = {},
                                                        .italic = {},
                                                        .underline = {},
                                                        .align = {},
                                                        .leading = {}}),
                 ArgumentError);
    field->setText("one two three four five six seven eight nine ten");
    double oneLine = field->textHeight();
    EXPECT_GT(field->textWidth(), 200);
    EXPECT_EQ(field->numLines(), 1);
    field->setBoxSize(120, 20);
    field->setMultiline(true);
    field->setWordWrap(true);
    EXPECT_GT(field->numLines(), 2);
    EXPECT_LE(field->textWidth(), 120 - 2 * TextField::GUTTER);
    // The tolerance is one pixel per line, which leaves room for rounding in each line's height.
    EXPECT_NEAR(field->textHeight(), oneLine * field->numLines(), field->numLines());
    field->setAutoSize(AutoSize::Left);
    // Auto-size replaces the height of 20 set above, so the box now follows the text.
    EXPECT_NEAR(field->height(), field->textHeight() + 2 * TextField::GUTTER, 1e-9);

    // Extreme but allowed sizes stay within what the layout engine can take.
    TextFormat wide;
    wide.leading = 1e300;
    field->setTextFormat(wide);
    field->setBoxSize(1e12, 10);
    EXPECT_EQ(field->numLines(), 1);
}

// The demo picture: shapes, a curve from path data, Andika text with a coloured range, an emoji, a glow
// and a masked region. Written out for people to look at; the pixels are checked elsewhere.
TEST_F(SampleSceneTest, WritesTheSampleScene) {
    stage().setColor(0xDDFAFB);
    auto page = std::make_shared<Container>();
    stage().addChild(page);
    auto panel = std::make_shared<Shape>();
    panel->graphics().beginFill(0xFFFFFF);
    panel->graphics().lineStyle(3, 0x2E5E8C, 1, true);
    panel->graphics().drawRoundRect(40, 40, 944, 688, 40, 40);
    page->addChild(panel);

    auto wave = std::make_shared<Shape>();
    wave->graphics().lineStyle(8, 0xE07A1F);
    // In SVG path rules S mirrors the previous control point: (280, 750) about (380, 650) gives
    // (480, 550), which keeps the wave smooth at the join.
    wave->graphics().drawPath("M80 650 C 180 550 280 750 380 650 S 580 550 680 650 T 940 650");
    page->addChild(wave);

    auto star = std::make_shared<Shape>();
    star->graphics().beginFill(0xFFD23F);
    star->graphics().lineStyle(2, 0x8A6D00);
    // A minus sign also separates numbers, so "0-60" is the point (0, -60). The ten points lie
    // around the origin, so setX and setY place the middle of the star.
    star->graphics().drawPath("M0-60 L18-20 60-18 28 10 38 52 0 30-38 52-28 10-60-18-18-20Z");
    star->setX(180);
    star->setY(200);
    auto glow = std::make_shared<GlowFilter>();
    glow->color = 0xFF4FA0;
    glow->blurX = glow->blurY = 16;
    star->setFilters({glow});
    page->addChild(star);

    auto title = std::make_shared<TextField>();
    title->setBoxSize(600, 80);
    TextFormat big;
    big.size = 56;
    big.color = 0x1F3A5F;
    title->setDefaultTextFormat(big);
    title->setText("Andika: a b c d");
    TextFormat accent;
    accent.color = 0xD7263D;
    // Index 8 is the "a" after "Andika: " and 15 is the length of the text, so the accent colour
    // covers "a b c d".
    title->setTextFormat(accent, 8, 15);
    title->setX(300);
    title->setY(120);
    page->addChild(title);

    auto story = std::make_shared<TextField>();
    story->setBoxSize(230, 100);
    story->setMultiline(true);
    story->setWordWrap(true);
    story->setBackground(true, 0xFFF4D6);
    story->setBorder(true, 0x8A6D00);
    TextFormat body;
    body.size = 20;
    story->setDefaultTextFormat(body);
    story->setText("The frog sat on a log and sang a song for the sun.");
    story->setAutoSize(AutoSize::Left);
    story->setX(720);
    story->setY(420);
    page->addChild(story);

    auto emoji = std::make_shared<Shape>();
    emoji->graphics().drawGlyph("\xF0\x9F\x90\xB8", "Noto Color Emoji", 96, 0, 0, 128, 128);
    emoji->setX(760);
    emoji->setY(240);
    page->addChild(emoji);

    auto stripes = std::make_shared<Container>();
    for (int i = 0; i < 12; ++i) {
        // Stripe i starts at 320 + 30 * i on the page once the container is moved. Stripe 6 starts
        // at x = 500 and is even, hence the blue expected at (500, 430) below.
        auto s = rect(i * 30.0, 0, 15, 260, i % 2 ? 0x3FA34D : 0x2E86AB);
        stripes->addChild(s);
    }
    stripes->setX(320);
    stripes->setY(300);
    auto hole = circle(500, 430, 110, 0);
    page->addChild(stripes);
    page->addChild(hole);
    // The circle was added after the stripes and is black, so the blue expected at its centre also
    // shows that a mask is not painted itself.
    stripes->setMask(hole);

    auto grey = circle(150, 450, 70, 0xD7263D);
    auto desaturate = std::make_shared<ColorMatrixFilter>();
    desaturate->matrix = ColorMatrixFilter::desaturation();
    grey->setFilters({desaturate});
    page->addChild(grey);

    std::string path = dir + "render_sample.png";
    host.capturePng(path);
    std::printf("sample scene written to %s\n", path.c_str());
    EXPECT_EQ(PngFile::read(path)->getPixel32(5, 5), 0xFFDDFAFBu);
    EXPECT_EQ(pixel(500, 430) & 0xFFFFFF, 0x2E86ABu);  // the middle of the masked stripes
    int coloured = 0;                                  // the emoji is drawn in colour, not as a black outline
    for (int y = 240; y < 368; ++y)
        for (int x = 760; x < 888; ++x) {
            uint32_t c = pixelNoRender(x, y);
            // The spread between the strongest and weakest channel is 0 for black, white and grey.
            // The comparison adds 1 for a clearly coloured pixel, over the 128 by 128 box where
            // the emoji was placed.
            coloured += std::max({red(c), green(c), blue(c)}) - std::min({red(c), green(c), blue(c)}) > 80;
        }
    EXPECT_GT(coloured, 2000);
}

}  // namespace
